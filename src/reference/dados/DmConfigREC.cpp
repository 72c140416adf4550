/*
 * Loads the revenue allocations with their revenue code's court code into CdsConfigRec and edits
 * that code through definirCodigo. definirCodigo spreads a value to every visible row of the same
 * revenue code. botaoConfirmar turns the pending rows into one conditional UPDATE per revenue code
 * and merges the log only when every update succeeds. Candidates depend on exercicio: from 2018
 * they come from the chart-of-accounts database, before that from the reference file that
 * iniciaForm loads into cdsARQUIVO. Export writes the visible rows that have a code as a data
 * packet, and import matches records back to rows by revenue code and normalised allocation.
 */
#include "reference/dados/DmConfigREC.h"

#include "comum/Arquivos.h"
#include "comum/Funcoes.h"
#include "comum/PacoteDados.h"
#include "database/Avisos.h"
#include "database/BaseDados.h"
#include "database/Conexao.h"
#include "database/Configuracao.h"
#include "database/TrataErros.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamWriter>
#include <algorithm>
#include <limits>
#include <map>

namespace {

const QString COD_TCE = QStringLiteral("COD_TCE");
const QString CODRE = QStringLiteral("CODRE");
const QString FICHA = QStringLiteral("FICHA");
const QString NOMRE = QStringLiteral("nomre");
const QString TEM_LANC = QStringLiteral("TEM_LANC");

// Allocations with extra = 'N' whose revenue code does not start with "95"; TEM_LANC is 'S' when
// the allocation has any row in RECEIT.
const QString kSqlConfigRec = QStringLiteral(
    "SELECT DISTINCT B.ficha, A.codre, A.cod_tce, "
    "CASE WHEN (SELECT COUNT(Z.NLANC) FROM RECEIT Z WHERE Z.FICHA = B.FICHA) > 0 THEN 'S' ELSE 'N' END AS TEM_LANC "
    "FROM RECTAB A INNER JOIN RECDIS B ON B.CODRE = A.CODRE "
    "WHERE B.extra = 'N' AND SUBSTRING(A.CODRE FROM 1 FOR 2) NOT IN ('95') "
    "ORDER BY B.ficha");

// The columns of the exchange file.
const std::initializer_list<CampoPacote> kCamposTroca = {
    {QStringLiteral("CODIGO_TCE"), QStringLiteral("string"), 30},
    {QStringLiteral("CODIGO_TAVO"), QStringLiteral("string"), 30},
    {QStringLiteral("DESCRICAO"), QStringLiteral("string"), 150},
    {QStringLiteral("FICHA"), QStringLiteral("string"), 10},
};

bool vazio(const QString& s)
{
    // Exact emptiness: a code of spaces only counts as filled here, unlike preenchido.
    return s.isEmpty();
}

// One key for the same allocation number written either way ("101", " 101").
QString chaveFicha(const QString& ficha)
{
    bool ok = false;
    const qlonglong n = ficha.trimmed().toLongLong(&ok);
    // "101", " 101" and "0101" all give "#101"; a non-number such as "A1" gives "$A1", so it
    // cannot collide with a numeric key.
    return ok ? QStringLiteral("#") + QString::number(n) : QStringLiteral("$") + ficha.trimmed();
}

}   // namespace

// The field order here must match the order of the values pushed in abrirLista.
TdmConfigREC::TdmConfigREC(const Ambiente& ambiente)
    : TdmBase(ambiente.conexao), sqlConfigRec(novaConsulta()), CdsConfigRec({COD_TCE, CODRE, FICHA, NOMRE, TEM_LANC}),
      m_amb(ambiente)
{
    sqlConfigRec.setCommandText(kSqlConfigRec);
}

QString TdmConfigREC::chaveBusca(const QString& codre)
{
    QString k = codre;
    k.remove(QLatin1Char('.'));
    // "1.1.1.2.02.01.00" loses its points, giving "1112020100", and is cut to "11120201".
    return k.left(8);
}

void TdmConfigREC::iniciaForm()
{
    // Closed before the file is read, so a throw from carregarReceitasReferencia leaves the list
    // closed.
    CdsConfigRec.fechar();
    const QString tabdef = m_amb.pastaTabDef.isEmpty() ? CaminhoDB(QStringLiteral("TD")) : m_amb.pastaTabDef;
    cdsARQUIVO = carregarReceitasReferencia(tabdef);
    abrirLista();
}

