/*
 * Implements the chart-of-accounts rules object over two databases: the chart database (getData),
 * which holds per-state rule tables, and the suite's yearly database (getDataTAVO). The
 * constructor reads the installation flags and decides whose rules govern revenue, expense and the
 * chart (F_UF_RECEITA, F_UF_DESPESA, F_UF_PLANO), either the installation's own state or SP. Later
 * lookups query under those states but format codes with the installation's own state. Per-state
 * code lengths and sub-item suffixes come from two arrays that follow the order of UFStrings, and
 * the national nature table is loaded once and kept both as a key set and as a dataset for prefix
 * searches.
 */
#include "pcasp/PCASP.h"

#include "comum/Funcoes.h"
#include "pcasp/CamposContaCorrente.h"

#include <QDate>
#include <array>

// ---------------------------------------------------------------- states

const QStringList& UFStrings()
{
    // The order is alphabetical and must match the rows of TPCASPCodre and
    // TPCASPSubdesdobroDespesa, which are indexed through StringToUF.
    static const QStringList l = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO"),
    };
    return l;
}

int StringToUF(const QString& uf)
{
    // The code is trimmed and uppercased before the search; an unknown code gives -1, which
    // comprimentoCodre and subdesdobroPadrao replace with defaults.
    return int(UFStrings().indexOf(uf.trimmed().toUpper()));
}

namespace {

// Revenue-code lengths: before 2018, 2018, 2019 on; in the order of TPCASPUF.
constexpr std::array<std::array<int, 3>, kQuantidadeUF> TPCASPCodre = {{
    {8, 10, 10},    // AC
    {16, 14, 14},   // AL
    {8, 8, 8},      // AM
    {8, 8, 8},      // AP
    {8, 12, 12},    // BA
    {8, 10, 10},    // CE
    {8, 8, 8},      // DF
    {8, 8, 8},      // ES
    {8, 8, 8},      // GO
    {8, 8, 8},      // MA
    {8, 8, 8},      // MG
    {8, 8, 8},      // MS
    {10, 14, 14},   // MT
    {10, 10, 10},   // PA
    {8, 8, 8},      // PB
    {8, 8, 8},      // PE
    {8, 8, 8},      // PI
    {12, 14, 14},   // PR
    {8, 8, 8},      // RJ
    {8, 10, 10},    // RN
    {14, 14, 14},   // RO
    {8, 8, 8},      // RR
    {14, 14, 14},   // RS
    {8, 8, 8},      // SC
    {8, 8, 8},      // SE
    {8, 8, 10},     // SP
    {16, 16, 16},   // TO
}};

// Default expense sub-item suffix, in the order of TPCASPUF.
const std::array<const char*, kQuantidadeUF> TPCASPSubdesdobroDespesa = {
    "00",         // AC
    "00000000",   // AL
    "00",         // AM
    "00",         // AP
    "00",         // BA
    "00",         // CE
    "00",         // DF
    "00",         // ES
    "00",         // GO
    "00",         // MA
    "00",         // MG
    "00",         // MS
    "0000",       // MT
    "0000",       // PA
    "00",         // PB
    "00",         // PE
    "00",         // PI
    "0000",       // PR
    "00",         // RJ
    "00",         // RN
    "000000",     // RO
    "00",         // RR
    "000000",     // RS
    "00",         // SC
    "00",         // SE
    "00",         // SP
    "00000000",   // TO
};

int periodo(int exercicio)
{
    // Gives the column of TPCASPCodre: 2017 gives 0, 2018 gives 1, and 2019 or any later year
    // gives 2.
    return exercicio < 2018 ? 0 : exercicio == 2018 ? 1 : 2;
}

QString primeiraColuna(const ClientDataSet& ds)
{
    // An empty result or a result without columns gives an empty string, which callers then
    // compare like any other value.
    if (ds.isEmpty() || ds.campos().isEmpty())
        return {};
    return ds.texto(ds.campos().first());
}

bool umDe(const QString& uf, std::initializer_list<const char*> ufs)
{
    for (const char* u : ufs)
        if (uf == QLatin1String(u))
            return true;
    return false;
}

// A stored filter column with its "/*CONTA*/" placeholder replaced by the account column.
QString filtroDaConta(const ClientDataSet& ds, const char* coluna)
{
    // BALCO is the account column of the queries that use these stored filters.
    return ds.texto(QString::fromLatin1(coluna)).replace(QStringLiteral("/*CONTA*/"), QStringLiteral("BALCO"));
}

// The CNPJ of the one Minas Gerais installation whose fund source is read from the fund group
// and code up to 2017. Not known to this program: no installation matches it.
const QString kCnpjFonteGrupoMG;

}   // namespace

