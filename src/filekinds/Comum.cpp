#include "filekinds/Comum.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Conexao.h"
#include "database/Dataset.h"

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

void gravarLinhas(TdmGerar& dm, const RegrasLinha& regras, ClientDataSet& ds)
{
    while (!ds.eof()) {
        const Linha linha{dm, ds};
        const int registro = regras.registro ? regras.registro(linha) : ds.recNo();
        const Verificacoes* antes = regras.escolherAntes ? regras.escolherAntes(linha) : &regras.antes;
        if (antes)
            verificar(dm, *antes, linha, registro);
        if (!regras.escrever || regras.escrever(linha)) {
            std::vector<ValorNaoCabe> naoCabem;
            QString texto = montarLinha(*regras.layout, linha, registro, &naoCabem);
            for (const ValorNaoCabe& v : naoCabem)
                dm.valorNaoCabe(v.valor, v.tamanho);
            if (regras.aposFormatar)
                regras.aposFormatar(dm, linha, texto);
            dm.GravaLinha(texto);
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
