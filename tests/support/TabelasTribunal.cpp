/*
 * Holds the court's layout data in one static map from upper-case kind name to field starts, line
 * length, fiscal years and veto flag, and answers two questions from it: a kind's line length, and
 * which kinds a given fiscal year receives. The map is built on the first call to tabelasTribunal
 * and shared by both helpers. It is ordered by name, so the kind lists come out in that order.
 */
#include "TabelasTribunal.h"

// A function-local static, so it is initialized once, on the first call, with thread-safe
// initialization under C++11; callers get a reference to the one map.
const std::map<QString, TabelaTribunal>& tabelasTribunal()
{
    // Transcribed from the court's layout tables.
    static const std::map<QString, TabelaTribunal> t = {
        {QStringLiteral("ACAOGOVERNO"), {{1, 7, 14, 114, 354, 355}, 358}},
        {QStringLiteral("PROGRAMATRABALHO"), {{1, 7, 11, 111, 366}, 369}},
        {QStringLiteral("DOTACAO"), {{1, 2, 3, 5, 7, 13, 23, 30, 33, 36, 52, 54, 55, 59, 93}, 96}},
        {QStringLiteral("MOVDOTMENSAL"),
         {{1, 2, 3, 5, 7, 13, 23, 30, 46, 47, 63, 69, 76, 84, 86, 89, 90, 91, 95, 101, 103, 108, 142, 143}, 158}},
        {QStringLiteral("PREVISAORECEITA"), {{1, 7, 22, 38}, 41}},
        {QStringLiteral("RECEITALANCADA"), {{1, 7, 12, 27, 43}, 48}},
        {QStringLiteral("UNIDADE"), {{1, 7, 17, 18, 138, 258, 288, 318, 333, 348, 359}, 418, {2019, 0}}},
        {QStringLiteral("CONTAS"),
         {{1, 5, 9, 43, 93, 95, 96, 97, 131, 139, 148, 152, 158, 168, 169, 172}, 175, {0, 2015}}},
        {QStringLiteral("MOVCONINICIAL"), {{1, 7, 11, 20, 21, 37, 53, 59}, 59}},
        {QStringLiteral("MOVCONMENSAL"), {{1, 7, 11, 20, 21, 37, 53, 59}, 59}},
        {QStringLiteral("MOVCONFINAL"), {{1, 7, 11, 20, 21, 37, 53, 59}, 59}},
        {QStringLiteral("CONTRATO"),
         {{1,   7,   23,  39,  47,  347, 365,  369,  372,  373,  387,  437,  445,  451, 459, 460,
           520, 528, 536, 596, 604, 612, 672,  680,  688,  748,  756,  764,  824,  832, 840, 900,
           908, 916, 976, 984, 992, 994, 1010, 1012, 1013, 1014, 1028, 1029, 1031, 1049},
          1054}},
        {QStringLiteral("CONTRATOEMPENHO"), {{1, 17, 27, 31}, 36}},
        {QStringLiteral("PUBLICACAO"), {{1, 19, 27}, 76}},
        {QStringLiteral("LICITACAO"), {{1, 7, 25, 27, 28, 30, 31, 331, 332, 348, 349}, 354}},
        {QStringLiteral("LICITACAOHISTORICO"), {{1, 7, 25, 41, 49, 55}, 62}},
        {QStringLiteral("ITEMLICITACAO"), {{1, 19, 35, 43, 48, 348, 364, 372, 380, 410, 412}, 421}},
        {QStringLiteral("COTACAO"), {{1, 2, 20, 36, 44, 45, 59, 64, 80, 81, 97}, 106}},
        {QStringLiteral("PARTICIPANTELICITACAO"), {{1, 19, 33, 34, 84, 85, 99}, 99}},
        {QStringLiteral("CERTIDAOLICITACAO"), {{1, 19, 20, 34, 36, 37, 97, 105}, 112}},
        {QStringLiteral("LICITACAOEMPENHO"), {{1, 19, 29, 33, 39}, 39}},
        {QStringLiteral("LICITACAODISPENSA"), {{1, 7, 25, 33, 34, 35, 335, 585, 835, 843, 893, 909, 910}, 915}},
        {QStringLiteral("ITEMLICITACAODISPENSA"), {{1, 19, 20, 34, 84, 384, 400, 410, 440, 456}, 457}},
        {QStringLiteral("CERTIDAODISPENSA"), {{1, 19, 20, 34, 36, 37, 97, 105}, 112}},
        {QStringLiteral("DISPENSAEMPENHO"), {{1, 19, 29, 33, 39}, 39}},
        {QStringLiteral("ADESAOATALICITACAO"), {{1, 7, 25, 43, 61, 69, 77, 83, 91, 93, 107, 108, 110}, 115}},
        {QStringLiteral("ITEMADESAOATA"), {{1, 7, 25, 43, 59, 64, 80, 110, 410, 420}, 433}},
        {QStringLiteral("ADESAOATAEMPENHO"), {{1, 19, 37, 47, 51}, 56}},
        {QStringLiteral("MOVCONDETALHE"),
         {{1,   3,   9,   27,  77,  79,  88,  104, 120, 130, 134, 140, 150, 156, 164, 165, 179, 194, 195, 245,
           247, 255, 259, 269, 285, 305, 320, 370, 390, 396, 402, 403, 423, 443, 463, 513, 563, 613, 617},
          623,
          {2016, 0}}},
        // budget execution
        {QStringLiteral("EMPENHO"),
         {{1,   4,   8,   14,  24,  25,  26,  28,  30,  40,  47,  57,  61,  77,  717,  718,  726,  744,
           760, 768, 769, 819, 833, 867, 883, 916, 917, 918, 934, 938, 940, 942, 1092, 1093, 1094, 1095},
          1095}},
        {QStringLiteral("ESTORNOEMPENHO"), {{1, 6, 10, 16, 26, 32, 40, 56, 176}, 176}},
        {QStringLiteral("REFORCOEMPENHO"), {{1, 7, 17, 21, 31, 39, 49}, 64}},
        {QStringLiteral("EMPENHOUNIDADE"), {{1, 7, 17, 21, 31}, 46, {2019, 0}}},
        {QStringLiteral("LIQUIDACAO"), {{1, 6, 10, 16, 26, 34, 50, 51, 59}, 63}},
        {QStringLiteral("ANULACAOLIQUIDACAO"), {{1, 5, 11, 21, 26, 34, 50}, 54}},
        {QStringLiteral("NOTAFISCAL"),
         {{1, 7, 27, 35, 43, 44, 58, 178, 208, 238, 268, 270, 273, 317, 377, 393, 409, 425, 428}, 433}},
        {QStringLiteral("CANCELAMENTONOTAFISCAL"), {{1, 7, 27, 35, 43, 44, 58, 61, 69, 189}, 194}},
        {QStringLiteral("LIQUIDACAONOTAFISCAL"), {{1, 21, 29, 37, 43, 47, 57, 62, 63, 77, 80}, 85}},
        {QStringLiteral("PAGAMENTOMENSAL"),
         {{1, 6, 10, 16, 26, 42, 50, 54, 60, 70, 74, 80, 90, 94, 100, 110, 114, 120, 130, 138, 146, 151}, 155}},
        {QStringLiteral("ANULACAOPAGAMENTOMENSAL"), {{1, 5, 11, 21, 26, 31, 36, 52, 60}, 61}},
        {QStringLiteral("RETENCAOEMPENHO"), {{1, 6, 10, 16, 26, 30, 64, 80, 88, 93}, 97}},
        // vetoed by the court: no layout
        {QStringLiteral("PAGAMENTORETENCAOEMPENHO"),
         {{}, 0, {2014, 2014}, true}},   // vetoed: listed in 2014, no layout
        {QStringLiteral("OBRA"),
         {{1,   7,   25,  41,  43,  163, 165, 167, 169, 199, 319, 334, 454,
           469, 589, 604, 724, 739, 859, 874, 875, 891, 907, 927, 931},
          944}},
        {QStringLiteral("OBRAMEDICAO"), {{1, 7, 23, 25, 27, 29, 229, 237, 245, 253, 269, 277}, 284}},
        {QStringLiteral("OBRALOCALIZACAO"), {{1, 7, 23, 25, 145, 175, 205, 220, 235}, 484}},
        {QStringLiteral("TRANSFERENCIAVOLUNTARIA"),
         {{1,   7,   21,  41,  44,  64,  68,  76,  84,  92,   100,  103,  403,  407,  413,  423, 441,
           442, 742, 760, 778, 828, 888, 899, 949, 999, 1059, 1070, 1120, 1170, 1181, 1231, 1242},
          1247}},
        {QStringLiteral("CONVENENTETV"), {{1, 15, 65, 115, 123, 130}, 130}},
        {QStringLiteral("CERTIDAOTV"), {{1, 15, 18, 38, 42, 45, 75, 83}, 90}},
        {QStringLiteral("TRANSFERENCIAVOLUNTARIAEMPENHO"), {{1, 21, 31, 35, 41, 42, 45, 49}, 62}},
    };
    return t;
}

