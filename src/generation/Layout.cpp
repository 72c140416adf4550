/*
 * Builds a remittance line from a Layout and logs what did not fit. montarLinha walks the fields
 * in order: a Literal is appended raw, a Doc goes through RetDocumento with the document check,
 * and every other kind goes through Ret under its codigoRet code. Values that do not fit are
 * gathered while the line is built, then registrarNaoCabem logs them. The GeracaoKind overload
 * formats the main query's current row and uses its recNo as the record number.
 */
#include "generation/Layout.h"

#include "generation/Formatacao.h"

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "generation/Documento.h"

QString codigoRet(TipoRet tipo)
{
    switch (tipo) {
    case TipoRet::N: return QStringLiteral("N");
    case TipoRet::I: return QStringLiteral("I");
    case TipoRet::S: return QStringLiteral("S");
    case TipoRet::C: return QStringLiteral("C");
    case TipoRet::D: return QStringLiteral("D");
    case TipoRet::V: return QStringLiteral("V");
    case TipoRet::V5: return QStringLiteral("V5");
    case TipoRet::NDIR: return QStringLiteral("NDIR");
    case TipoRet::Doc: return QStringLiteral("DOC");
    case TipoRet::Literal: return QStringLiteral("-");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("-");
}

QString montarLinha(const Layout& layout, const Linha& linha, int registro, std::vector<ValorNaoCabe>* naoCabem)
{
    QString r;
    // The sum of the widths is only a size hint, because a Literal's value is appended whatever
    // its length.
    r.reserve(larguraLayout(layout));
    for (const CampoLayout& c : layout) {
        const QString v = c.valor(linha);
        if (c.tipo == TipoRet::Literal) {
            r += v;
            continue;
        }
        if (c.tipo == TipoRet::Doc) {
            r += RetDocumento(v, c.tamanho);
            // The document is checked on the raw value and flagged as a document with its field
            // name, so that registrarNaoCabem writes a document entry rather than an amount error.
            if (naoCabem && falhaDocumento(v, c.tamanho) != FalhaDocumento::Nenhuma)
                naoCabem->push_back({v, c.tamanho, c.nome, true});
            continue;
        }
        try {
            bool naoCabe = false;
            // The flag is asked for only when a collector was given. Doc and Literal never get
            // here, so Ret never sees "DOC" or "-".
            r += Ret(codigoRet(c.tipo), v, c.tamanho, naoCabem ? &naoCabe : nullptr);
            if (naoCabe)
                naoCabem->push_back({v, c.tamanho});
        } catch (const ErroConversao& e) {
            // The error is rethrown with its place, such as "EMPENHO.REM, registro 3, campo
            // VALOR".
            throw ErroConversao(
                e,
                QStringLiteral("%1, registro %2, campo %3").arg(linha.ex.arquivo, QString::number(registro), c.nome));
        }
    }
    return r;
}

QString montarLinha(const Layout& layout, GeracaoKind& ger)
{
    std::vector<ValorNaoCabe> naoCabem;
    const QString linha = montarLinha(layout, Linha{ger.visao(), ger.consulta()}, ger.consulta().recNo(), &naoCabem);
    registrarNaoCabem(ger, naoCabem, ger.consulta().recNo());
    return linha;
}

PapelCampo CampoLayout::papelLido() const
{
    // A role set on the field wins over the one its kind gives.
    if (papel != PapelCampo::DoTipo)
        return papel;
    switch (tipo) {
    case TipoRet::N:
    case TipoRet::I: return PapelCampo::Codigo;
    case TipoRet::D: return PapelCampo::Data;
    case TipoRet::V: return PapelCampo::Valor;
    default: return PapelCampo::Texto;
    }
}

namespace {

// Where the suite keeps the tax number of a field.
QString ondeCorrigirDocumento(const QString& campo)
{
    if (campo.startsWith(QLatin1String("CNPJ_GERENCIADOR")) || campo.startsWith(QLatin1String("CNPJ_CONCEDENTE")) ||
        campo.startsWith(QLatin1String("CPF_RESP_CONCEDENTE")))
        return QStringLiteral("NO CADASTRO DA ENTIDADE (TABEMPRESA)");
    // A creditor field that is not a CNPJ column points to both the accounting entry and the
    // supplier record.
    if (campo.contains(QLatin1String("credor"), Qt::CaseInsensitive) && !campo.startsWith(QLatin1String("CNPJ")))
        return QStringLiteral("NO LANÇAMENTO CONTÁBIL (MÓDULO DIÁRIO RAZÃO >> LANÇAMENTO ROTINA >> MANUTENÇÃO) E NO "
                              "CADASTRO DE FORNECEDORES E CREDORES (DESFOR)");
    return QStringLiteral("NO CADASTRO DE FORNECEDORES E CREDORES (DESFOR)");
}

}   // namespace

void registrarNaoCabem(GeracaoKind& ger, const std::vector<ValorNaoCabe>& naoCabem, int registro)
{
    for (const ValorNaoCabe& v : naoCabem) {
        // Amounts go to valorNaoCabe. Document faults are logged only while a file is open, and
        // always as errors.
        if (!v.documento) {
            ger.valorNaoCabe(v.valor, v.tamanho);
            continue;
        }
        if (!ger.arquivoAberto())
            continue;
        ger.setAdvertencia(false);
        ger.Log(descricaoFalhaDocumento(falhaDocumento(v.valor, v.tamanho), v.valor, v.campo, v.tamanho),
                resolverFalhaDocumento(v.valor, ondeCorrigirDocumento(v.campo)), registro);
    }
}

int larguraLayout(const Layout& layout)
{
    // Literal widths are counted as declared, so this can differ from the length of a built line.
    int total = 0;
    for (const CampoLayout& c : layout)
        total += c.tamanho;
    return total;
}

namespace campo {
ValorCampo texto(const QString& nome)
{
    // TiraEnter removes the line breaks, as the header promises for descriptive texts.
    return [nome](const Linha& l) { return TiraEnter(l.ds.texto(nome)); };
}

ValorComPapel anoMes()
{
    // The year is joined to the digits of mesLiteral: "2018" and "05" give "201805".
    return {[](const Linha& l) { return l.ex.anoExercicio + OnlyDigit(l.ex.mesLiteral); }, PapelCampo::Competencia};
}
}   // namespace campo
