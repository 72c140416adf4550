#pragma once
// A record layout as data: one entry per field, in the order of the court's layout table,
// with the field kind, the width and where the value comes from. A generator formats a
// row by walking its layout; a test checks every layout against its table.

#include "generation/DmGerar.h"
#include "comum/Funcoes.h"

#include <QString>
#include <functional>
#include <vector>

using ValorCampo = std::function<QString(const TdmGerar&)>;

struct CampoLayout {
    QString tipo;      // field kind ("N", "S", "C", "D", "V", ...); "-" for the fiscal year appended as is
    int tamanho;       // width in characters
    ValorCampo valor;  // the value text before formatting
};

using Layout = std::vector<CampoLayout>;

// Formats every field of the current row of dm.CDS and joins them.
QString montarLinha(const Layout& layout, const TdmGerar& dm);
// The line length a layout produces.
int larguraLayout(const Layout& layout);

// --- value sources, to keep layouts readable ---
namespace campo {
// The column's text.
inline ValorCampo col(const QString& nome) { return [nome](const TdmGerar& dm) { return dm.CDS.texto(nome); }; }
// The column's text with line breaks removed (descriptive texts).
inline ValorCampo texto(const QString& nome) { return [nome](const TdmGerar& dm) { return TiraEnter(dm.CDS.texto(nome)); }; }
// A constant text.
inline ValorCampo fixo(const QString& valor) { return [valor](const TdmGerar&) { return valor; }; }
// The fiscal year being reported.
inline ValorCampo mexer() { return [](const TdmGerar& dm) { return dm.Mexer; }; }
// Any computed value.
inline ValorCampo calc(std::function<QString(const TdmGerar&)> f) { return f; }
} // namespace campo
