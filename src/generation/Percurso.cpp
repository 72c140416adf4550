#include "generation/Percurso.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "database/Dataset.h"

#include <optional>

bool iniciarArquivo(GeracaoKind& ger, const Kind& kind)
{
    ger.setArquivoAtual(kind.arquivo());
    return ger.Cria_Arquivo();
}

void verificar(GeracaoKind& ger, const Verificacoes& verificacoes, const Linha& linha, int registro)
{
    for (const Verificacao& v : verificacoes)
        if (v.falha(linha)) {
            ger.setAdvertencia(v.status == StatusLog::Advertencia);
            ger.Log(v.mensagem(linha), v.resolver(linha), registro);
        }
}

void verificar(GeracaoKind& ger, const Verificacoes& verificacoes)
{
    verificar(ger, verificacoes, Linha{ger.visao(), ger.consulta()}, ger.consulta().recNo());
}

namespace {

// The record line of one row, or nothing when a value of the row cannot be written in its field
// (a date or a number the database gave in a form the layout cannot take): that is one error of
// this record, logged, and the record is left out of the file; the other records go on.
std::optional<QString> linhaFormatada(GeracaoKind& ger, const Layout& layout, const Linha& linha, int registro)
{
    try {
        std::vector<ValorNaoCabe> naoCabem;
        const QString texto = montarLinha(layout, linha, registro, &naoCabem);
        registrarNaoCabem(ger, naoCabem, registro);
        return texto;
    } catch (const ErroConversao& e) {
        ger.setAdvertencia(false);
        ger.Log(QStringLiteral("REGISTRO NÃO GERADO: %1.").arg(TextoVisivel(e.mensagem()).toUpper()),
                QStringLiteral("CORRIJA O VALOR \"%1\" NO MÓDULO DE ORIGEM E GERE O ARQUIVO NOVAMENTE.")
                    .arg(TextoVisivel(e.texto())),
                registro);
        return std::nullopt;
    }
}

}   // namespace

void gravarLinhas(GeracaoKind& ger, const RegrasLinha& regras, ClientDataSet& ds)
{
    while (!ds.eof()) {
        const Linha linha{ger.visao(), ds};
        const int registro = regras.registro ? regras.registro(linha) : ds.recNo();
        const Verificacoes* antes = regras.escolherAntes ? regras.escolherAntes(linha) : &regras.antes;
        if (antes)
            verificar(ger, *antes, linha, registro);
        if (!regras.escrever || regras.escrever(linha)) {
            if (const std::optional<QString> texto = linhaFormatada(ger, *regras.layout, linha, registro)) {
                QString t = *texto;
                if (regras.aposFormatar)
                    regras.aposFormatar(ger, linha, t);
                ger.GravaLinha(t);
            }
        }
        verificar(ger, regras.depois, linha, registro);
        ger.Incrementa(ds);
    }
}

void gravarLinhas(GeracaoKind& ger, const RegrasLinha& regras)
{
    gravarLinhas(ger, regras, ger.consulta());
}

void consultar(GeracaoKind& ger, const Kind& kind, const QString& consulta, bool filtro, const QVariantList& parametros)
{
    // set every time: a kind that reads whole never inherits the reading of a kind stopped
    // before closing its file
    ger.consulta().setSequencial(kind.leitura == Leitura::Sequencial);
    if (parametros.isEmpty())
        ger.SQL(consulta, filtro);
    else
        ger.SQL(consulta, parametros, filtro);
}

void gerarArquivo(GeracaoKind& ger, const Kind& kind, const QString& consulta, const RegrasLinha& regras, bool filtro,
                  const QVariantList& parametros)
{
    if (!iniciarArquivo(ger, kind))
        return;
    consultar(ger, kind, consulta, filtro, parametros);
    gravarLinhas(ger, regras);
    ger.Fechar_Arquivo();
}

void gerarPadrao(GeracaoKind& ger, const Kind& kind)
{
    const Layout layout = kind.layout(ger.visao().exercicio());
    RegrasLinha regras(layout);
    if (kind.regras)
        kind.regras(regras);
    gerarArquivo(ger, kind, kind.consulta ? kind.consulta(ger.visao()) : QString(), regras);
}

void Kind::executar(GeracaoKind& ger) const
{
    if (gerar)
        gerar(ger, *this);
    else
        gerarPadrao(ger, *this);
}