int comprimentoCodre(const QString& uf, int exercicio)
{
    const int i = StringToUF(uf);
    // Example: BA in 2019 is index 4 and period 2, so the length is 12; an unknown state gives 8
    // whatever the year.
    return i < 0 ? 8 : TPCASPCodre[size_t(i)][size_t(periodo(exercicio))];
}

QString subdesdobroPadrao(const QString& uf)
{
    const int i = StringToUF(uf);
    // An unknown state gives "00"; RO gives "000000".
    return QString::fromLatin1(i < 0 ? "00" : TPCASPSubdesdobroDespesa[size_t(i)]);
}

// ---------------------------------------------------------------- TCatec, TCodre

TCatec::TCatec(const QString& natureza)
{
    // Parts after the fifth are joined into Subdesdobro without dots, so "3.3.90.30.01.05.02"
    // gives Subdesdobro "0502". A nature with fewer parts leaves the later fields empty.
    const QStringList p = natureza.split(QLatin1Char('.'));
    QString* partes[] = {&Categoria, &Grupo, &Modalidade, &Elemento, &Desdobro};
    for (int i = 0; i < p.size(); ++i) {
        if (i < 5)
            *partes[i] = p.at(i);
        else
            Subdesdobro += p.at(i);
    }
}

QString TCatec::ToString() const
{
    // Builds the dotted form: the first four parts are always written, while an empty sub-element
    // or sub-item is left out.
    QStringList p = {Categoria, Grupo, Modalidade, Elemento};
    if (!Desdobro.isEmpty())
        p << Desdobro;
    if (!Subdesdobro.isEmpty())
        p << Subdesdobro;
    return p.join(QLatin1Char('.'));
}

QString TCatec::ToString(const QString& uf, const QString&) const
{
    // Builds the digits-only form; with no sub-item the state's default suffix is appended, so
    // "3.3.90.30.01" in MT gives "339030010000".
    return Categoria + Grupo + Modalidade + Elemento + Desdobro +
           (Subdesdobro.isEmpty() ? subdesdobroPadrao(uf) : Subdesdobro);
}

QString TCodre::ToString(const QString& uf, const QString& exercicio) const
{
    // Dots are removed, then the code is cut to the state's length: "1112.01.00.00" in AM (8
    // digits) gives "11120100"; a shorter code is kept whole.
    return QString(Codre).remove(QLatin1Char('.')).left(comprimentoCodre(uf, exercicio.toInt()));
}

// ---------------------------------------------------------------- TPCASP

TPCASP::TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess)
    : FDataAccess(std::move(DataAccess)), FExercicio(Exercicio.trimmed()), FEstado(Estado.trimmed().toUpper())
{
    // Marks the PCASP start year as not yet read; GetEstadoUtilizaPcasp reads it on its first
    // call.
    FCunsultaUtilizaPcasp = true;
    FPCASPAtivo = primeiraColuna(FDataAccess->getDataTAVO(QStringLiteral("select pcasp from cadcli"))).trimmed() ==
                  QLatin1String("S");
    if (FEstado == QLatin1String("MG")) {
        const QString cgc = primeiraColuna(FDataAccess->getDataTAVO(QStringLiteral("select cgc from cadcli")));
        // Up to 2017, an installation whose CNPJ digits equal kCnpjFonteGrupoMG reads the fund
        // source as group plus code; otherwise the source is built from parts of the fund code and
        // the link group.
        if (!kCnpjFonteGrupoMG.isEmpty() && OnlyDigit(cgc) == kCnpjFonteGrupoMG && ano() <= 2017)
            FFiltroFonte = QStringLiteral(" CONDIA_TCE.fongrupo || CONDIA_TCE.foncodigo ");
        else
            FFiltroFonte = QStringLiteral(
                " SUBSTRING(CONDIA_TCE.foncodigo from 2 for 1) ||  SUBSTRING(CONDIA_TCE.vingrupo from 2 for 2) ");
    }
    // Must run after FEstado and FExercicio are set, since it reads both.
    _getEstadoPadrao();
}

