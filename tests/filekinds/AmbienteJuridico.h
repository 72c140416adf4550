#pragma once
// The purchasing registers the bidding, waiver and adhesion kinds read: suppliers (legal and
// natural persons, one without document, one with an invalid CNPJ), products (one without unit
// of measure, one with a long description with a line break), cost centres and allocations.

#include "AmbienteKinds.h"
#include "DadosTeste.h"

inline const char* const kCadastrosCompras = dadosTeste("filekinds/ambiente_juridico_cadastros_compras.sql");

class AmbienteJuridico : public AmbienteKinds {
protected:
    void SetUp() override
    {
        AmbienteKinds::SetUp();
        banco.executar(QString::fromUtf8(kCadastrosCompras));
    }
    void gerar(const QString& kind, int mes = 3, int empresa = 1)
    {
        rodarKind(kind, 2018, mes, empresa, QStringLiteral("ATOS JURÍDICOS"));
    }
    // The log entries as "message | where to fix | record".
    QStringList entradas() const
    {
        QStringList r;
        for (const auto& e : dm->log().entradas())
            r << QStringLiteral("%1 | %2 | %3").arg(e.DESCRICAO, e.RESOLVER).arg(e.REGISTRO);
        return r;
    }
};

inline QString ondeProduto(const QString& p)
{
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE PRODUTOS - (PRODUTO N.º ") + p + ")";
}
inline QString ondePublicacoes(const QString& p)
{
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES - PUBLICAÇÕES (LICITAÇÃO N.º ") + p + ")";
}
inline QString ondeLicitacao(const QString& p)
{
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES (LICITAÇÃO N.º ") + p + ")";
}
inline const QString kUnidadeMedida = QStringLiteral("UNIDADE DE MEDIDA DO PRODUTO NÃO PODE SER VAZIO");
inline const QString kDataPublicacao = QStringLiteral("DATA DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO");
