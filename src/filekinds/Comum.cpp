/*
 * Turns the run's month literal, fiscal year and entity into pieces of query text, and loads and
 * applies the revenue-code correlation. periodoMes falls back on mesAno whenever its stricter
 * checks fail, and filtroEmpresa rests on codigoEmpresa, so both agree on which entity values
 * count as a code. mapearCodigoReceita only maps with a correlation that carregarCorrelacaoReceita
 * has loaded; a null one leaves every code as it is.
 */
#include "filekinds/Comum.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Conexao.h"
#include "database/Dataset.h"

#include <QDate>
#include <optional>

QString somenteJaneiro(const VisaoExecucao& ex)
{
    // The literal is pasted as it stands, so it has to carry its own quotes for the comparison to
    // be valid text.
    return ex.mesLiteral + QStringLiteral(" = '01' ");
}

QString mesDigitos(const VisaoExecucao& ex)
{
    return OnlyDigit(ex.mesLiteral);
}

QString mesAno(const QString& coluna, const VisaoExecucao& ex)
{
    return QStringLiteral("EXTRACT(MONTH FROM %1) = %2 AND EXTRACT(YEAR FROM %1) = %3 ")
        .arg(coluna, ex.mesLiteral, ex.anoExercicio);
}

QString periodoMes(const QString& coluna, const VisaoExecucao& ex)
{
    // The same days as the month-and-year condition, as a range the date index can serve. A
    // month or year that is not a plain number keeps the condition as it is written.
    bool okMes = false, okAno = false;
    // Reads the month from its digits: "'05'" gives "05", which gives 5.
    const int mes = mesDigitos(ex).toInt(&okMes);
    const int ano = ex.anoExercicio.trimmed().toInt(&okAno);
    // Any doubt keeps mesAno: "'5a'" has digits "5" but stripped text "5a", and "02018" reads as
    // 2018 but prints back as "2018". The 9998 limit keeps the end date of December at year 9999
    // at most.
    if (!okMes || !okAno || mes < 1 || mes > 12 || ano < 1 || ano > 9998 ||
        QString(ex.mesLiteral).remove(QLatin1Char('\'')).trimmed() != mesDigitos(ex) ||
        ex.anoExercicio.trimmed() != QString::number(ano))
        return mesAno(coluna, ex);
    // May 2018 gives 2018-05-01 to 2018-06-01; December 2018 ends at 2019-01-01 through addMonths.
    const QDate inicio(ano, mes, 1);
    const QDate fim = inicio.addMonths(1);
    return QStringLiteral("%1 >= DATE '%2' AND %1 < DATE '%3' ")
        .arg(coluna, inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate));
}

QString codigoEmpresa(const VisaoExecucao& ex)
{
    const QString codigo = OnlyDigit(ex.entidade);
    // An entity with any non-digit, such as "1A" (digits "1"), gives empty instead of a different
    // code.
    return codigo == ex.entidade ? codigo : QString();
}

QString filtroEmpresa(const QString& coluna, const VisaoExecucao& ex)
{
    const QString codigo = codigoEmpresa(ex);
    // Without a code the condition is always true, so rows of every entity stay.
    if (codigo.isEmpty())
        return QStringLiteral("1 = 1 ");
    return coluna + QStringLiteral(" = ") + codigo + QStringLiteral(" ");
}

QString numeroEmpenho(const QString& alias)
{
    return QStringLiteral("COALESCE(%1.NEMPG_XML, %1.NEMPG)").arg(alias);
}

QString unidadePartes(const QString& alias)
{
    return QStringLiteral("%1.PODER||%1.ORGAO||%1.UNIDADE").arg(alias);
}

std::function<bool(const Linha&)> colunaVazia(const QString& coluna)
{
    return [coluna](const Linha& l) { return l.ds.texto(coluna).trimmed().isEmpty(); };
}

CorrelacaoReceita carregarCorrelacaoReceita(const VisaoExecucao& ex)
{
    // Fails before any query when the chart-of-accounts connection is missing.
    if (!ex.conexaoPCASP)
        throw ErroBanco(QStringLiteral("Banco de dados do plano de contas (TCE_PCASP.FDB) não conectado."));
    ClientDataSet ds(ex.conexaoPCASP);
    ds.open(QStringLiteral("SELECT A.CODRE_ATUAL, A.CODRE_ANT FROM CORRELACAO_RECEITA A "
                           "WHERE A.UF = 'AM' AND A.ANO = 2018"));
    CorrelacaoReceita c;
    for (ds.first(); !ds.eof(); ds.next()) {
        const QString atual = ds.texto(QStringLiteral("CODRE_ATUAL")).trimmed();
        if (!c.contains(atual))   // the first row of a code wins
            c.insert(atual, ds.texto(QStringLiteral("CODRE_ANT")).trimmed());
    }
    return c;
}

QString mapearCodigoReceita(const QString& codigo, const CorrelacaoReceita* correlacao)
{
    if (!correlacao || !codigo.startsWith(QLatin1Char('9')))
        return codigo;
    // The key is the 8 characters after the "9": "912345678" looks up "12345678"; a shorter code
    // looks up a shorter key.
    const auto it = correlacao->constFind(codigo.mid(1, 8));
    // A match gives "9" plus the previous code; no match keeps the code unchanged.
    return it == correlacao->constEnd() ? codigo : QStringLiteral("9") + it.value();
}
