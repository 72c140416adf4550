#pragma once
// Budget execution files: the commitments (EMPENHO, ESTORNOEMPENHO, REFORCOEMPENHO,
// EMPENHOUNIDADE), the liquidations and their invoices (LIQUIDACAO, ANULACAOLIQUIDACAO,
// NOTAFISCAL, CANCELAMENTONOTAFISCAL, LIQUIDACAONOTAFISCAL) and the payments and
// withholdings (PAGAMENTOMENSAL, ANULACAOPAGAMENTOMENSAL, RETENCAOEMPENHO,
// PAGAMENTORETENCAOEMPENHO).
//
// Conventions of the group: the commitment number the court sees is the court form of the
// suite's number when there is one ("COALESCE(A.NEMPG_XML, A.NEMPG)"); only budgetary
// allocations take part; the month filter is on the entry's own date. Where liquidations live
// is said once, by the view VIEWLIQ of the yearly database.

#include "filekinds/Comum.h"

// The generator of the vetoed kind, which has no query (the others are made by the default
// generator from their query, layout and checks).
void PAGAMENTORETENCAOEMPENHO(GeracaoKind& ger, const Kind& k);

// Their query texts, built from the run's values (MES, Mexer, EMPRESA).
QString sqlEMPENHO(const VisaoExecucao& ex);
QString sqlESTORNOEMPENHO(const VisaoExecucao& ex);
QString sqlREFORCOEMPENHO(const VisaoExecucao& ex);
QString sqlEMPENHOUNIDADE(const VisaoExecucao& ex);
QString sqlLIQUIDACAO(const VisaoExecucao& ex);
QString sqlANULACAOLIQUIDACAO(const VisaoExecucao& ex);
QString sqlNOTAFISCAL(const VisaoExecucao& ex);
QString sqlCANCELAMENTONOTAFISCAL(const VisaoExecucao& ex);
QString sqlLIQUIDACAONOTAFISCAL(const VisaoExecucao& ex);
QString sqlPAGAMENTOMENSAL(const VisaoExecucao& ex);
QString sqlANULACAOPAGAMENTOMENSAL(const VisaoExecucao& ex);
QString sqlRETENCAOEMPENHO(const VisaoExecucao& ex);   // one text for 2014, another for the other years

// Their layouts, in the court's field order.
const Layout& layoutEMPENHO();
const Layout& layoutESTORNOEMPENHO();
const Layout& layoutREFORCOEMPENHO();
const Layout& layoutEMPENHOUNIDADE();
const Layout& layoutLIQUIDACAO();
const Layout& layoutANULACAOLIQUIDACAO();
const Layout& layoutNOTAFISCAL();
const Layout& layoutCANCELAMENTONOTAFISCAL();
const Layout& layoutLIQUIDACAONOTAFISCAL();
const Layout& layoutPAGAMENTOMENSAL();
const Layout& layoutANULACAOPAGAMENTOMENSAL();
const Layout& layoutRETENCAOEMPENHO();
const Layout& layoutPAGAMENTORETENCAOEMPENHO();   // none: the kind is vetoed by the court

// The checks of their rows.
void regrasEMPENHO(RegrasLinha& r);

// The kinds of this group: one record each.
const Kinds& kindsExecucao();

// Texts of the checks.
namespace msgExecucao {
inline const QString fonteVazia = QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO");
// Followed by the commitment's number and ")".
inline const QString resolverEmpenho = QStringLiteral("MÓDULO CONTAS - EMPENHO - (EMPENHO N° ");
}   // namespace msgExecucao