void TdmConfigREC::abrirLista()
{
    sqlAux.open(QStringLiteral("select nomre, codre from rectab"));
    m_nomes.clear();
    for (sqlAux.first(); !sqlAux.eof(); sqlAux.next())
        m_nomes.insert(sqlAux.texto(QStringLiteral("CODRE")), sqlAux.texto(QStringLiteral("NOMRE")).left(100));
    sqlAux.close();

    sqlConfigRec.close();
    sqlConfigRec.open();
    std::vector<QStringList> linhas;
    linhas.reserve(size_t(sqlConfigRec.recordCount()));
    for (sqlConfigRec.first(); !sqlConfigRec.eof(); sqlConfigRec.next()) {
        const QString codre = sqlConfigRec.texto(CODRE);
        // A null court code stays null, which keeps it distinct from an empty one for the change
        // log.
        const QString cod = sqlConfigRec.isNull(COD_TCE) ? QString() : sqlConfigRec.texto(COD_TCE);
        linhas.push_back({cod, codre, sqlConfigRec.texto(FICHA), m_nomes.value(codre), sqlConfigRec.texto(TEM_LANC)});
    }
    sqlConfigRec.close();
    CdsConfigRec.carregar(linhas);
}

int TdmConfigREC::exercicio()
{
    sqlValida.open(QStringLiteral("SELECT MEXER FROM CADCLI"));
    sqlValida.first();
    // With no CADCLI row, or a MEXER that is not a number, the year is 0 and the pre-2018 paths
    // are taken.
    const int ano = sqlValida.eof() ? 0 : sqlValida.texto(QStringLiteral("MEXER")).trimmed().toInt();
    sqlValida.close();
    return ano;
}

void TdmConfigREC::carregarCorrelacao(int ano, std::vector<std::pair<QString, QString>>& correlacao)
{
    if (!m_amb.conexaoPCASP)
        throw ErroBanco(QStringLiteral("Banco de dados do plano de contas (TCE_PCASP.FDB) não conectado."));
    ClientDataSet ds(m_amb.conexaoPCASP);
    ds.open(
        QStringLiteral("SELECT A.CODRE_ATUAL, A.CODRE_ANT FROM CORRELACAO_RECEITA A WHERE A.UF = 'AM' AND A.ANO = ?"),
        {ano});
    for (ds.first(); !ds.eof(); ds.next())
        correlacao.emplace_back(ds.texto(QStringLiteral("CODRE_ATUAL")), ds.texto(QStringLiteral("CODRE_ANT")));
}

TdmConfigREC::ResultadoAutomatico TdmConfigREC::botaoAutomatico()
{
    if (!CdsConfigRec.ativo())
        abrirLista();
    const int ano = exercicio();
    std::vector<std::pair<QString, QString>> correlacao;   // CODRE_ATUAL, CODRE_ANT
    if (ano >= 2018)
        carregarCorrelacao(ano, correlacao);

    ResultadoAutomatico r;
    for (int linha = 0; linha < CdsConfigRec.recordCount(); ++linha) {
        // Only rows whose code is exactly empty are filled; a code of spaces is kept.
        if (!vazio(CdsConfigRec.valor(linha, COD_TCE)))
            continue;
        // A plain prefix comparison: the code's own characters are never wildcards.
        const QString chave = chaveBusca(CdsConfigRec.valor(linha, CODRE));
        QString achado;
        int encontrados = 0;
        // From 2018 the key is matched against CODRE_ATUAL. In 2019 and later the current code is
        // taken; for 2018 the previous one is taken.
        if (ano >= 2018) {
            for (const auto& [atual, anterior] : correlacao) {
                if (atual.startsWith(chave)) {
                    ++encontrados;
                    achado = ano >= 2019 ? atual : anterior;
                }
            }
        } else {
            for (const ReceitaArquivo& a : cdsARQUIVO) {
                if (a.RECEITA.startsWith(chave)) {
                    ++encontrados;
                    achado = a.RECEITA;
                }
            }
        }
        // Zero candidates or several both leave the row. definirCodigo fills the later visible
        // rows of the same code, so those rows are skipped by the empty test above (unless the
        // digits found are empty). Positions stay valid because setValor does not rebuild the
        // visible rows.
        if (encontrados == 1) {
            definirCodigo(linha, OnlyDigit(achado));
            ++r.preenchidas;
        } else {
            ++r.deixadas;
        }
    }
    if (r.deixadas > 0)
        avisos().mensagem(QStringLiteral("Finalizado. \rPorem nem todas as Contas foram parametrizadas por conter "
                                         "vários registros a definir.\rLocalize-as e defina manualmente!"),
                          TipoMensagem::Advertencia, QString());
    else
        avisos().mensagem(QStringLiteral("Todas as Contas foram Parametrizadas com Sucesso!"), TipoMensagem::Informacao,
                          QString());
    return r;
}

