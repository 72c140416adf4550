#include "filekinds/Comum.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Conexao.h"
#include "database/Dataset.h"

#include <QDate>
#include <optional>

bool iniciarArquivo(TdmGerar& dm, const Kind& kind)
{
    dm.setArquivoAtual(kind.arquivo());
    return dm.Cria_Arquivo();
}

void verificar(TdmGerar& dm, const Verificacoes& verificacoes, const Linha& linha, int registro)
{
    for (const Verificacao& v : verificacoes)
        if (v.falha(linha)) {
            dm.setAdvertencia(v.status == StatusLog::Advertencia);
            dm.Log(v.mensagem(linha), v.resolver(linha), registro);
        }
}

void verificar(TdmGerar& dm, const Verificacoes& verificacoes)
{
    verificar(dm, verificacoes, Linha{dm, dm.consulta()}, dm.consulta().recNo());
}

namespace {

// The record line of one row, or nothing when a value of the row cannot be written in its field
// (a date or a number the database gave in a form the layout cannot take): that is one error of
// this record, logged, and the record is left out of the file; the other records go on.
std::optional<QString> linhaFormatada(TdmGerar& dm, const Layout& layout, const Linha& linha, int registro)
{
    try {
        std::vector<ValorNaoCabe> naoCabem;
        const QString texto = montarLinha(layout, linha, registro, &naoCabem);
        for (const ValorNaoCabe& v : naoCabem)
            dm.valorNaoCabe(v.valor, v.tamanho);
        return texto;
    } catch (const ErroConversao& e) {
        dm.setAdvertencia(false);
        dm.Log(QStringLiteral("REGISTRO NÃO GERADO: %1.").arg(TextoVisivel(e.mensagem()).toUpper()),
               QStringLiteral("CORRIJA O VALOR \"%1\" NO MÓDULO DE ORIGEM E GERE O ARQUIVO NOVAMENTE.")
                   .arg(TextoVisivel(e.texto())),
               registro);
        return std::nullopt;
    }
}

}   // namespace

void gravarLinhas(TdmGerar& dm, const RegrasLinha& regras, ClientDataSet& ds)
{
    while (!ds.eof()) {
        const Linha linha{dm, ds};
        const int registro = regras.registro ? regras.registro(linha) : ds.recNo();
        const Verificacoes* antes = regras.escolherAntes ? regras.escolherAntes(linha) : &regras.antes;
        if (antes)
            verificar(dm, *antes, linha, registro);
        if (!regras.escrever || regras.escrever(linha)) {
            if (const std::optional<QString> texto = linhaFormatada(dm, *regras.layout, linha, registro)) {
                QString t = *texto;
                if (regras.aposFormatar)
                    regras.aposFormatar(dm, linha, t);
                dm.GravaLinha(t);
            }
        }
        verificar(dm, regras.depois, linha, registro);
        dm.Incrementa(ds);
    }
}

void gravarLinhas(TdmGerar& dm, const RegrasLinha& regras)
{
    gravarLinhas(dm, regras, dm.consulta());
}

void consultar(TdmGerar& dm, const Kind& kind, const QString& consulta, bool filtro, const QVariantList& parametros)
{
    // set every time: a kind that reads whole never inherits the reading of a kind stopped
    // before closing its file
    dm.consulta().setSequencial(kind.leitura == Leitura::Sequencial);
    if (parametros.isEmpty())
        dm.SQL(consulta, filtro);
    else
        dm.SQL(consulta, parametros, filtro);
}

void gerarArquivo(TdmGerar& dm, const Kind& kind, const QString& consulta, const RegrasLinha& regras, bool filtro,
                  const QVariantList& parametros)
{
    if (!iniciarArquivo(dm, kind))
        return;
    consultar(dm, kind, consulta, filtro, parametros);
    gravarLinhas(dm, regras);
    dm.Fechar_Arquivo();
}

QString somenteJaneiro(const TdmGerar& dm)
{
    return dm.mesLiteral() + QStringLiteral(" = '01' ");
}

QString mesDigitos(const TdmGerar& dm)
{
    return OnlyDigit(dm.mesLiteral());
}

QString mesAno(const QString& coluna, const TdmGerar& dm)
{
    return QStringLiteral("EXTRACT(MONTH FROM %1) = %2 AND EXTRACT(YEAR FROM %1) = %3 ")
        .arg(coluna, dm.mesLiteral(), dm.anoExercicio());
}

QString periodoMes(const QString& coluna, const TdmGerar& dm)
{
    // The same days as the month-and-year condition, as a range the date index can serve. A
    // month or year that is not a plain number keeps the condition as it is written.
    bool okMes = false, okAno = false;
    const int mes = mesDigitos(dm).toInt(&okMes);
    const int ano = dm.anoExercicio().trimmed().toInt(&okAno);
    if (!okMes || !okAno || mes < 1 || mes > 12 || ano < 1 || ano > 9998 ||
        QString(dm.mesLiteral()).remove(QLatin1Char('\'')).trimmed() != mesDigitos(dm) ||
        dm.anoExercicio().trimmed() != QString::number(ano))
        return mesAno(coluna, dm);
    const QDate inicio(ano, mes, 1);
    const QDate fim = inicio.addMonths(1);
    return QStringLiteral("%1 >= DATE '%2' AND %1 < DATE '%3' ")
        .arg(coluna, inicio.toString(Qt::ISODate), fim.toString(Qt::ISODate));
}

QString filtroEmpresa(const QString& coluna, const TdmGerar& dm)
{
    const QString codigo = OnlyDigit(dm.entidade());
    if (codigo.isEmpty() || codigo != dm.entidade())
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

CorrelacaoReceita carregarCorrelacaoReceita(TdmGerar& dm)
{
    if (!dm.conexaoPCASP())
        throw ErroBanco(QStringLiteral("Banco de dados do plano de contas (TCE_PCASP.FDB) não conectado."));
    ClientDataSet ds(dm.conexaoPCASP());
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
    const auto it = correlacao->constFind(codigo.mid(1, 8));
    return it == correlacao->constEnd() ? codigo : QStringLiteral("9") + it.value();
}
