#pragma once
// Waived bidding: LICITACAODISPENSA (waivers and non-requirements of the month),
// ITEMLICITACAODISPENSA (their items), CERTIDAODISPENSA (their suppliers' certificates) and
// DISPENSAEMPENHO (their commitments). The last two share query and layout with the
// certificates and commitments of competitive processes (Licitacao.h).

#include "filekinds/Comum.h"

QString sqlLICITACAODISPENSA(const VisaoExecucao& ex);
QString sqlITEMLICITACAODISPENSA(const VisaoExecucao& ex);

const Layout& layoutLICITACAODISPENSA();
const Layout& layoutITEMLICITACAODISPENSA();

// The checks of their rows.
void regrasLICITACAODISPENSA(RegrasLinha& r);
void regrasITEMLICITACAODISPENSA(RegrasLinha& r);

// The kinds of this group: one record each.
const Kinds& kindsDispensa();

namespace msgDispensa {
inline const QString justificativaVazia = QStringLiteral("JUSTIFICATIVA");
inline const QString razaoVazia = QStringLiteral("RAZÃO");
inline QString resolverTribunal(const QString& proclic)
{
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES - TRIBUNAL DE CONTAS - (LICITAÇÃO N.º ") + proclic +
           QStringLiteral(")");
}
inline const QString documentoVazio = QStringLiteral("DOCUMENTO (CNPJ / CPF) DO FORNECEDOR NÃO PODE SER VAZIO");
inline QString resolverDocumento(const QString& proclic)
{
    return QStringLiteral("VERIFIQUE SE FOI INFORMADO UM FORNECEDOR PARA A DISPENSA ") + proclic +
           QStringLiteral(" NO MÓDULO COMPRAS - LICITAÇÕES - FASES DA LICITAÇÃO - PROPONENTES/CREDENCIAMENTO");
}
}   // namespace msgDispensa