TdmConfigREC::ListaPesquisa TdmConfigREC::listaPesquisa(int linha)
{
    ListaPesquisa l;
    const int ano = exercicio();
    if (ano >= 2018) {
        if (!m_amb.conexaoPCASP)
            throw ErroBanco(QStringLiteral("Banco de dados do plano de contas (TCE_PCASP.FDB) não conectado."));
        ClientDataSet ds(m_amb.conexaoPCASP);
        ds.open(QStringLiteral("SELECT A.CODRE AS RECEITA, A.DESCRICAO AS NOME, '' AS NIVEL, '' AS REC_SUPERIOR "
                               "FROM TABRECEITA A WHERE A.UF = 'AM' AND A.ANO = ? ORDER BY A.CODRE "),
                {ano >= 2019 ? ano : 2017});
        for (ds.first(); !ds.eof(); ds.next())
            l.linhas.push_back(
                {ds.texto(QStringLiteral("RECEITA")), ds.texto(QStringLiteral("NOME")), QString(), QString()});
    } else {
        for (const ReceitaArquivo& a : cdsARQUIVO)
            l.linhas.push_back({a.RECEITA, a.NOME, a.NIVEL, a.REC_SUPERIOR});
        if (linha >= 0 && linha < CdsConfigRec.recordCount()) {
            QString codre = CdsConfigRec.valor(linha, CODRE);
            codre.remove(QLatin1Char('.'));
            // The search text is the first 5 characters without points: "1.1.1.2.02" gives
            // "11120".
            l.busca = codre.left(5);
        }
    }
    return l;
}

void TdmConfigREC::definirCodigo(int linha, const QString& codigo)
{
    // A court code set here is a text, possibly empty, never null.
    const QString codTce = codigo.isNull() ? QStringLiteral("") : codigo;
    const QString codre = CdsConfigRec.valor(linha, CODRE);
    CdsConfigRec.setValor(linha, COD_TCE, codTce);
    // Only visible rows are reached: rows hidden by a filter keep their old code.
    for (int i = 0; i < CdsConfigRec.recordCount(); ++i)
        if (i != linha && CdsConfigRec.valor(i, CODRE) == codre)
            CdsConfigRec.setValor(i, COD_TCE, codTce);
}

void TdmConfigREC::aplicarPesquisa(int linha, const QString& receita)
{
    definirCodigo(linha, OnlyDigit(receita));
}

bool TdmConfigREC::apagarCodigo(int linha)
{
    // Out-of-range rows and codes that are blank or spaces only return false and change nothing.
    if (linha < 0 || linha >= CdsConfigRec.recordCount() || !preenchido(CdsConfigRec.valor(linha, COD_TCE)))
        return false;
    definirCodigo(linha, QStringLiteral(""));
    return true;
}

void TdmConfigREC::CdsConfigRecReconcileError(const QString& mensagem)
{
    Tratar_Erro(mensagem);
}