void TPCASP::_getEstadoPadrao()
{
    const ClientDataSet ds = FDataAccess->getData(
        QStringLiteral("select UTILIZA_RECEITA_PADRAO,UTILIZA_DESPESA_PADRAO,UTILIZA_PLANO_PADRAO from ESTADOS_PCASP "
                       "where uf = ?"),
        {FEstado});
    const auto flag = [&ds](const char* coluna) {
        // A missing ESTADOS_PCASP row reads as every flag off, so the state keeps its own rules.
        return !ds.isEmpty() && ds.texto(QString::fromLatin1(coluna)).trimmed() == QLatin1String("S");
    };
    // Before 2014, RR, PI and PB take SP rules for revenue and expense, and PE joins them for the
    // chart; otherwise the flags decide. Example: PE in 2013 keeps its own revenue and expense
    // state but uses the SP chart.
    const bool antes2014 = ano() < 2014;
    const bool padraoAntigo = antes2014 && umDe(FEstado, {"RR", "PI", "PB"});
    F_UF_RECEITA = padraoAntigo || flag("UTILIZA_RECEITA_PADRAO") ? QStringLiteral("SP") : FEstado;
    F_UF_DESPESA = padraoAntigo || flag("UTILIZA_DESPESA_PADRAO") ? QStringLiteral("SP") : FEstado;
    if ((antes2014 && umDe(FEstado, {"RR", "PI", "PB", "PE"})) || flag("UTILIZA_PLANO_PADRAO")) {
        F_UF_PLANO = QStringLiteral("SP");
        FUtilizaPlanoPadrao = true;
    } else {
        F_UF_PLANO = FEstado;
        FUtilizaPlanoPadrao = false;
    }
}

bool TPCASP::GetEstadoUtilizaPcasp()
{
    if (FCunsultaUtilizaPcasp) {
        // PA in 2014 with PCASP switched on in the client record counts as using PCASP without the
        // start year being read.
        if (FExercicio == QLatin1String("2014") && FEstado == QLatin1String("PA") && FPCASPAtivo) {
            FUtilizaPcasp = true;
        } else {
            const QString inicial = primeiraColuna(FDataAccess->getData(
                QStringLiteral("select exerc_inicial from ESTADOS_PCASP where uf = ?"), {FEstado}));
            // The start year is compared as text, which orders four-digit years as numbers: a
            // start year of 2015 with an exercise of 2014 gives false.
            FUtilizaPcasp = !(inicial.trimmed() > FExercicio);
        }
        // The answer is worked out once; later calls return the cached value.
        FCunsultaUtilizaPcasp = false;
    }
    return FUtilizaPcasp;
}

bool TPCASP::GetEstadoUtilizaSubdesdobro()
{
    // Holds only for these seven states, and only once PCASP is in use.
    return GetEstadoUtilizaPcasp() && umDe(FEstado, {"PR", "TO", "RO", "MT", "AL", "RS", "PA"});
}

bool TPCASP::GetNovoEmentarioReceita()
{
    // The new revenue classification applies from 2018, except in TO, where it starts in 2019.
    if (ano() < 2018)
        return false;
    return !(FEstado == QLatin1String("TO") && ano() == 2018);
}

