/*
 * Loads every row of TABEMPRESA into cdsEntidade, then validates and writes back the two editable
 * columns. iniciaForm reads the table into the change-tracking set, and edits come from the grid
 * or from definirUnidade. botaoOK runs aplicar for each pending change inside one transaction and
 * passes each failure to Tratar_Erro. It merges the change log only when no row failed. Each
 * UPDATE finds its row by all four values as read, so a row changed elsewhere since the read
 * matches nothing and counts as an error.
 */
#include "reference/dados/DmEntidade.h"

#include "comum/Funcoes.h"
#include "database/Avisos.h"
#include "database/Conexao.h"
#include "database/TrataErros.h"

#include <QVariantList>

namespace {

const QString EMPRESA = QStringLiteral("EMPRESA");
const QString NOME = QStringLiteral("NOME");
const QString CODAUDESP = QStringLiteral("CODAUDESP");
const QString CODLO_TCE = QStringLiteral("CODLO_TCE");

}   // namespace

TdmEntidade::TdmEntidade(Conexao* conexao)
    : TdmBase(conexao), sqlEntidade(novaConsulta()), cdsEntidade({EMPRESA, NOME, CODAUDESP, CODLO_TCE})
{
    // The field list given to cdsEntidade fixes the column order EMPRESA, NOME, CODAUDESP,
    // CODLO_TCE that every lookup by name below relies on.
    sqlEntidade.setCommandText(QStringLiteral("select * from TABEMPRESA"));
}

QString TdmEntidade::problemaUnidade(const QString& unidade)
{
    if (unidade.isEmpty())
        return {};
    // A code is valid only with exactly kTamanhoUnidade characters, each an ASCII digit. For
    // example, "020101" passes, "20101" fails on length and "02010A" fails on the letter.
    bool soDigitos = unidade.size() == kTamanhoUnidade;
    for (QChar c : unidade)
        soDigitos = soDigitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (soDigitos)
        return {};
    return QStringLiteral("Unidade orçamentária inválida: \"%1\" (informe %2 dígitos, por exemplo 020101, ou nada para "
                          "apagá-la).")
        .arg(TextoVisivel(unidade))
        .arg(kTamanhoUnidade);
}

bool TdmEntidade::campoEditavel(const QString& campo)
{
    return campo == CODAUDESP || campo == CODLO_TCE;
}

void TdmEntidade::iniciaForm()
{
    // Closing first makes open run the query again, so the rows are read anew. The query is closed
    // after loading because the window works on cdsEntidade from then on.
    sqlEntidade.close();
    sqlEntidade.open();
    cdsEntidade.carregar(sqlEntidade);
    sqlEntidade.close();
}

bool TdmEntidade::definirUnidade(const QString& empresa, const QString& unidade)
{
    // by number: "02" is the entity 2
    const qlonglong codigo = empresa.toLongLong();
    // Only the first matching row is changed. The unit is not checked here; aplicar rejects an
    // invalid CODLO_TCE when the edits are stored. An empresa text that is not a number converts
    // to 0.
    for (int linha = 0; linha < cdsEntidade.recordCount(); ++linha) {
        if (cdsEntidade.valor(linha, EMPRESA).toLongLong() == codigo) {
            cdsEntidade.setValor(linha, CODLO_TCE, unidade);
            return true;
        }
    }
    return false;
}

void TdmEntidade::cdsEntidadeReconcileError(const QString& mensagem)
{
    Tratar_Erro(mensagem);
}

// The update of one edited row: the written fields that changed, the row located by the values
// that EMPRESA, NOME, CODAUDESP and CODLO_TCE had when it was read (a row changed by someone
// else in the meantime is not found and fails).
void TdmEntidade::aplicar(const ConjuntoAlteravel::Alteracao& a)
{
    const QStringList& campos = cdsEntidade.campos();
    QStringList sets;
    QVariantList parametros;
    // Validation runs before any SQL is built, so an invalid unit fails this row without reaching
    // the database.
    if (a.mudou(campos, CODLO_TCE)) {
        const QString problema = problemaUnidade(a.atual(campos, CODLO_TCE));
        if (!problema.isEmpty())
            throw ErroBanco(QStringLiteral("Entidade %1: ").arg(a.original(campos, EMPRESA)) + problema);
    }
    // Parameters for the SET values are appended first and those for the WHERE values after,
    // matching the order of the placeholders in the final statement.
    for (const QString& c : {CODAUDESP, CODLO_TCE}) {
        if (!a.mudou(campos, c))
            continue;
        sets << c + QStringLiteral(" = ?");
        // a unit or audit code cleared in the grid is stored as absent
        const QString v = a.atual(campos, c);
        parametros << (v.isEmpty() ? QVariant() : QVariant(v));
    }
    if (sets.isEmpty())
        return;
    QStringList onde;
    for (const QString& c : {EMPRESA, NOME, CODAUDESP, CODLO_TCE}) {
        const QString v = a.original(campos, c);
        // A NULL read value needs IS NULL, because "= ?" bound to NULL matches no row. Example:
        // CODLO_TCE set from empty to "020101" gives "SET CODLO_TCE = ? WHERE EMPRESA = ? AND NOME
        // = ? AND CODAUDESP = ? AND CODLO_TCE IS NULL".
        if (v.isNull()) {
            onde << c + QStringLiteral(" IS NULL");
        } else {
            onde << c + QStringLiteral(" = ?");
            parametros << v;
        }
    }
    const int n = sqlAtualiza.ExecSQL(QStringLiteral("UPDATE TABEMPRESA SET ") + sets.join(QStringLiteral(", ")) +
                                          QStringLiteral(" WHERE ") + onde.join(QStringLiteral(" AND ")),
                                      parametros);
    // Zero rows means the row no longer holds the values that were read. Any count other than one
    // throws.
    if (n != 1)
        throw ErroBanco(QStringLiteral("A entidade %1 não foi encontrada ou foi alterada por outro usuário "
                                       "depois de lida. Feche a janela e abra novamente para ver os valores gravados.")
                            .arg(a.original(campos, EMPRESA)));
}

bool TdmEntidade::botaoOK()
{
    Erros = 0;
    const auto alteracoes = cdsEntidade.alteracoes();
    if (!alteracoes.empty()) {
        IniciarTransacao();
        // Every change is attempted even after one fails, so all failing rows are reported in a
        // single pass.
        for (const auto& a : alteracoes) {
            try {
                aplicar(a);
            } catch (const ErroBanco& e) {
                ++Erros;
                cdsEntidadeReconcileError(e.textoBanco());
            }
        }
    }
    if (Erros != 0) {
        // Nothing is stored; the edits stay in the list so that the user may correct them.
        FinalizarTransacao();
        return false;
    }
    FinalizarTransacao();
    // Reached only when no row failed, so a failing set of edits stays pending in cdsEntidade for
    // correction.
    cdsEntidade.MergeChangeLog();
    avisos().mensagem(QStringLiteral("Alteração Salva Com Sucesso!"), TipoMensagem::Informacao, QString());
    return true;
}
