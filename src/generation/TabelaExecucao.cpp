#include "generation/TabelaExecucao.h"

#include "comum/Funcoes.h"

const std::vector<PosicaoExecucao>& tabelaExecucao()
{
    using G = Grupo;
    using C = Condicao;
    static const std::vector<PosicaoExecucao> t = {
        {1, QStringLiteral("ACAOGOVERNO.REM"), G::Orcamento, C::Sempre},
        {2, QStringLiteral("PROGRAMATRABALHO.REM"), G::Orcamento, C::Sempre},
        {3, QStringLiteral("DOTACAO.REM"), G::Orcamento, C::Sempre},
        {4, QStringLiteral("MOVDOTMENSAL.REM"), G::Orcamento, C::Sempre},
        {5, QStringLiteral("PREVISAORECEITA.REM"), G::Orcamento, C::Sempre},
        {6, QStringLiteral("MOVCONDETALHE.REM"), G::Contabil, C::Desde2016},
        {6, QStringLiteral("CONTAS.REM"), G::Contabil, C::Ate2015},
        {7, QStringLiteral("MOVCONINICIAL.REM"), G::Contabil, C::Sempre},
        {8, QStringLiteral("MOVCONMENSAL.REM"), G::Contabil, C::Sempre},
        {9, QStringLiteral("MOVCONFINAL.REM"), G::Contabil, C::Sempre},
        {10, QStringLiteral("EMPENHO.REM"), G::Execucao, C::Sempre},
        {11, QStringLiteral("ESTORNOEMPENHO.REM"), G::Execucao, C::Sempre},
        {12, QStringLiteral("REFORCOEMPENHO.REM"), G::Execucao, C::Sempre},
        {13, QStringLiteral("LIQUIDACAO.REM"), G::Execucao, C::Sempre},
        {14, QStringLiteral("ANULACAOLIQUIDACAO.REM"), G::Execucao, C::Sempre},
        {15, QStringLiteral("NOTAFISCAL.REM"), G::Execucao, C::Sempre},
        {16, QStringLiteral("CANCELAMENTONOTAFISCAL.REM"), G::Execucao, C::Sempre},
        {17, QStringLiteral("LIQUIDACAONOTAFISCAL.REM"), G::Execucao, C::Sempre},
        {18, QStringLiteral("PAGAMENTOMENSAL.REM"), G::Execucao, C::Sempre},
        {19, QStringLiteral("ANULACAOPAGAMENTOMENSAL.REM"), G::Execucao, C::Sempre},
        {20, QStringLiteral("RETENCAOEMPENHO.REM"), G::Execucao, C::Sempre},
        {21, QStringLiteral("EMPENHOUNIDADE.REM"), G::Execucao, C::Desde2019},
        {22, QStringLiteral("PAGAMENTORETENCAOEMPENHO.REM"), G::Execucao, C::Apenas2014},
        {23, QStringLiteral("RECEITALANCADA.REM"), G::Execucao, C::Sempre},
        {24, QStringLiteral("CONTRATO.REM"), G::Juridico, C::Sempre},
        {25, QStringLiteral("ITEMADESAOATA.REM"), G::Juridico, C::Sempre},
        {26, QStringLiteral("ADESAOATALICITACAO.REM"), G::Juridico, C::Sempre},
        {27, QStringLiteral("LICITACAO.REM"), G::Juridico, C::Sempre},
        {28, QStringLiteral("ITEMLICITACAO.REM"), G::Juridico, C::Sempre},
        {29, QStringLiteral("LICITACAOHISTORICO.REM"), G::Juridico, C::Sempre},
        {30, QStringLiteral("COTACAO.REM"), G::Juridico, C::Sempre},
        {31, QStringLiteral("LICITACAODISPENSA.REM"), G::Juridico, C::Sempre},
        {32, QStringLiteral("ITEMLICITACAODISPENSA.REM"), G::Juridico, C::Sempre},
        {33, QStringLiteral("CERTIDAOLICITACAO.REM"), G::Juridico, C::Sempre},
        {34, QStringLiteral("CERTIDAODISPENSA.REM"), G::Juridico, C::Sempre},
        {35, QStringLiteral("PARTICIPANTELICITACAO.REM"), G::Juridico, C::Sempre},
        {36, QStringLiteral("CONTRATOEMPENHO.REM"), G::Juridico, C::Sempre},
        {37, QStringLiteral("PUBLICACAO.REM"), G::Juridico, C::Sempre},
        {38, QStringLiteral("ADESAOATAEMPENHO.REM"), G::Juridico, C::Sempre},
        {39, QStringLiteral("LICITACAOEMPENHO.REM"), G::Juridico, C::Sempre},
        {40, QStringLiteral("DISPENSAEMPENHO.REM"), G::Juridico, C::Sempre},
        {41, QStringLiteral("TRANSFERENCIAVOLUNTARIA.REM"), G::Juridico, C::Sempre},
        {42, QStringLiteral("CONVENENTETV.REM"), G::Juridico, C::Sempre},
        {43, QStringLiteral("CERTIDAOTV.REM"), G::Juridico, C::Sempre},
        {44, QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO.REM"), G::Juridico, C::Sempre},
        {45, QStringLiteral("OBRA.REM"), G::Obras, C::Sempre},
        {46, QStringLiteral("OBRAMEDICAO.REM"), G::Obras, C::Sempre},
        {47, QStringLiteral("OBRALOCALIZACAO.REM"), G::Obras, C::Sempre},
        {48, QStringLiteral("UNIDADE.REM"), G::Obras, C::Desde2019},
    };
    return t;
}

const std::vector<DefinicaoGrupo>& gruposExecucao()
{
    static const std::vector<DefinicaoGrupo> g = {
        {Grupo::Orcamento,
         QStringLiteral("ORÇAMENTO"),
         QStringLiteral("ORÇAMENTO"),
         Controle::CkOrcam,
         Controle::CheckOrcamento,
         {QStringLiteral("ACAOGOVERNO"), QStringLiteral("PROGRAMATRABALHO"), QStringLiteral("DOTACAO"),
          QStringLiteral("MOVDOTMENSAL"), QStringLiteral("PREVISAORECEITA")}},
        {Grupo::Contabil,
         QStringLiteral("CONTÁBIL"),
         QStringLiteral("CONTÁBEIS"),
         Controle::CkContab,
         Controle::CheckContabil,
         {QStringLiteral("CONTAS"), QStringLiteral("MOVCONINICIAL"), QStringLiteral("MOVCONMENSAL"),
          QStringLiteral("MOVCONFINAL"), QStringLiteral("MOVCONDETALHE")}},
        {Grupo::Execucao,
         QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"),
         QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA"),
         Controle::CkExecucao,
         Controle::CheckExecucao,
         {QStringLiteral("EMPENHO"), QStringLiteral("ESTORNOEMPENHO"), QStringLiteral("REFORCOEMPENHO"),
          QStringLiteral("LIQUIDACAO"), QStringLiteral("ANULACAOLIQUIDACAO"), QStringLiteral("PAGAMENTOMENSAL"),
          QStringLiteral("ANULACAOPAGAMENTOMENSAL"), QStringLiteral("RETENCAOEMPENHO"),
          QStringLiteral("PAGAMENTORETENCAOEMPENHO (Vetado)"), QStringLiteral("RECEITALANCADA"),
          QStringLiteral("NOTAFISCAL"), QStringLiteral("CANCELAMENTONOTAFISCAL"),
          QStringLiteral("LIQUIDACAONOTAFISCAL"), QStringLiteral("EMPENHOUNIDADE")}},
        {Grupo::Juridico,
         QStringLiteral("ATOS JURÍDICOS"),
         QStringLiteral("ATOS JURÍDICOS"),
         Controle::CkJurid,
         Controle::CheckJuridico,
         {QStringLiteral("CONTRATO"),
          QStringLiteral("ITEMADESAOATA"),
          QStringLiteral("ADESAOATAEMPENHO"),
          QStringLiteral("ADESAOATALICITACAO"),
          QStringLiteral("LICITACAO"),
          QStringLiteral("LICITACAOHISTORICO"),
          QStringLiteral("LICITACAOEMPENHO"),
          QStringLiteral("DISPENSAEMPENHO"),
          QStringLiteral("ITEMLICITACAO"),
          QStringLiteral("COTACAO"),
          QStringLiteral("LICITACAODISPENSA"),
          QStringLiteral("ITEMLICITACAODISPENSA"),
          QStringLiteral("CERTIDAOLICITACAO"),
          QStringLiteral("CERTIDAODISPENSA"),
          QStringLiteral("PARTICIPANTELICITACAO"),
          QStringLiteral("CONTRATOEMPENHO"),
          QStringLiteral("CONVENIOEMPENHO (Vetado)"),
          QStringLiteral("PUBLICACAO"),
          QStringLiteral("TRANSFERENCIAVOLUNTARIA"),
          QStringLiteral("CONVENENTETV"),
          QStringLiteral("CERTIDAOTV"),
          QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO")}},
        {Grupo::Obras,
         QStringLiteral("OBRAS"),
         QStringLiteral("OBRAS"),
         Controle::ckObras,
         Controle::checkObras,
         {QStringLiteral("OBRA"), QStringLiteral("OBRALOCALIZACAO"), QStringLiteral("OBRAMEDICAO"),
          QStringLiteral("UNIDADE")}},
    };
    return g;
}

const DefinicaoGrupo& definicaoGrupo(Grupo grupo)
{
    for (const DefinicaoGrupo& d : gruposExecucao())
        if (d.grupo == grupo)
            return d;
    return gruposExecucao().front();
}

QString nomeGrupo(Grupo g)
{
    switch (g) {
    case Grupo::Orcamento: return QStringLiteral("ORCAMENTO");
    case Grupo::Contabil: return QStringLiteral("CONTABIL");
    case Grupo::Execucao: return QStringLiteral("EXECUCAO");
    case Grupo::Juridico: return QStringLiteral("JURIDICO");
    case Grupo::Obras: return QStringLiteral("OBRAS");
    }
    return {};
}

namespace {

// Upper case without accents: "Orçamento" -> "ORCAMENTO".
QString semAcentos(const QString& s)
{
    QString r;
    for (const QChar c : s.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.simplified().toUpper();
}

}   // namespace

std::optional<Grupo> grupoPorNome(const QString& nome)
{
    const QString n = semAcentos(nome);
    for (const DefinicaoGrupo& d : gruposExecucao())
        if (n == nomeGrupo(d.grupo) || n == semAcentos(d.caption))
            return d.grupo;
    return std::nullopt;
}

bool kindVetado(const QString& kind)
{
    const QString vetado = kind.toUpper() + QStringLiteral(" (Vetado)");
    for (const DefinicaoGrupo& d : gruposExecucao())
        if (d.entradas.contains(vetado))
            return true;
    return false;
}

bool entradaOferecida(const QString& entrada, int exercicio)
{
    // a vetoed entry can never be ticked: it is not offered
    if (entrada.endsWith(QLatin1String("(Vetado)")))
        return false;
    const QString kind = entrada.section(QLatin1Char(' '), 0, 0).toUpper();
    for (const PosicaoExecucao& p : tabelaExecucao())
        if (p.kind() == kind)
            return condicaoAtende(p.condicao, exercicio);
    return false;
}

std::vector<const DefinicaoGrupo*> gruposEscolha()
{
    return {&definicaoGrupo(Grupo::Contabil), &definicaoGrupo(Grupo::Orcamento), &definicaoGrupo(Grupo::Execucao),
            &definicaoGrupo(Grupo::Juridico), &definicaoGrupo(Grupo::Obras)};
}

bool condicaoAtende(Condicao c, int exercicio)
{
    switch (c) {
    case Condicao::Sempre: return true;
    case Condicao::Ate2015: return exercicio <= 2015;
    case Condicao::Desde2016: return exercicio >= 2016;
    case Condicao::Desde2019: return exercicio >= 2019;
    case Condicao::Apenas2014: return exercicio == 2014;
    }
    return false;
}

const QStringList& mesesReferencia()
{
    static const QStringList m = {
        QStringLiteral("01 - Janeiro "), QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março "),
        QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio "),     QStringLiteral("06 - Junho"),
        QStringLiteral("07 - Julho "),   QStringLiteral("08 -  Agosto"),   QStringLiteral("09 - Setembro "),
        QStringLiteral("10 - Outubro "), QStringLiteral("11 - Novembro "), QStringLiteral("12 - Dezembro"),
    };
    return m;
}

namespace {
const QStringList& sufixosEntrada()
{
    static const QStringList s = {QStringLiteral(" (Novo 2014)"), QStringLiteral(" (Folha Pagto.)"),
                                  QStringLiteral(" (Vetado)")};
    return s;
}
}   // namespace

QString kindDaEntrada(const QString& entrada)
{
    for (const QString& sufixo : sufixosEntrada())
        if (entrada.endsWith(sufixo, Qt::CaseInsensitive))
            return entrada.left(entrada.size() - sufixo.size());
    return entrada;
}

bool entradaSelecionavel(const QString& entrada)
{
    const QString item = UpperAscii(entrada);
    return item.right(8) != QLatin1String("(VETADO)") && item.right(14) != QLatin1String("(FOLHA PAGTO.)");
}

QStringList entradasEscolha(int exercicio, const QList<Grupo>& grupos)
{
    QStringList r;
    for (const DefinicaoGrupo* g : gruposEscolha()) {
        if (!grupos.contains(g->grupo))
            continue;
        for (const QString& item : g->entradas)
            if (entradaOferecida(item, exercicio))
                r << item;
    }
    return r;
}