int TPCASP::GetNivelReceita()
{
    // Example: BA in 2019 gives 10; SP in 2019 gives 9 through the SP revenue rule; TO in 2018
    // falls to the old table and gives 11.
    if (GetNovoEmentarioReceita()) {
        if (umDe(FEstado, {"RS", "MT", "TO", "RO", "PR", "AL"}))
            return 11;
        if (FEstado == QLatin1String("BA"))
            return 10;
        if (umDe(FEstado, {"AC", "CE", "PA", "RN"}) || (F_UF_RECEITA == QLatin1String("SP") && ano() > 2018))
            return 9;
        return 8;
    }
    if (umDe(FEstado, {"TO", "AL"}))
        return 11;
    if (umDe(FEstado, {"RO", "RS"}))
        return 10;
    if (FEstado == QLatin1String("PR"))
        return 9;
    if (umDe(FEstado, {"MT", "PA", "AC"}))
        return 8;
    return 7;
}

QString TPCASP::GetMascaraReceita()
{
    // Picks the mask for the level: under the new classification the third and fourth groups have
    // one digit and level 8 or below takes the shortest mask, while the old one goes down to level
    // 7.
    const int nivel = GetNivelReceita();
    if (GetNovoEmentarioReceita()) {
        switch (nivel) {
        case 11: return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00\\.00;1;_");
        case 10: return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00\\.00;1;_");
        case 9: return QStringLiteral("0000\\.00\\.0\\.0\\.00\\.00;1;_");
        default: return QStringLiteral("0000\\.00\\.0\\.0\\.00;1;_");
        }
    }
    switch (nivel) {
    case 11: return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 10: return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00\\.00;1;_");
    case 9: return QStringLiteral("0000\\.00\\.00\\.00\\.00\\.00;1;_");
    case 8: return QStringLiteral("0000\\.00\\.00\\.00\\.00;1;_");
    default: return QStringLiteral("0000\\.00\\.00\\.00;1;_");
    }
}

int TPCASP::GetSubdesdobroLength(const QString& uf)
{
    // This is the length of the state's default suffix: 6 for RO, 2 for an unknown state.
    return int(subdesdobroPadrao(uf).size());
}

std::shared_ptr<IPCASPDespesaResult> TPCASP::GetFiltroDespesa(const QString& natureza)
{
    auto r = std::make_shared<TPCASPDespesaResult>();
    const TCatec catec(natureza);
    // The nature is formatted with the installation's state but looked up under F_UF_DESPESA, so a
    // state on SP rules still uses its own suffix length.
    ClientDataSet ds =
        FDataAccess->getData(QStringLiteral("select * from TABCATEC where CATEC = ? and uf = ? and ano = ? "),
                             {catec.ToString(FEstado, FExercicio), F_UF_DESPESA, FExercicio});
    // Only RS falls back to its own sub-item table in the yearly database, queried with the nature
    // as given.
    if (ds.isEmpty() && FEstado == QLatin1String("RS"))
        ds = FDataAccess->getDataTAVO(
            QStringLiteral("select * from tabcatec_sub where catecsub = ? and valido = 'S' and importado = 'N' "),
            {natureza});
    // With no row, the result comes back with none of its fields set.
    if (ds.isEmpty())
        return r;
    r->SetFiltroDebito(filtroDaConta(ds, "EMPENHO_DEBITO"));
    r->SetFiltroCredito(filtroDaConta(ds, "EMPENHO_CREDITO"));
    r->SetContaDebito(ds.texto(QStringLiteral("CONTA_VARIACAO")));
    r->SetContaCredito(ds.texto(QStringLiteral("CONTA_COMPETEN")));
    return r;
}

std::shared_ptr<IPCASPReceitaResult> TPCASP::GetFiltroReceita(const QString& codre)
{
    auto r = std::make_shared<TPCASPReceitaResult>();
    const TCodre c(codre);
    // As for expense, the code length comes from the installation's state and the rows from
    // F_UF_RECEITA.
    const ClientDataSet ds =
        FDataAccess->getData(QStringLiteral("select * from tabreceita where codre = ? and uf = ? and ano = ? "),
                             {c.ToString(FEstado, FExercicio), F_UF_RECEITA, FExercicio.toInt()});
    if (ds.isEmpty())
        return r;
    r->SetFiltroBALCO_PATRIM_V(filtroDaConta(ds, "FILTRO_VARIACAO"));
    r->SetFiltroBALCO_PATRIM_C(filtroDaConta(ds, "FILTRO_COMPETEN"));
    r->SetContaBALCO_PATRIM_V(ds.texto(QStringLiteral("CONTA_VARIACAO")));
    r->SetContaBALCO_PATRIM_C(ds.texto(QStringLiteral("CONTA_COMPETEN")));
    return r;
}

