#pragma once
// Bidding: LICITACAO (processes of the month), LICITACAOHISTORICO (their publication history),
// ITEMLICITACAO (items), COTACAO (prices quoted), PARTICIPANTELICITACAO (participants),
// CERTIDAOLICITACAO (participants' certificates) and LICITACAOEMPENHO (commitments). The
// certificates and the commitments of waivers have the same query and layout with the waiver
// modalities (see Dispensa.h).

#include "filekinds/Comum.h"

QString sqlLICITACAO(const VisaoExecucao& ex);
QString sqlLICITACAOHISTORICO(const VisaoExecucao& ex);
QString sqlITEMLICITACAO(const VisaoExecucao& ex);
QString sqlCOTACAO(const VisaoExecucao& ex);
QString sqlPARTICIPANTELICITACAO(const VisaoExecucao& ex);
// The certificates of the suppliers of competitive processes (TIPO_PROC 1) or of waivers (2).
QString sqlCertidoes(const VisaoExecucao& ex, bool dispensa);
// The commitments of competitive processes (TIPO_PROC 1) or of waivers (2).
QString sqlEmpenhosProcesso(const VisaoExecucao& ex, bool dispensa);

const Layout& layoutLICITACAO();
const Layout& layoutLICITACAOHISTORICO();
const Layout& layoutITEMLICITACAO();
const Layout& layoutCOTACAO();
const Layout& layoutPARTICIPANTELICITACAO();
const Layout& layoutCertidoes();          // CERTIDAOLICITACAO and CERTIDAODISPENSA
const Layout& layoutEmpenhosProcesso();   // LICITACAOEMPENHO and DISPENSAEMPENHO

// The checks of their rows.
void regrasLICITACAO(RegrasLinha& r);
void regrasLICITACAOHISTORICO(RegrasLinha& r);
void regrasITEMLICITACAO(RegrasLinha& r);

// The kinds of this group: one record each.
const Kinds& kindsLicitacao();

namespace msgLicitacao {
inline const QString regimeVazio = QStringLiteral("REGIME DE EXECUÇÃO VAZIO");
inline QString resolverRegime(const QString& proclic)
{
    return QStringLiteral("INFORMAR EM COMPRAS >> LICITAÇÕES >> FASES DA LICITAÇÃO >> ITENS >> CAMPO \"TIPO DE "
                          "EXECUÇÃO\". PROCESSO NRO: ") +
           proclic;
}
inline const QString diarioVazio =
    QStringLiteral("NÚMERO DE PUBLICAÇÃO DE DIÁRIO OFICIAL DA LICITAÇÃO NÃO PODE SER VAZIO");
inline const QString editalVazio = QStringLiteral("DATA DE PUBLICAÇÃO DO TIPO EDITAL DA LICITAÇÃO NÃO PODE SER VAZIO");
inline const QString homologacaoVazia = QStringLiteral("DATA DE HOMOLOGAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO");
}   // namespace msgLicitacao
