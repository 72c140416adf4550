#pragma once
// A record layout as data: one entry per field, in the order of the court's layout table,
// with the field's width, its kind, its name in the table and where its value comes from.
// A generator formats a row by walking its layout; a test checks every layout against its
// table. With `using enum TipoRet;` a layout reads like the table it comes from:
//
//     static const Layout l = {
//         {N, 6, "UNIDADE", campo::col("UNIDADE")},
//         {S, 100, "DESCR", campo::texto("DESCR")},
//         {Literal, 4, "Mexer", campo::mexer()},
//     };

#include "database/Dataset.h"
#include "generation/GeracaoKind.h"
#include "generation/VisaoExecucao.h"

#include <QString>
#include <functional>
#include <vector>

// The field kinds of the formatter (Ret, Formatacao.h); Literal appends the value as it is; Doc is
// a tax number (CNPJ or CPF), written whole by RetDocumento.
enum class TipoRet { N, I, S, C, D, V, V5, NDIR, Doc, Literal };

// The formatter's code of a kind ("N", "V5", ...; "DOC" for Doc, "-" for Literal).
QString codigoRet(TipoRet tipo);

// The row being turned into a line: what the kind sees of the run and the dataset the walk is
// over (the kind's main query, or another dataset the kind walks).
struct Linha {
    const VisaoExecucao& ex;
    const ClientDataSet& ds;
    // The current row's column, as text.
    QString texto(const QString& coluna) const { return ds.texto(coluna); }
};

using ValorCampo = std::function<QString(const Linha&)>;

struct CampoLayout {
    TipoRet tipo;
    int tamanho;        // width in characters
    QString nome;       // the field's name in the court's table
    ValorCampo valor;   // the value text before formatting
};

using Layout = std::vector<CampoLayout>;

// An amount that did not fit its field (it was cut as the formatter's rule says), or a tax
// number the field cannot carry whole (falhaDocumento, Documento.h).
struct ValorNaoCabe {
    QString valor;
    int tamanho;
    QString campo = {};       // the field's name in the court's table
    bool documento = false;   // a tax number
};

// Logs each value that did not fit as one error of the record.
void registrarNaoCabem(GeracaoKind& ger, const std::vector<ValorNaoCabe>& naoCabem, int registro);

// Formats every field of the current row and joins them. A value the formatter cannot convert
// throws ErroConversao naming the file (ex.arquivo), the record and the field. The
// amounts that do not fit their fields, and the tax numbers that cannot be written whole, are
// appended to `naoCabem` when given.
QString montarLinha(const Layout& layout, const Linha& linha, int registro,
                    std::vector<ValorNaoCabe>* naoCabem = nullptr);
// Over the kind's main query, logging each amount that does not fit its field as an error of the row.
QString montarLinha(const Layout& layout, GeracaoKind& ger);
// The line length a layout produces.
int larguraLayout(const Layout& layout);

// --- value sources, to keep layouts readable ---
namespace campo {
// The column's text.
inline ValorCampo col(const QString& nome)
{
    return [nome](const Linha& l) { return l.ds.texto(nome); };
}
// The column's text with line breaks removed (descriptive texts).
ValorCampo texto(const QString& nome);
// A column of another dataset, at its current row (a lookup, or the outer query of a kind
// that walks an inner one). The dataset must outlive the layout's use.
inline ValorCampo de(const ClientDataSet& ds, const QString& nome)
{
    return [&ds, nome](const Linha&) { return ds.texto(nome); };
}
// A constant text.
inline ValorCampo fixo(const QString& valor)
{
    return [valor](const Linha&) { return valor; };
}
// Blanks: the formatter pads them to the field's width.
inline ValorCampo branco()
{
    return [](const Linha&) { return QString(); };
}
// The fiscal year being reported.
inline ValorCampo mexer()
{
    return [](const Linha& l) { return l.ex.anoExercicio; };
}
// The fiscal year followed by the two digits of the reference month ("201805").
ValorCampo anoMes();
// Any computed value.
inline ValorCampo calc(std::function<QString(const Linha&)> f)
{
    return f;
}
}   // namespace campo