QString TPCASP::GetPlanoRP_Virada(const QString& conta)
{
    // Reads the previous year's rows of event '8.13-22' for accounts starting with 2, in group
    // order, under the chart state.
    ClientDataSet ds = FDataAccess->getData(
        QStringLiteral("select GRUPO,CONTA,D_C from GRUPO where EVENTO='8.13-22' AND CONTA LIKE '2%' AND ANO=? "
                       "AND UF = ? ORDER BY GRUPO"),
        {QString::number(ano() - 1), F_UF_PLANO});
    for (ds.first(); !ds.eof(); ds.next()) {
        if (ds.texto(QStringLiteral("CONTA")).trimmed() != conta.trimmed())
            continue;
        // Only the first row with the account counts: if it is not a debit the answer is empty;
        // otherwise the account of the next row in group order is returned, or empty when the
        // debit row is the last one.
        if (ds.texto(QStringLiteral("D_C")).trimmed() != QLatin1String("D"))
            return {};
        ds.next();
        return ds.eof() ? QString() : ds.texto(QStringLiteral("CONTA"));
    }
    return {};
}

QVariant TPCASP::GetCampos_ContaCorrente(int tipo, const QString& opcao)
{
    return camposContaCorrente(F_UF_PLANO, tipo, opcao);
}

QVariant TPCASP::GetCampos_Matriz(int, const QString&)
{
    // The balance-matrix fragments belong to other modules of the suite; this program has none.
    return {};
}

QVariant TPCASP::GetArqAux(const QString& nomeArquivo)
{
    // The file name is matched in upper case, and the dados column is returned as stored.
    const ClientDataSet ds = FDataAccess->getData(QStringLiteral("select codigo,dados from arq_aux where nomearq = ?"),
                                                  {nomeArquivo.toUpper()});
    if (ds.isEmpty())
        return {};
    return ds.valor(QStringLiteral("dados"));
}

QString TPCASP::GetFonteOrdinario(const QString& alias)
{
    struct Cauda {
        const char* ufs;
        const char* cauda;
    };
    static const Cauda caudas[] = {
        {"AM", ".FONCODIGO AS INTEGER) IN (010) ) "},      {"BA", ".FONCODIGO AS INTEGER) IN (0,01) ) "},
        {"CE", ".FONCODIGO AS INTEGER) IN (1) ) "},        {"MT MS", ".FONCODIGO AS INTEGER) IN (0,1) ) "},
        {"PA", ".FONGRUPO AS INTEGER) IN (1,3) ) "},       {"PI RR", ".FONGRUPO AS INTEGER) IN (1,901) ) "},
        {"SP", ".FONGRUPO AS INTEGER) IN (1,4,91,94) ) "}, {"RS", ".FONCODIGO AS INTEGER) IN (0001,0020) ) "},
        {"MG", ".VINGRUPO AS INTEGER) IN (000,001) ) "},   {"AP MA RO", ".FONCODIGO AS INTEGER) IN (00,01) ) "},
        {"RN", ".FONCODIGO AS INTEGER) IN (00,000) ) "},   {"PB", ".FONCODIGO AS INTEGER) IN (00,001,111) ) "},
        {"RJ", ".FONCODIGO AS INTEGER) IN (0,00,11) ) "},  {"TO", ".FONCODIGO AS INTEGER) IN (00) ) "},
    };
    // GO builds a two-part condition on the fund code and the link group; every other state takes
    // its tail from the table.
    if (FEstado == QLatin1String("GO"))
        return QStringLiteral(" ((CAST(") + alias + QStringLiteral(".FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR ") +
               QStringLiteral(" (CAST(") + alias + QStringLiteral(".FONCODIGO AS INTEGER) IN (90,91,92,93) AND ") +
               alias + QStringLiteral(".VINGRUPO IN ('024','028','032'))) ");
    // States are listed space-separated per tail, so "MT MS" share one. Example: alias CONDIA_TCE
    // in CE gives " ( CAST(CONDIA_TCE.FONCODIGO AS INTEGER) IN (1) ) ". A state not listed, such
    // as SC, gets an empty string.
    for (const Cauda& c : caudas)
        if (QString::fromLatin1(c.ufs).split(QLatin1Char(' ')).contains(FEstado))
            return QStringLiteral(" ( CAST(") + alias + QString::fromLatin1(c.cauda);
    return {};
}

