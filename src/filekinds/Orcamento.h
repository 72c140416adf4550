#pragma once
// Planning and budget files: ACAOGOVERNO, PROGRAMATRABALHO, DOTACAO, MOVDOTMENSAL,
// PREVISAORECEITA, RECEITALANCADA and UNIDADE.

#include "filekinds/Comum.h"

// The generators of the kinds with a preliminary step (the others are made by the default
// generator from their query, layout and checks).
void PREVISAORECEITA(GeracaoKind& ger, const Kind& k);
void RECEITALANCADA(GeracaoKind& ger, const Kind& k);

// Their query texts, built from the run's values (MES, Mexer).
QString sqlACAOGOVERNO(const VisaoExecucao& ex);
QString sqlPROGRAMATRABALHO(const VisaoExecucao& ex);
QString sqlDOTACAO(const VisaoExecucao& ex);
QString sqlMOVDOTMENSAL(const VisaoExecucao& ex);
QString sqlPREVISAORECEITA(const VisaoExecucao& ex);
QString sqlRECEITALANCADA(const VisaoExecucao& ex);
QString sqlUNIDADE(const VisaoExecucao& ex);

// Their layouts. The revenue layouts map deduction codes with the revenue correlation when
// one is given (fiscal years from 2019).
const Layout& layoutACAOGOVERNO();
const Layout& layoutPROGRAMATRABALHO();
const Layout& layoutDOTACAO();
const Layout& layoutMOVDOTMENSAL();
Layout layoutPREVISAORECEITA(const CorrelacaoReceita* correlacao = nullptr);
Layout layoutRECEITALANCADA(const CorrelacaoReceita* correlacao = nullptr);
const Layout& layoutUNIDADE();

// The checks of their rows.
void regrasDOTACAO(RegrasLinha& r);
void regrasMOVDOTMENSAL(RegrasLinha& r);

// The kinds of this group: one record each.
const Kinds& kindsOrcamento();

// Texts of the checks.
namespace msgOrcamento {
inline const QString fonteVazia = QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO");
inline const QString decretoVazio = QStringLiteral("NÚMERO DO DECRETO NÃO PODE SER VAZIO");
inline const QString eventoVazio =
    QStringLiteral("TIPO DE EVENTO DE ALTERAÇÃO ORÇAMENTÁRIA NA DOTAÇÃO NÃO PODE SER VAZIO");
inline const QString resolverFichas = QStringLiteral("MÓDULO ORÇAMENTO - MANUTENÇÃO DAS FICHAS DE DESPESA/RECEITA");
inline const QString resolverContas = QStringLiteral("MÓDULO CONTAS");
inline const QString resolverEvento =
    QStringLiteral("CONFIGURAÇÕES > DOTAÇÕES > PROCURE POR LANÇAMENTO SEM O TIPO DEFINIDO");
// Followed by the suite's revenue code and ")".
inline const QString receitaSemTCE = QStringLiteral("CÓDIGO DE RECEITA TCE NÃO PODE SER VAZIO. (RECEITA TAVO N° ");
inline const QString resolverReceita = QStringLiteral("MÓDULO TCE AM - CONFIGURAÇÕES - RELACIONAR RECEITAS");
}   // namespace msgOrcamento
