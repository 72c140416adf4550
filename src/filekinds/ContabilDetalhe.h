#pragma once
// Detailed account movement: MOVCONDETALHE, the movement of the month of every account that
// carries an account detail ("conta corrente"), broken down by that detail.

#include "filekinds/Comum.h"

#include <optional>

class Conexao;
class IPCASP;

void MOVCONDETALHE(GeracaoKind& ger, const Kind& k);

// The entry-type filter of the month on CONDIA_TCE (`alias` "CONDIA_TCE" or "A"): January takes
// entry types 0 to 29, every other month 3 to 29.
QString filtroIEDetalhe(const VisaoExecucao& ex, const QString& alias = QStringLiteral("CONDIA_TCE"));
// A ledger column as a condition names it when no index of the column may serve the condition
// ("A.DATAE" gives "A.DATAE + 0"): the same values, compared the same way.
QString semIndice(const QString& coluna);
// The outer query: one row per entity and account with movement, ordered by both.
QString sqlMOVCONDETALHE(const VisaoExecucao& ex);

// The detail type of an account: the number formed by the digits of its detail text ("(7) "
// gives 7); none when the text holds no digit.
std::optional<int> tipoDetalhe(const QString& cc);

// The select and group-by lists of a detail type from the rules object. A type with a select
// list and no group-by list (type 0) groups by the select list's expressions; a type without
// lists (above 33) has neither, and its records carry the common fields only.
struct CamposDetalhe {
    QString select;
    QString groupBy;
};
CamposDetalhe camposDetalhe(IPCASP& pcasp, int tipo);
// A select list's expressions without their output names (" X AS N, Y " gives " X, Y ").
QString semNomesDeSaida(const QString& select);

// The columns of the daily entries (CONDIA_TCE) as the database has them, in upper case.
QStringList colunasLancamentos(Conexao& conexao);
// The columns of the daily entries that the query of a detail type sums by: the keys of its
// joins and every name of its lists that is one of `colunasLancamento`.
QStringList colunasSomadas(const CamposDetalhe& campos, const QStringList& colunasLancamento);
// The query over the daily entries of one detail type for the month: `restricao` narrows it to
// one account ("AND CONPLA_TCE.BALCO = ? AND CONDIA_TCE.UG = ? ") or to the entity of the run;
// `colunasLancamento` as colunasLancamentos gives them.
QString sqlContaCorrente(const VisaoExecucao& ex, int tipo, const CamposDetalhe& campos, const QString& restricao,
                         const QStringList& colunasLancamento);

// The 39 fields of the record, every detail field blank (the widths of the court's table).
const Layout& layoutMOVCONDETALHE();
// The fields that tell one record of the file from another (the kind's key).
QStringList chaveMOVCONDETALHE();

// The kinds of this group: name, line width, layout, generator.
const Kinds& kindsContabilDetalhe();

namespace msgContabilDetalhe {
inline const QString bancoVazio = QStringLiteral("BANCO VAZIO");
inline const QString agenciaVazia = QStringLiteral("AGENCIA VAZIA");
inline const QString contaVazia = QStringLiteral("CONTA VAZIA");
inline const QString catecVazia = QStringLiteral("CATEGORIA ECONÔMICA VAZIA");
inline const QString receitaVazia = QStringLiteral("CÓD. RECEITA VAZIA");
inline const QString dataXmlVazio = QStringLiteral("CAMPO DATA_XML VAZIO");
inline const QString fornecedorVazio = QStringLiteral("CÓDIGO OU NOME DO FORNECEDOR VAZIO");
inline const QString cpfCnpjVazio = QStringLiteral("CPF/CNPJ VAZIO");
inline const QString docFornecedorVazio = QStringLiteral("DOC. FORNECEDOR VAZIO");
inline const QString contratoVazio = QStringLiteral("CONTRATO OU ADITIVO VAZIO");
inline const QString convenioVazio = QStringLiteral("NÚMERO DO CONVÊNIO VAZIO");
inline const QString invalido = QStringLiteral(" INVÁLIDO");
// An account whose detail text holds no number: its movement cannot be detailed.
inline const QString detalhamentoSemNumero = QStringLiteral("DETALHAMENTO DA CONTA CONTÁBIL SEM NÚMERO");
// The installation's state, which chooses the detail field sets, is blank or no state code.
QString estadoDesconhecido(const QString& uf);
QString resolverEstado();
inline const QString caminho = QStringLiteral("MÓDULO DIÁRIO RAZÃO >> LANÇAMENTO ROTINA >> MANUTENÇÃO >> ");
// "... CONTA CONTÁBIL: 111110201, DETALHAMENTO: 07"
QString resolver(const QString& conta, const QString& tipo);
// "... CPF: 12345678900, CONTA CONTÁBIL: 111110201, DETALHAMENTO: 07"
QString resolverDocumento(const QString& erro, const QString& documento, const QString& conta, const QString& tipo);
}   // namespace msgContabilDetalhe