// ---- the national expense-nature table

void TPCASP::carregarNMSC()
{
    // Loads once per object for the exercise year; uf 'ZZ' selects the national rows.
    if (_nmscCarregado)
        return;
    _CdsNMSC = FDataAccess->getData(
        QStringLiteral("select categoria c, grupo g, modalidade m, elemento e, desdobro d, tipo from tabcatec "
                       "where uf = 'ZZ' and ano = ? "),
        {FExercicio});
    for (_CdsNMSC.first(); !_CdsNMSC.eof(); _CdsNMSC.next()) {
        QString chave;
        // Each row's key is category;group;modality;element;sub-element;type; with every value
        // trimmed, for example "3;3;90;30;01;A;".
        for (const char* c : {"C", "G", "M", "E", "D", "TIPO"})
            chave += _CdsNMSC.texto(QString::fromLatin1(c)).trimmed() + QLatin1Char(';');
        _chavesNMSC.insert(chave);
    }
    _nmscCarregado = true;
}

namespace {

// The nature without "." cut into category, group, modality, element and sub-element.
QStringList partesNatureza(const QString& natureza)
{
    const QString n = QString(natureza).remove(QLatin1Char('.'));
    // Cuts the dotless nature by position: "3.3.90.30.01" gives 3, 3, 90, 30 and 01; a shorter
    // nature yields empty trailing parts.
    return {n.mid(0, 1), n.mid(1, 1), n.mid(2, 2), n.mid(4, 2), n.mid(6, 2)};
}

}   // namespace

bool TPCASP::ValidaNaturezaMSC(const QString& natureza, bool analitica)
{
    carregarNMSC();
    const QString base = partesNatureza(natureza).join(QLatin1Char(';')) + QLatin1Char(';');
    // Analytical natures must exist with type A; otherwise type S or type A is accepted.
    if (analitica)
        return _chavesNMSC.contains(base + QStringLiteral("A;"));
    return _chavesNMSC.contains(base + QStringLiteral("S;")) || _chavesNMSC.contains(base + QStringLiteral("A;"));
}

QString TPCASP::FiltroNaturezaMSC(const QString& natureza)
{
    carregarNMSC();
    QStringList p = partesNatureza(natureza);
    if (FEstado == QLatin1String("GO")) {
        const QString prefixo = p[0] + p[1] + p[2] + p[3];
        if (umDe(prefixo, {"339094", "339001", "339003"}))
            p[1] = QStringLiteral("1");
        else if (prefixo == QLatin1String("319034"))
            p[1] = QStringLiteral("3");
    }
    const char* colunas[] = {"C", "G", "M", "E"};
    // Category, group, modality and element; then fewer parts, down to the category alone.
    for (int n = 4; n >= 1; --n) {
        for (_CdsNMSC.first(); !_CdsNMSC.eof(); _CdsNMSC.next()) {
            bool igual = true;
            for (int i = 0; i < n && igual; ++i)
                igual = _CdsNMSC.texto(QString::fromLatin1(colunas[i])).trimmed() == p[i];
            if (igual)
                return QStringLiteral(" TABCATEC.CATEC LIKE '") + p.mid(0, n).join(QString()) + QStringLiteral("%' ");
        }
    }
    // Reached only when no row shares even the category; a category 7 nature then maps to the
    // 9.9.99.99.99 row if the table has one.
    if (p[0] == QLatin1String("7")) {
        for (_CdsNMSC.first(); !_CdsNMSC.eof(); _CdsNMSC.next()) {
            const auto t = [this](const char* c) { return _CdsNMSC.texto(QString::fromLatin1(c)).trimmed(); };
            if (t("C") == QLatin1String("9") && t("G") == QLatin1String("9") && t("M") == QLatin1String("99") &&
                t("E") == QLatin1String("99") && t("D") == QLatin1String("99"))
                return QStringLiteral(" TABCATEC.CATEC LIKE '99999999%' ");
        }
    }
    // This fixed pattern is returned when nothing has matched.
    return QStringLiteral(" TABCATEC.CATEC LIKE '-1%' ");
}

