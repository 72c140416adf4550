#pragma once
// Price-registration adhesions: ADESAOATALICITACAO (adhesions of the month), ITEMADESAOATA
// (their items) and ADESAOATAEMPENHO (their commitments). An adhesion is a process with a
// participating entity (CADLIC_CARONA_ENTIDADE) or marked CARONA = 'S'.

#include "filekinds/Comum.h"

QString sqlADESAOATALICITACAO(const VisaoExecucao& ex);
QString sqlITEMADESAOATA(const VisaoExecucao& ex);
QString sqlADESAOATAEMPENHO(const VisaoExecucao& ex);

const Layout& layoutADESAOATALICITACAO();
const Layout& layoutITEMADESAOATA();
const Layout& layoutADESAOATAEMPENHO();

// The checks of their rows.
void regrasADESAOATALICITACAO(RegrasLinha& r);
void regrasITEMADESAOATA(RegrasLinha& r);

// The kinds of this group: one record each.
const Kinds& kindsAdesao();

namespace msgAdesao {
inline const QString encerramentoVazio = QStringLiteral("DATA DE ENCERRAMENTO DA LICITAÇÃO NÃO PODE SER VAZIO");
inline const QString numeroPublicacaoVazio = QStringLiteral("NÚMERO DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO");
inline const QString realizacaoVazia = QStringLiteral("DATA DE REALIZAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO");
}   // namespace msgAdesao
