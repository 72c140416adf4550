/*
 * Checks the written text of a remittance line field by field, and a field's competence against
 * the folder's. problemaCampo first looks for a control character in any field, then switches on
 * the field's role (papelLido) to a shape check (date, amount, flag, year, competence, code) or a
 * CPF/CNPJ check. The small predicates in the anonymous namespace are shared by those checks and
 * by competenciaDoCampo, so a value that passes its shape check is also one whose competence can
 * be read. problemaCompetencia then compares that competence with the folder's. The functions keep
 * no state between calls.
 */
#include "generation/RegrasCampo.h"

#include "generation/Documento.h"
#include "generation/LogErros.h"

#include <QDate>
#include <algorithm>

namespace regras {

namespace {

bool digito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool soDigitos(QStringView v)
{
    return std::all_of(v.begin(), v.end(), digito);
}

bool soZeros(QStringView v)
{
    return std::all_of(v.begin(), v.end(), [](QChar c) { return c == u'0'; });
}

// Eight digits that QDate accepts, or all zeros for "no date": "20240230" gives QDate(2024, 2,
// 30), which is invalid; "00000000" returns true before QDate would see month 0.
bool dataValida(QStringView v)
{
    if (v.size() != 8 || !soDigitos(v))
        return false;
    if (soZeros(v))
        return true;
    return QDate(v.mid(0, 4).toInt(), v.mid(4, 2).toInt(), v.mid(6, 2).toInt()).isValid();
}

// An amount as the formatter writes it: the first column a sign or a digit, then digits, a
// point and two decimals.
bool valorValido(QStringView v)
{
    // Worked: "-12.50" has n = 6, v[3] is '.', "50" and mid(1, 2) = "12" are digits, v[0] is '-',
    // so it is valid. "5.00" passes with an empty middle. "+1.00" fails on its first column. The n
    // < 4 guard keeps v[n - 3] and mid(1, n - 4) in range.
    const qsizetype n = v.size();
    if (n < 4 || v[n - 3] != u'.' || !soDigitos(v.mid(n - 2)) || !soDigitos(v.mid(1, n - 4)))
        return false;
    return v[0] == u'-' || digito(v[0]);
}

bool competenciaValida(QStringView v)
{
    // Six digits, month 01 to 12 and a year that is not all zeros: "202400" fails on the month,
    // "000005" on the year.
    if (v.size() != 6 || !soDigitos(v))
        return false;
    const int mes = v.mid(4).toInt();
    return mes >= 1 && mes <= 12 && !soZeros(v.left(4));
}

// What the numeric kind removes from a value (Formatacao's rule for N and I): a field of that
// kind never holds one of these.
bool retiradoDoNumero(QChar c)
{
    return c == u' ' || c == u'.' || c == u'/' || c == u'-' || c == u'x' || c == u'X';
}

QString problemaCpf(QStringView v)
{
    if (!soDigitos(v))
        return QStringLiteral("CPF com caractere que não é dígito");
    if (!documentoValido(v.toString(), QStringLiteral("2")))
        return QStringLiteral("dígito verificador do CPF não confere");
    return {};
}

QString problemaCnpj(QStringView v)
{
    if (!cnpjBemFormado(v))
        return QStringLiteral("CNPJ mal formado (doze letras maiúsculas ou dígitos e dois dígitos verificadores)");
    if (!documentoValido(v.toString(), QStringLiteral("1")))
        return QStringLiteral("dígito verificador do CNPJ não confere");
    return {};
}

// A CPF in a field of its width, or wider with zeros in front.
QString problemaCpfNoCampo(QStringView v)
{
    // A field of width 14 holding "00012345678909" gives frente = 3; the three leading zeros are
    // dropped and the last eleven characters go to problemaCpf. A field narrower than eleven gives
    // a negative frente and is rejected before left() is used.
    const qsizetype frente = v.size() - 11;
    if (frente < 0 || !soZeros(v.left(frente)))
        return QStringLiteral("CPF com caractere que não é dígito ou mais de onze dígitos");
    return problemaCpf(v.mid(frente));
}

// A document field that holds no document: blank (a text field) or zeros.
bool semDocumento(QStringView v)
{
    // An empty value counts as blank, so it holds no document and passes.
    return v.trimmed().isEmpty() || soZeros(v);
}

}   // namespace

qsizetype controle(QStringView valor, bool texto)
{
    // Returns at the first hit only. Characters from 0x80 up are never treated as control
    // characters here.
    for (qsizetype i = 0; i < valor.size(); ++i) {
        const char16_t u = valor[i].unicode();
        if ((u < 0x20 && !(texto && u == u'\t')) || u == 0x7F)
            return i;
    }
    return -1;
}

QString problemaCampo(const CampoLayout& campo, QStringView v, const QStringView* tipoPessoa)
{
    const PapelCampo papel = campo.papelLido();
    // Runs before the switch for every role, so DoTipo and Texto fields can only fail here.
    const qsizetype c = controle(v, papel == PapelCampo::Texto);
    // The position is 1-based: a line feed at index 2 gives "caractere de controle 0A na posição 3
    // do campo".
    if (c >= 0)
        return QStringLiteral("caractere de controle %1 na posição %2 do campo")
            .arg(QString::asprintf("%02X", unsigned(v[c].unicode())))
            .arg(c + 1);
    switch (papel) {
    case PapelCampo::DoTipo:
    case PapelCampo::Texto: return {};
    // A blank type passes; any other value is held to the same character rule as a code.
    case PapelCampo::TipoPessoa:
        if (v.trimmed().isEmpty())
            return {};   // a record without a person (a text field left blank)
        [[fallthrough]];
    case PapelCampo::Codigo:
        // Only the characters that the numeric kind strips are refused; letters pass.
        if (std::any_of(v.begin(), v.end(), retiradoDoNumero))
            return QStringLiteral("campo numérico com espaço, ponto, barra, hífen ou x");
        return {};
    case PapelCampo::SimNao:
        // The comparison is exact, so "s" or " S" fails.
        if (v != u"S" && v != u"N")
            return QStringLiteral("campo de S ou N com outro valor");
        return {};
    case PapelCampo::Data:
    case PapelCampo::DataDoMes:
        if (!dataValida(v))
            return QStringLiteral("data inválida (use AAAAMMDD, ou zeros sem data)");
        return {};
    case PapelCampo::Valor:
        if (!valorValido(v))
            return QStringLiteral("valor mal formado (sinal ou dígito, dígitos, ponto e dois decimais)");
        return {};
    case PapelCampo::Exercicio:
        if (v.size() != 4 || !soDigitos(v) || soZeros(v))
            return QStringLiteral("exercício inválido");
        return {};
    case PapelCampo::Competencia:
        if (!competenciaValida(v))
            return QStringLiteral("competência inválida (use AAAAMM)");
        return {};
    case PapelCampo::Cpf:
        if (semDocumento(v))
            return {};
        return problemaCpfNoCampo(v);
    case PapelCampo::Cnpj:
        if (semDocumento(v))
            return {};
        return problemaCnpj(v);
    case PapelCampo::CpfOuCnpj: {
        if (semDocumento(v))
            return {};
        // The type is trimmed, so " 1" chooses CPF just as "1" does.
        const QStringView tipo = tipoPessoa ? tipoPessoa->trimmed() : QStringView();
        if (tipoPessoa && tipo == u"1")
            return problemaCpfNoCampo(v);
        if (tipoPessoa && tipo == u"2")
            return problemaCnpj(v);
        if (tipoPessoa)
            return {};   // another kind of person: no document to check
        // no type field in the record: a CNPJ, or a CPF with zeros in front
        if (problemaCnpj(v).isEmpty() || problemaCpfNoCampo(v).isEmpty())
            return {};
        if (!cnpjBemFormado(v))
            return QStringLiteral("campo de CPF ou CNPJ com caractere que não é letra maiúscula nem dígito");
        return QStringLiteral("dígito verificador do CPF ou CNPJ não confere");
    }
    }
    return {};
}

QString competenciaDoCampo(PapelCampo papel, QStringView v)
{
    switch (papel) {
    // Uses the same predicates as problemaCampo, so a field that fails its shape check carries no
    // competence. A DataDoMes of "20240515" gives "202405"; a date of zeros gives empty.
    case PapelCampo::Exercicio: return v.size() == 4 && soDigitos(v) && !soZeros(v) ? v.toString() : QString();
    case PapelCampo::Competencia: return competenciaValida(v) ? v.toString() : QString();
    case PapelCampo::DataDoMes: return dataValida(v) && !soZeros(v) ? v.left(6).toString() : QString();
    default: return {};
    }
}

QString problemaCompetencia(PapelCampo papel, const QString& doCampo, const QString& daPasta)
{
    // With either side unknown, no competence comparison is made.
    if (doCampo.isEmpty() || daPasta.isEmpty())
        return {};
    const QString anoPasta = daPasta.left(4);
    // The month is compared only when both sides have six characters. An Exercicio field "2024"
    // against folder "202405" skips this and passes the year test below. A DataDoMes "202404"
    // against "202405" gives "data fora da competência da pasta (05/2024)".
    const bool mesConhecido = daPasta.size() == 6 && doCampo.size() == 6;
    if (mesConhecido && doCampo != daPasta)
        return papel == PapelCampo::DataDoMes
                   ? QStringLiteral("data fora da competência da pasta (%1/%2)").arg(daPasta.mid(4), anoPasta)
                   : QStringLiteral("competência diferente da pasta (%1)").arg(daPasta);
    // Worked: a Competencia field "202312" against folder "2024" fails here with "exercício
    // diferente da pasta (2024)".
    if (doCampo.left(4) != anoPasta)
        return papel == PapelCampo::DataDoMes ? QStringLiteral("data fora do exercício da pasta (%1)").arg(anoPasta)
                                              : QStringLiteral("exercício diferente da pasta (%1)").arg(anoPasta);
    return {};
}

}   // namespace regras