QString TPCASP::GetFiltrosPadraoDespesa(const QString&, const QString&, TypeFiltrosPadrao, QStringList*)
{
    // The standard expense groupings serve the suite's education and health reports, not the
    // remittance files: this program carries none of their filters.
    return {};
}

bool TPCASP::GetObrigaMovimentoDiario(TypeMeses mes, const QString& entidade)
{
    // Only the entity's digits are used; with none, every company counts.
    const QString codigo = OnlyDigit(entidade);
    // Months 13 and 14 never require a daily ledger.
    if (mes == TypeMeses::Tp13 || mes == TypeMeses::Tp14)
        return false;
    QVariantList p;
    // For the opening, one active company that opens the ledger (flag S, empty or null) and was
    // activated by 1 January, or has no activation date, is enough; when an entity is given, only
    // that company counts.
    if (mes == TypeMeses::TpAbertura) {
        QString sql = QStringLiteral("select first 1 1 from tabempresa where coalesce(abre_diario, 'S') in ('S', '') "
                                     "and coalesce(ativa, 'S') = 'S' and (dtativacao is null or dtativacao <= ?) ");
        p << QDate(ano(), 1, 1);
        if (!codigo.isEmpty()) {
            sql += QStringLiteral("and empresa = ? ");
            p << codigo.toLongLong();
        }
        return !FDataAccess->getDataTAVO(sql, p).isEmpty();
    }
    // The month number is the distance of mes from TpAbertura in TypeMeses.
    const int m = int(mes) - int(TypeMeses::TpAbertura);
    // %1 appears twice, and arg fills both places with the date column.
    const QString periodo = QStringLiteral("extract(month from %1) = ? and extract(year from %1) = ? ");
    struct Consulta {
        QString sql;
        QString colunaEmpresa;
    };
    const Consulta consultas[] = {
        {QStringLiteral("select first 1 1 from ordcai a inner join descon_detalhe d on d.id = a.detalhe "
                        "inner join descon c on c.conta = a.conta where ") +
             periodo.arg(QStringLiteral("a.dtlan")),
         QStringLiteral("a.empresa")},
        {QStringLiteral(
             "select first 1 1 from despes a inner join desdis b on b.ficha = a.ficha where b.extra = 'N' and ") +
             periodo.arg(QStringLiteral("a.datae")),
         QStringLiteral("b.empresa")},
        {QStringLiteral("select first 1 1 from desald a inner join desdis b on b.ficha = a.ficha where ") +
             periodo.arg(QStringLiteral("a.dtlan")),
         QStringLiteral("b.empresa")},
        {QStringLiteral("select first 1 1 from recalp a inner join recdis b on b.ficha = a.ficha where ") +
             periodo.arg(QStringLiteral("a.dtlan")),
         QStringLiteral("b.empresa")},
    };
    // Checks cash entries, commitments on non-extra fichas, desald rows and recalp rows for the
    // month and year, each filtered by its own company column when an entity is given; the first
    // query that returns a row answers true.
    for (const Consulta& c : consultas) {
        QString sql = c.sql;
        QVariantList q = {m, ano()};
        if (!codigo.isEmpty()) {
            sql += QStringLiteral("and ") + c.colunaEmpresa + QStringLiteral(" = ? ");
            q << codigo.toLongLong();
        }
        if (!FDataAccess->getDataTAVO(sql, q).isEmpty())
            return true;
    }
    return false;
}
