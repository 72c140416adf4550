#include "generation/Percurso.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Dataset.h"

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
        registrarNaoCabem(dm, naoCabem, registro);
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

void gerarPadrao(TdmGerar& dm, const Kind& kind)
{
    const Layout layout = kind.layout(dm.exercicio());
    RegrasLinha regras(layout);
    if (kind.regras)
        kind.regras(regras);
    gerarArquivo(dm, kind, kind.consulta ? kind.consulta(dm) : QString(), regras);
}

void Kind::executar(TdmGerar& dm) const
{
    if (gerar)
        gerar(dm, *this);
    else
        gerarPadrao(dm, *this);
}