bool TdmConfigREC::botaoConfirmar()
{
    Erros = 0;
    // One update per revenue code, in the order the codes were read.
    const QStringList& campos = CdsConfigRec.campos();
    QStringList codigos;
    QHash<QString, QString> valores;
    QHash<QString, QString> lidos;   // the code each revenue had when it was read
    // The first pending row of a code fixes its place in codigos and its read value. A later row
    // of the same code overwrites the value to write.
    for (const auto& a : CdsConfigRec.alteracoes()) {
        if (!a.mudou(campos, COD_TCE))
            continue;
        const QString codre = a.original(campos, CODRE);
        if (!valores.contains(codre)) {
            codigos << codre;
            lidos.insert(codre, a.original(campos, COD_TCE));
        }
        valores.insert(codre, a.atual(campos, COD_TCE));
    }
    if (!codigos.isEmpty()) {
        IniciarTransacao();
        for (const QString& codre : codigos) {
            try {
                const QString v = valores.value(codre);
                // Only over the code that was read: a row another user changed since then is a
                // conflict, and nothing is saved.
                const QString lido = lidos.value(codre);
                // A null value becomes SQL NULL; the code is bound after the value to match the
                // placeholders.
                QVariantList parametros{v.isNull() ? QVariant() : QVariant(v), codre};
                QString sql = QStringLiteral("UPDATE RECTAB SET COD_TCE = ? WHERE CODRE = ? AND ");
                // A blank read value (null, empty or spaces) matches a stored NULL or blank, so
                // each of those is taken as unchanged in the database.
                if (lido.trimmed().isEmpty()) {
                    sql += QStringLiteral("(COD_TCE IS NULL OR TRIM(COD_TCE) = '')");
                } else {
                    sql += QStringLiteral("COD_TCE = ?");
                    parametros << lido;
                }
                const int n = sqlAtualiza.ExecSQL(sql, parametros);
                // Zero rows (changed since read) and more than one row for the code are both a
                // conflict.
                if (n != 1)
                    throw ErroBanco(QStringLiteral("O código de receita %1 foi alterado ou excluído por outro usuário "
                                                   "depois de lido: nada foi gravado. Feche a janela e abra novamente "
                                                   "para ver os valores gravados.")
                                        .arg(codre));
            } catch (const ErroBanco& e) {
                // The loop goes on, so every failing code is reported, not only the first.
                ++Erros;
                CdsConfigRecReconcileError(e.textoBanco());
            }
        }
    }
    if (Erros != 0) {
        // FinalizarTransacao is called on both paths. The log is merged only when Erros stayed 0,
        // so failed changes stay pending.
        FinalizarTransacao();
        avisos().mensagem(QStringLiteral("Erro ao Gravar o Registro!"), TipoMensagem::Erro, QString());
        return false;
    }
    FinalizarTransacao();
    // The current values become the values read, so ChangeCount drops to 0.
    CdsConfigRec.MergeChangeLog();
    avisos().mensagem(QStringLiteral("Salvo com sucesso!"), TipoMensagem::Informacao, QString());
    return true;
}

int TdmConfigREC::botaoExportar(const QString& caminho)
{
    // refused before anything is built: a link, a device, a file of another kind
    if (auto recusa = gravacaoRecusada(caminho, TipoArquivo::Relacionamento))
        throw ErroES(*recusa, caminho);
    QByteArray xml;
    QBuffer buffer(&xml);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buffer);
    iniciarPacoteDados(w, kCamposTroca);
    int n = 0;
    for (int linha = 0; linha < CdsConfigRec.recordCount(); ++linha) {
        const QString cod = CdsConfigRec.valor(linha, COD_TCE);
        // Only visible rows are exported, so an active filter limits the file.
        if (!preenchido(cod))
            continue;
        w.writeEmptyElement(QStringLiteral("ROW"));
        w.writeAttribute(QStringLiteral("CODIGO_TCE"), OnlyDigit(cod));
        w.writeAttribute(QStringLiteral("CODIGO_TAVO"), CdsConfigRec.valor(linha, CODRE));
        w.writeAttribute(QStringLiteral("DESCRICAO"), CdsConfigRec.valor(linha, NOMRE));
        w.writeAttribute(QStringLiteral("FICHA"), CdsConfigRec.valor(linha, FICHA));
        ++n;
    }
    encerrarPacoteDados(w);
    // The file is written once, after the whole packet is built in memory.
    gravarArquivo(caminho, TipoArquivo::Relacionamento, xml);
    avisos().mensagem(QStringLiteral("Arquivo: \"") + caminho + QStringLiteral("\" foi Salvo com Sucesso!"),
                      TipoMensagem::Informacao, QString());
    return n;
}

