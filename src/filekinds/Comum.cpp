#include "filekinds/Comum.h"

#include "database/ReceitasReferencia.h"

#include "database/Conexao.h"
#include "database/Dataset.h"
#include "comum/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

bool iniciarArquivo(TdmGerar& dm, const QString& tipo)
{
    dm.ArqREM = tipo + QStringLiteral(".REM");
    return dm.Cria_Arquivo();
}

void verificar(TdmGerar& dm, const Verificacoes& verificacoes)
{
    for (const Verificacao& v : verificacoes)
        if (v.falha(dm))
            dm.Log(v.mensagem, v.resolver, dm.CDS.recNo());
}

void gravarLinhas(TdmGerar& dm, const RegrasLinha& regras)
{
    while (!dm.CDS.eof()) {
        verificar(dm, regras.antes);
        if (!regras.escrever || regras.escrever(dm))
            dm.GravaLinha(montarLinha(*regras.layout, dm));
        verificar(dm, regras.depois);
        dm.Incrementa();
    }
}

void gerarArquivo(TdmGerar& dm, const QString& tipo, const QString& consulta, const RegrasLinha& regras,
                  bool filtro, const QVariantList& parametros)
{
    if (!iniciarArquivo(dm, tipo))
        return;
    if (parametros.isEmpty())
        dm.SQL(consulta, filtro);
    else
        dm.SQL(consulta, parametros, filtro);
    gravarLinhas(dm, regras);
    dm.Fechar_Arquivo();
}

QString somenteJaneiro(const TdmGerar& dm)
{
    return dm.MES + QStringLiteral(" = '01' ");
}

QString mesDigitos(const TdmGerar& dm)
{
    return OnlyDigit(dm.MES);
}

namespace campo {
ValorCampo anoMes()
{
    return [](const TdmGerar& dm) { return dm.Mexer + mesDigitos(dm); };
}
} // namespace campo

std::function<bool(const TdmGerar&)> colunaVazia(const QString& coluna)
{
    return [coluna](const TdmGerar& dm) { return dm.CDS.texto(coluna).trimmed().isEmpty(); };
}

QString arquivoReceitasTCE(const QString& pastaTabDef) { return arquivoReceitasReferencia(pastaTabDef); }

QStringList carregarReceitasTCE(const QString& pastaTabDef)
{
    QStringList receitas;
    for (const ReceitaArquivo& r : carregarReceitasReferencia(pastaTabDef))
        receitas << r.RECEITA;
    return receitas;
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
