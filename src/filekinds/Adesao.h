#pragma once
// Price-registration adhesions: ADESAOATALICITACAO (adhesions of the month), ITEMADESAOATA
// (their items) and ADESAOATAEMPENHO (their commitments). An adhesion is a process with a
// participating entity (CADLIC_CARONA_ENTIDADE) or marked CARONA = 'S'.

#include "filekinds/Comum.h"

class TdmGerar;

void ADESAOATALICITACAO(TdmGerar& dm, const Kind& k);
void ITEMADESAOATA(TdmGerar& dm, const Kind& k);
void ADESAOATAEMPENHO(TdmGerar& dm, const Kind& k);

QString sqlADESAOATALICITACAO(const TdmGerar& dm);
QString sqlITEMADESAOATA(const TdmGerar& dm);
QString sqlADESAOATAEMPENHO(const TdmGerar& dm);

const Layout& layoutADESAOATALICITACAO();
const Layout& layoutITEMADESAOATA();
const Layout& layoutADESAOATAEMPENHO();

// The kinds of this group: name, line width, layout, generator.
const Kinds& kindsAdesao();

namespace msgAdesao {
inline const QString encerramentoVazio = QStringLiteral("DATA DE ENCERRAMENTO DA LICITAÇÃO NÃO PODE SER VAZIO");
inline const QString numeroPublicacaoVazio = QStringLiteral("NÚMERO DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO");
inline const QString realizacaoVazia = QStringLiteral("DATA DE REALIZAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO");
}   // namespace msgAdesao
