#pragma once
// The purchasing registers the bidding, waiver and adhesion kinds read: suppliers (legal and
// natural persons, one without document, one with an invalid CNPJ), products (one without unit
// of measure, one with a long description with a line break), cost centres and allocations.

#include "AmbienteKinds.h"

inline const char* kCadastrosCompras = R"(
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2001, 'CONSTRUTORA RIO NEGRO LTDA', '01', '12.345.678/0001-90');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2002, 'JOSÉ DA SILVA TAPAJÓS', '02', '123.456.789-09');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2003, 'COOPERATIVA DOS BARQUEIROS', '03', NULL);
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2004, 'COMERCIAL SOLIMÕES', '01', '11.111.111/1111-11');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P001', 'CIMENTO PORTLAND CP-II' || ASCII_CHAR(13) || ASCII_CHAR(10) || ' SACO DE 50 KG', 'SACO');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P002', 'AREIA LAVADA', '  ');
INSERT INTO CADEST (CADPRO, DISC1, UNID1) VALUES ('P003', 'SERVIÇO DE PEDREIRO', 'HORA');
INSERT INTO CENTROCUSTO (CODCCUSTO, NOME, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (2001, 'EDUCAÇÃO', 1, '02', '02', '01');
INSERT INTO CENTROCUSTO (CODCCUSTO, NOME, EMPRESA, PODER, ORGAO, UNIDADE) VALUES (2002, 'SAÚDE', 1, '02', '06', NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (3, 1, '02', '02', '01', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA) VALUES (5, 1, '02', '01', '02', 'N');
)";

class AmbienteJuridico : public AmbienteKinds {
protected:
    void SetUp() override
    {
        AmbienteKinds::SetUp();
        banco.executar(QString::fromUtf8(kCadastrosCompras));
    }
    void gerar(const QString& kind, void (*gerador)(TdmGerar&, const Kind&), int mes = 3, int empresa = 1)
    {
        rodar(kind, gerador, 2018, mes, empresa, QStringLiteral("ATOS JURÍDICOS"));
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
