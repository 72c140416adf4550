#pragma once
// Pieces shared by the legal-acts kinds (contracts, bidding, waivers, adhesions): the code
// tables of the court as data, and the query expressions that several kinds repeat (process
// unit, item sequence, supplier type, creditor document, last session, lot type, first
// publication, the waiver modalities).

#include "filekinds/Comum.h"

#include <QString>
#include <initializer_list>
#include <utility>

// --- code tables ---

// One entry of a code table: the condition on the tested expression (a list of values
// "'CCO2','CCO5'", or a pattern "%MENOR PRECO%") and the code it gives.
struct CodigoTabela {
    QString condicao;
    QString codigo;
};
using TabelaCodigos = std::vector<CodigoTabela>;

// "CASE WHEN expr IN (values) THEN 'code' ... ELSE 'padrao' END"
QString casoEm(const QString& expr, const TabelaCodigos& tabela, const QString& padrao);
// "CASE WHEN expr LIKE 'pattern' THEN 'code' ... ELSE 'padrao' END", tested in order.
QString casoContem(const QString& expr, const TabelaCodigos& tabela, const QString& padrao);

namespace codigosJuridico {
// Court modality of a process (CADLIC.MODLIC).
const TabelaCodigos& modalidades();
// Judging type, from the judging criterion in upper case (CADLIC.DISCR7).
const TabelaCodigos& criteriosJulgamento();
// Execution regime, from the item's execution type in upper case (CADPROLIC.TIPOEXECUCAO).
const TabelaCodigos& regimesExecucao();
// Contract type (CONTRATOS.TIPOCO).
const TabelaCodigos& tiposContrato();
// Supplier type (DESFOR.CODTIP): '01' legal person gives '2', '02' natural person '1'.
const TabelaCodigos& tiposFornecedor();
// Result of an item in a judged bidding process (CADPRO_STATUS.ACEITO).
const TabelaCodigos& resultadosItemLicitacao();
// Result of an item of a waiver (CADPRO_STATUS.ACEITO).
const TabelaCodigos& resultadosItemDispensa();
}   // namespace codigosJuridico

// --- shared query expressions ---
namespace sqlJuridico {
// The modalities of waivers and non-requirements: "('DIS1','DIS8','INE9')".
QString modalidadesDispensa();
// "col NOT IN ('DIS1','DIS8','INE9')" (a competitive process) or "col IN (...)" (a waiver).
QString condicaoDispensa(const QString& coluna, bool dispensa);
// The processes (alias of CADLIC) of the month and of the run's entity: the modality condition
// above on MODLIC, then DATAE in the month, then EMPRESA.
QString processosDoMes(const VisaoExecucao& ex, const QString& cadlic, bool dispensa = false);
// The budget unit of the cost centre of the process's first item (alias of CADLIC given).
QString unidadeProcesso(const QString& cadlic);
// The item's sequence as sent to the court: the grouped number when purchasing groups items.
QString seqItem(const QString& cadprolic);
// The supplier type from a supplier alias's CODTIP.
QString tipoFornecedor(const QString& desfor);
// The supplier's tax number without ".", "-" and "/".
QString documentoSemPontuacao(const QString& coluna);
// The join condition of the bidders of the process's latest session.
QString ultimaSessao(const QString& prolics, const QString& cadlic);
// The latest session of the process, as a subquery.
QString sessaoMaisRecente(const QString& cadlic);
// 'L' (judged by lot) or 'I' (by item).
QString tipoLicitacao(const QString& cadlic);
// A column of the process's first publication that satisfies `condicao` (alias Z).
QString primeiraPublicacao(const QString& cadlic, const QString& coluna, const QString& condicao = QString());
// The condition on a publication being in the official gazette.
QString publicacaoDiarioOficial();
// The result of an item (alias of CADPROLIC) in the latest session of its process (alias of
// CADLIC), mapped by `tabela` (others give '1'): the item's own result row first, then its
// lot's, then (when `qualquerLinha`) any row of the process. NULL when none is found.
QString resultadoItem(const QString& cadlic, const QString& cadprolic, const TabelaCodigos& tabela, bool qualquerLinha);
}   // namespace sqlJuridico

// --- checks and texts shared by several kinds ---
namespace msgJuridico {
inline const QString unidadeMedidaVazia = QStringLiteral("UNIDADE DE MEDIDA DO PRODUTO NÃO PODE SER VAZIO");
inline QString resolverProduto(const QString& cadpro)
{
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE PRODUTOS - (PRODUTO N.º ") + cadpro + QStringLiteral(")");
}
inline const QString dataPublicacaoVazia = QStringLiteral("DATA DE PUBLICAÇÃO DA LICITAÇÃO NÃO PODE SER VAZIO");
inline QString resolverPublicacoes(const QString& proclic)
{
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES - PUBLICAÇÕES (LICITAÇÃO N.º ") + proclic +
           QStringLiteral(")");
}
inline QString resolverLicitacao(const QString& proclic)
{
    return QStringLiteral("MÓDULO COMPRAS - CADASTRO DE LICITAÇÕES (LICITAÇÃO N.º ") + proclic + QStringLiteral(")");
}
}   // namespace msgJuridico

// The check of an item's unit of measure (items of bidding, waivers and adhesions).
Verificacao verificacaoUnidadeMedida();
