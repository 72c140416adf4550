#pragma once
// Contracts: CONTRATO (contracts and amendments of the month), CONTRATOEMPENHO (commitments
// issued against contracts) and PUBLICACAO (publications of the bidding processes).

#include "filekinds/Comum.h"

QString sqlCONTRATO(const VisaoExecucao& ex);
QString sqlCONTRATOEMPENHO(const VisaoExecucao& ex);
QString sqlPUBLICACAO(const VisaoExecucao& ex);

const Layout& layoutCONTRATO();
const Layout& layoutCONTRATOEMPENHO();
const Layout& layoutPUBLICACAO();

// The checks of their rows: a contract's and an amendment's.
void regrasCONTRATO(RegrasLinha& r);

// The kinds of this group: one record each.
const Kinds& kindsContratos();

namespace msgContratos {
inline const QString unidadeVazia =
    QStringLiteral("UNIDADE ORÇAMENTÁRIA DO CONTRATO NÃO PODE SER VAZIO. INFORME A UNIDADE PADRÃO PARA A ENTIDADE.");
inline const QString resolverUnidade = QStringLiteral("MÓDULO TCE AM - MENU CONFIGURAÇÕES > BOTÃO ENTIDADES");
inline QString resolverContrato(const QString& contrato)
{
    return QStringLiteral("MÓDULO CONTAS - MENU CADASTROS AUXILIARES > CONTRATOS - (CONTRATO N.º ") + contrato +
           QStringLiteral(")");
}
// The unit came from the contract's first allocation, which has none: the entity's default
// unit is not what to correct, the allocation is.
inline QString resolverUnidadeDotacao(const QString& contrato, const QString& ficha)
{
    return resolverContrato(contrato) + QStringLiteral(" - DOTAÇÃO") +
           (ficha.trimmed().isEmpty() ? QString() : QStringLiteral(" (FICHA ") + ficha.trimmed() + QLatin1Char(')')) +
           QStringLiteral(": INFORME A UNIDADE ORÇAMENTÁRIA DA DOTAÇÃO DO CONTRATO");
}
inline const QString dataAssinaturaVazia = QStringLiteral("DATA DE ASSINATURA DO CONTRATO NÃO PODE SER VAZIO");
inline const QString objetivoVazio = QStringLiteral("OBJETIVO DO CONTRATO NÃO PODE SER VAZIO");
inline const QString encerramentoVazio = QStringLiteral("DATA DO ENCERRAMENTO DO CONTRATO NÃO PODE SER VAZIO");
inline QString dataAditivoVazia(const QString& termo)
{
    return QStringLiteral("DATA DE ASSINATURA DO ADITIVO ") + termo + QStringLiteral(" NÃO PODE SER VAZIO");
}
inline QString descricaoAditivoVazia(const QString& termo)
{
    return QStringLiteral("DESCRIÇÃO DO ADITIVO ") + termo + QStringLiteral(" NÃO PODE SER VAZIO");
}
inline QString encerramentoAditivoVazio(const QString& termo)
{
    return QStringLiteral("DATA DO ENCERRAMENTO DO ADITIVO ") + termo + QStringLiteral(" NÃO PODE SER VAZIO");
}
// The sequence of an amendment has two digits in the court's layout.
inline QString sequenciaAditivoNaoCabe(const QString& sequencia, const QString& termo)
{
    return QStringLiteral("SEQUÊNCIA ") + sequencia.trimmed() + QStringLiteral(" DO ADITIVO ") + termo +
           QStringLiteral(" NÃO CABE NO CAMPO DE 2 POSIÇÕES; O ARQUIVO TERIA OUTRO VALOR.");
}
inline const QString processoVazio = QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO");
inline QString resolverProcesso(const QString& contrato)
{
    return QStringLiteral("INFORMAR EM MÓDULO CONTAS >> CADASTROS AUXILIARES >> CONTRATOS. CONTRATO NRO: ") + contrato;
}
}   // namespace msgContratos
