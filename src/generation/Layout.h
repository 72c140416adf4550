#pragma once
// A record layout as data: one entry per field, in the order of the court's layout table,
// with the field's width, its kind, its name in the table, where its value comes from and,
// where a check of the written line needs it, what the field is (its role). A generator formats
// a row by walking its layout; a test checks every layout against its table; the rules a
// written line must satisfy (RegrasCampo.h) read each field by its role, never by its name.
// With `using enum TipoRet;` a layout reads like the table it comes from:
//
//     static const Layout l = {
//         {N, 6, "UNIDADE", campo::col("UNIDADE")},
//         {S, 100, "DESCR", campo::texto("DESCR")},
//         {N, 1, "TIPO_FORNEC", campo::col("TIPO_FORNEC"), PapelCampo::TipoPessoa},
//         {Doc, 14, "DOC", campo::col("DOC"), PapelCampo::CpfOuCnpj},
//         {Literal, 4, "Mexer", campo::mexer()},   // the helper gives the role: the fiscal year
//     };

#include "database/Dataset.h"
#include "generation/GeracaoKind.h"
#include "generation/VisaoExecucao.h"

#include <QString>
#include <functional>
#include <vector>

// The field kinds, as the formatter (Ret, Formatacao.h) writes a value into a field of `tamanho`
// columns. Control characters never reach a line (S and C keep the tab as one column).
//   N     a number or code: blanks, ".", "/", "-", "x" and "X" taken out, cut to the width, zeros
//         on the left ("12.345.678/0001-90" in 14 gives "12345678000190").
//   I     the same as N (a code the table calls an integer).
//   S     free text, as it is: cut to the width, blanks on the right.
//   C     text without accents: accented letters become their plain letter, "&" and line breaks
//         a blank, "\" a "/"; cut, blanks on the right.
//   D     a date dd/mm/yyyy (or yy) as "yyyymmdd"; empty gives "00000000"; any other text is a
//         conversion error of the record.
//   V     an amount: two decimals, the point kept, zeros on the left, a negative's "-" in the
//         first column; an amount wider than its field is cut and reported (valorNaoCabe).
//   V5    a rate: ten integer digits, a point and five decimals ("1,5" gives "0000000001.5").
//   NDIR  a number written as it comes, its "." and "," taken out, zeros on the right up to
//         the width.
//   Doc   a tax number (CNPJ or CPF), written whole by RetDocumento, or reported when it cannot be.
//   Literal  the value appended as it is (its width is the layout's promise, not a cut).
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

// What a field is, where that matters to the check of a written line. A field left at DoTipo is
// what its kind says: N and I a code, S and C text, D a date, V an amount (V5, NDIR, Doc and
// Literal: text).
enum class PapelCampo {
    DoTipo,
    Codigo,        // digits (and what the numeric kind keeps: letters other than "x")
    Texto,         // free text
    Data,          // AAAAMMDD, or zeros without a date
    Valor,         // an amount as the formatter writes it
    SimNao,        // "S" or "N"
    Exercicio,     // the fiscal year being reported, AAAA
    Competencia,   // the year and month being reported, AAAAMM
    DataDoMes,     // a date that falls in the month being reported (a commitment's, a payment's)
    Cpf,           // a CPF (blank or zeros: no document)
    Cnpj,          // a CNPJ, digits or the alphanumeric form (blank or zeros: no document)
    TipoPessoa,    // the record's kind of person: "1" a CPF, "2" a CNPJ, anything else neither
    CpfOuCnpj,     // a CPF (zeros in front) or a CNPJ, as the record's TipoPessoa field says (either
                   // when the layout has no such field)
};

// A value source that also says what the field is (campo::mexer, campo::anoMes).
struct ValorComPapel {
    ValorComPapel(ValorCampo v, PapelCampo p) : valor(std::move(v)), papel(p) {}
    ValorCampo valor;
    PapelCampo papel;
};

struct CampoLayout {
    TipoRet tipo;
    int tamanho;        // width in characters
    QString nome;       // the field's name in the court's table
    ValorCampo valor;   // the value text before formatting
    PapelCampo papel = PapelCampo::DoTipo;

    CampoLayout(TipoRet tipo, int tamanho, QString nome, ValorCampo valor, PapelCampo papel = PapelCampo::DoTipo)
        : tipo(tipo), tamanho(tamanho), nome(std::move(nome)), valor(std::move(valor)), papel(papel)
    {
    }
    CampoLayout(TipoRet tipo, int tamanho, QString nome, ValorComPapel v)
        : tipo(tipo), tamanho(tamanho), nome(std::move(nome)), valor(std::move(v.valor)), papel(v.papel)
    {
    }
    // The role the checks read: the one set on the line, or the one its kind gives.
    PapelCampo papelLido() const;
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
inline ValorComPapel mexer()
{
    return {[](const Linha& l) { return l.ex.anoExercicio; }, PapelCampo::Exercicio};
}
// The fiscal year followed by the two digits of the reference month ("201805").
ValorComPapel anoMes();
// Any computed value.
inline ValorCampo calc(std::function<QString(const Linha&)> f)
{
    return f;
}
}   // namespace campo
