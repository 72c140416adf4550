#pragma once
// Chart of accounts and balances: CONTAS, MOVCONINICIAL, MOVCONMENSAL and MOVCONFINAL.

#include "filekinds/Comum.h"

// The generator of CONTAS, which writes the whole chart whatever entity is chosen (the movement
// kinds are made by the default generator from their query, layout and checks).
void CONTAS(GeracaoKind& ger, const Kind& k);

QString sqlCONTAS(const VisaoExecucao& ex);
// The level ("01" to "09") and the nearest superior account of a chart row (alias `a` of
// CONPLA_TCE), as CASE expressions without a name.
QString sqlNivelConta(const QString& a);
QString sqlContaSuperior(const QString& a);
// The movement query of one entry-type range ("A.IE >= 0 AND A.IE <= 1", ...) and its TIPO ("1", ...).
QString sqlMOVCON(const VisaoExecucao& ex, const QString& faixaIE, const QString& tipo);

const Layout& layoutCONTAS();
const Layout& layoutMOVCON();   // shared by the three movement kinds
// The check of a movement row, shared by the three movement kinds.
void regrasMOVCON(RegrasLinha& r);

// The row selection of CONTAS: an analytic account under "11111" without a bound bank
// account gives no line.
bool contaEntraNoArquivo(const QString& balco, const QString& conta, const QString& tipo);

// The kinds of this group: one record each.
const Kinds& kindsContabil();

namespace msgContabil {
inline const QString unidadeVazia = QStringLiteral("CÓD. UNIDADE ORÇAMENTÁRIA VAZIO.");
inline const QString resolverUnidade = QStringLiteral(
    "VERIFIQUE A UNIDADE DO LANÇAMENTO CONTÁBIL OU INFORME UMA UNIDADE PADRÃO PARA A ENTIDADE QUE ESTÁ GERANDO "
    "O ARQUIVO.");
}   // namespace msgContabil