int TdmConfigREC::botaoImportar(const QString& caminho)
{
    const QString nativo = QDir::toNativeSeparators(caminho);
    const QFileInfo info(caminho);
    if (!info.isFile())
        throw ErroES(QStringLiteral("Arquivo não encontrado: %1").arg(nativo), caminho);
    // The size shown is rounded up: one byte over 64 MB reads as 65 MB.
    if (info.size() > kMaiorImportacao)
        throw ErroES(QStringLiteral("O arquivo %1 tem %2 MB; um arquivo de relacionamento de receitas tem no máximo "
                                    "%3 MB. Nada foi importado.")
                         .arg(nativo)
                         .arg((info.size() + 1024 * 1024 - 1) / (1024 * 1024))
                         .arg(kMaiorImportacao / (1024 * 1024)),
                     caminho);
    // The file is read as a stream and checked whole before the list changes: what is kept is
    // the court code each row of the list gets (the last record that names it wins), never the
    // file's records themselves.
    QHash<QString, int> linhaDe;   // revenue code and allocation -> first row of the list
    // Keys use the same normalisation as the records. When two visible rows share a key, the first
    // is the one matched.
    for (int linha = 0; linha < CdsConfigRec.recordCount(); ++linha) {
        const QString chave =
            CdsConfigRec.valor(linha, CODRE) + QLatin1Char('|') + chaveFicha(CdsConfigRec.valor(linha, FICHA));
        if (!linhaDe.contains(chave))
            linhaDe.insert(chave, linha);
    }
    QSet<QString> campos;
    // Gives the first required column the header lacks, or an empty text; DESCRICAO is not
    // required.
    auto faltando = [&]() -> QString {
        for (const char* c : {"CODIGO_TCE", "CODIGO_TAVO", "FICHA"})
            if (!campos.contains(QString::fromLatin1(c)))
                return QString::fromLatin1(c);
        return {};
    };
    auto naoEhTroca = [&](const QString& coluna) {
        return ErroES(QStringLiteral("O arquivo %1 não é um arquivo de relacionamento de receitas (falta a coluna %2).")
                          .arg(nativo, coluna),
                      caminho);
    };
    qint64 registros = 0, encontrados = 0;
    std::map<int, std::pair<qint64, QString>> novos;   // row -> (record number, court code)
    PercursoPacote percurso;
    percurso.campo = [&](const QXmlStreamReader& r) {
        // Header column names are upper-cased before the check, so their case does not matter
        // there.
        campos.insert(r.attributes().value(QLatin1String("attrname")).toString().toUpper());
    };
    percurso.linha = [&](const QXmlStreamReader& r) {
        // Checked at the first record so that a wrong file stops before any match. The check after
        // the walk covers files with no records.
        if (registros == 0 && !faltando().isEmpty())
            throw naoEhTroca(faltando());
        ++registros;
        const QXmlStreamAttributes a = r.attributes();
        // CODIGO_TAVO is compared as written; only FICHA goes through chaveFicha.
        const auto linha = linhaDe.constFind(a.value(QLatin1String("CODIGO_TAVO")).toString() + QLatin1Char('|') +
                                             chaveFicha(a.value(QLatin1String("FICHA")).toString()));
        if (linha != linhaDe.cend()) {
            // A later record for the same row replaces both the code and the record number.
            novos[*linha] = {registros, OnlyDigit(a.value(QLatin1String("CODIGO_TCE")).toString())};
            // Counts every matching record, including repeats for one row, so the result can
            // exceed the rows changed.
            ++encontrados;
        }
    };
    percorrerArquivoPacoteDados(caminho, percurso);
    if (!faltando().isEmpty())
        throw naoEhTroca(faltando());
    // Nothing has touched the list yet, so an empty list or a file without records returns 0
    // unchanged.
    if (CdsConfigRec.isEmpty() || registros == 0)
        return 0;

    // applied in the file's order, as if each record were applied when read
    std::vector<std::pair<qint64, int>> ordem;
    for (const auto& [linha, novo] : novos)
        ordem.push_back({novo.first, linha});
    // Sorting by record number replays the file's order. If records 3 and 7 name two rows of one
    // revenue code, record 7's code, applied last, ends on both rows.
    std::sort(ordem.begin(), ordem.end());
    for (const auto& [registro, linha] : ordem)
        definirCodigo(linha, novos[linha].second);
    avisos().mensagem(QStringLiteral("Operação Concluída com Sucesso!"), TipoMensagem::Informacao, QString());
    // Clamped so that a count beyond int does not overflow.
    return int(std::min<qint64>(encontrados, std::numeric_limits<int>::max()));
}
