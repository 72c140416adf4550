#pragma once
// Public works: OBRA (works contracted in the month), OBRAMEDICAO (measurements of the month)
// and OBRALOCALIZACAO (where the works of the month are). The budget-unit kind UNIDADE of
// the same group is in Orcamento.

#include "filekinds/Comum.h"

// Their query texts, built from the run's values (MES, Mexer, EMPRESA).
QString sqlOBRA(const VisaoExecucao& ex);
QString sqlOBRAMEDICAO(const VisaoExecucao& ex);
QString sqlOBRALOCALIZACAO(const VisaoExecucao& ex);

// The work's value as a percentage of its contract's value, as query text. A work without
// contract, or bound to a contract of value zero, has no percentage (NULL: zeros in the file).
QString percentualObra();

const Layout& layoutOBRA();
const Layout& layoutOBRAMEDICAO();
const Layout& layoutOBRALOCALIZACAO();

// The kinds of this group: one record each.
const Kinds& kindsObras();