// Returns -1 only for a name absent from the map. A vetoed kind is found and gives its stored
// length, which is 0 for PAGAMENTORETENCAOEMPENHO, so callers that test only for -1 will treat
// that kind as a known kind of length 0.
int larguraTribunal(const QString& kindOuArquivo)
{
    // Upper-casing first makes the lookup case-insensitive and lets a lower-case extension match:
    // "dotacao.rem" becomes "DOTACAO.REM", the suffix is chopped to "DOTACAO", and the result is
    // 96.
    QString nome = kindOuArquivo.toUpper();
    // Only one trailing ".REM" is removed, so "X.REM.REM" is looked up as "X.REM"; a name without
    // the suffix is looked up unchanged.
    if (nome.endsWith(QLatin1String(".REM")))
        nome.chop(4);
    // find on the shared map never inserts, so an unknown name leaves the table as it was.
    const auto it = tabelasTribunal().find(nome);
    return it == tabelasTribunal().end() ? -1 : it->second.largura;
}

// Gives the names in the map's key order, which is QString ordering of the upper-case names, so
// "ACAOGOVERNO" comes before "ADESAOATAEMPENHO".
QStringList kindsDoExercicio(int exercicio)
{
    QStringList r;
    // Vetoed kinds are skipped whatever years they list, so PAGAMENTORETENCAOEMPENHO is left out
    // even for 2014. The others are kept when their Exercicios includes the year, a test made by
    // Exercicios::inclui.
    for (const auto& [nome, t] : tabelasTribunal())
        if (!t.vetado && t.exercicios.inclui(exercicio))
            r << nome;
    // An empty list when no kind qualifies; the result is rebuilt on each call.
    return r;
}
