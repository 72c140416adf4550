/*
 * Reads and writes the generation window's ini-style settings file, and single values of other ini
 * files. Every reader goes through lerLinhas, which decodes the bytes, unifies line ends and drops
 * one trailing empty line; ehSecao and chaveValor then sort each line into a section header, a
 * key=value pair or anything else. lerParametrosGerar keeps only the keys found under the ZOMIR
 * section. gravarParametrosGerar rewrites that section in place among the file's other lines, then
 * hands the whole text to gravarArquivoCompleto. Integers may carry a leading '$' for hexadecimal.
 */
#include "app/ParametrosGerar.h"

#include "comum/Arquivos.h"
#include "comum/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QStringList>

namespace {

// Reader and writer both compare this name without regard to case, so a hand-written "[zomir]" is
// found and updated rather than a second section being added.
const QString kSecao = QStringLiteral("ZOMIR");

// The byte-order mark is stripped first so it never ends up as U+FEFF in front of the first key. A
// stateless UTF-8 decoder flags any invalid sequence through hasError. In that case the whole
// buffer is decoded again as windows-1252, or as Latin-1 when that codec is not available; Latin-1
// accepts every byte.
QString decodificar(const QByteArray& bytes)
{
    QByteArray b = bytes;
    if (b.startsWith("\xEF\xBB\xBF"))
        b.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(b);
    if (!utf8.hasError())
        return texto;
    // Written on a workstation in its ANSI code page.
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(b);
    return QString::fromLatin1(b);
}

QStringList lerLinhas(const QString& arquivo)
{
    QFile f(arquivo);
    // An absent or unreadable file gives no lines, so readers keep every default and the writer
    // starts from an empty text.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = decodificar(f.readAll());
    // CRLF is turned into LF before lone CRs are, so a CRLF pair becomes one break rather than
    // two.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // Text ending in a newline would split into a final empty element. For example, "a\nb\n" gives
    // ["a","b"], and the writer does not gain a blank line on each save.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    return linhas;
}

bool ehSecao(const QString& linha, QString* nome)
{
    // Blanks around the brackets and inside them are ignored, so "  [ ZOMIR ]  " names the section
    // "ZOMIR".
    const QString t = linha.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
        if (nome)
            *nome = t.mid(1, t.size() - 2).trimmed();
        return true;
    }
    return false;
}

// Key and value of a "key=value" line (false for comments and other lines).
bool chaveValor(const QString& linha, QString* chave, QString* valor)
{
    const QString t = linha.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('#')))
        return false;
    const int igual = t.indexOf(QLatin1Char('='));
    // A result of -1 (no '=') and a result of 0 (empty key) are both rejected. Only the first '='
    // splits the line, so "A=b=c" gives key A and value "b=c".
    if (igual <= 0)
        return false;
    *chave = t.left(igual).trimmed();
    *valor = t.mid(igual + 1).trimmed();
    return true;
}

int inteiro(const QString& texto, int padrao)
{
    bool ok = false;
    QString t = texto.trimmed();
    int v = 0;
    // "$1F" reads as 31 and "12" as 12. Empty text, "abc" or a number that overflows int fails
    // toInt and returns padrao.
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toInt(&ok, 16);
    else
        v = t.toInt(&ok);
    return ok ? v : padrao;
}

}   // namespace

ParametrosGerar lerParametrosGerar(const QString& arquivo)
{
    ParametrosGerar p;
    QString secao;
    // Lines before any header have an empty section name and are skipped, like those of every
    // other section. A key repeated inside ZOMIR keeps its last value.
    for (const QString& linha : lerLinhas(arquivo)) {
        QString nome;
        if (ehSecao(linha, &nome)) {
            secao = nome;
            continue;
        }
        if (secao.compare(kSecao, Qt::CaseInsensitive) != 0)
            continue;
        QString chave, valor;
        if (!chaveValor(linha, &chave, &valor))
            continue;
        const QString k = chave.toUpper();
        if (k == QLatin1String("CAMINHO"))
            p.caminho = valor;
        else if (k == QLatin1String("ENTIDADE"))
            p.entidade = inteiro(valor, 0);
        else if (k == QLatin1String("REFERENCIA"))
            p.referencia = inteiro(valor, -1);
        else if (k == QLatin1String("VAZIO"))
            p.vazio = inteiro(valor, 0) != 0;
        else if (k == QLatin1String("CKORCA"))
            p.ckOrcamento = inteiro(valor, 1) != 0;
        else if (k == QLatin1String("CKCONT"))
            p.ckContabil = inteiro(valor, 1) != 0;
        else if (k == QLatin1String("CKJURI"))
            p.ckJuridico = inteiro(valor, 1) != 0;
        else if (k == QLatin1String("CKEXEC"))
            p.ckExecucao = inteiro(valor, 1) != 0;
        else if (k == QLatin1String("CKOBRA"))
            p.ckObras = inteiro(valor, 1) != 0;
        else if (k.startsWith(QLatin1String("ULTIMOMES")) && k.size() > 9 && valor.size() == 6)
            p.ultimosMeses.insert(k.mid(9), valor);
    }
    return p;
}

void gravarParametrosGerar(const QString& arquivo, const ParametrosGerar& p)
{
    const auto b = [](bool v) { return v ? QStringLiteral("1") : QStringLiteral("0"); };
    QList<QPair<QString, QString>> valores = {
        {QStringLiteral("CAMINHO"), p.caminho},
        {QStringLiteral("ENTIDADE"), QString::number(p.entidade)},
        {QStringLiteral("REFERENCIA"), QString::number(p.referencia)},
        {QStringLiteral("VAZIO"), b(p.vazio)},
        {QStringLiteral("CKORCA"), b(p.ckOrcamento)},
        {QStringLiteral("CKCONT"), b(p.ckContabil)},
        {QStringLiteral("CKJURI"), b(p.ckJuridico)},
        {QStringLiteral("CKEXEC"), b(p.ckExecucao)},
        {QStringLiteral("CKOBRA"), b(p.ckObras)},
    };
    // Each remembered month becomes its own key. ULTIMOMES keys in the file that are no longer in
    // the map stay there, since only keys listed in valores are touched.
    for (auto i = p.ultimosMeses.constBegin(); i != p.ultimosMeses.constEnd(); ++i)
        valores.append({QStringLiteral("ULTIMOMES") + i.key(), i.value()});

    // The other sections and keys of the file stay as they are; ours are replaced in place or
    // added at the end of the section.
    QStringList linhas = lerLinhas(arquivo);
    // inicio is the ZOMIR header line, and fim is the next header of any name or the end of the
    // file; the body lies strictly between them. The first ZOMIR section wins, and a later
    // duplicate is left as it is.
    int inicio = -1, fim = -1;   // lines of our section: (inicio, fim)
    for (int i = 0; i < linhas.size(); ++i) {
        QString nome;
        if (!ehSecao(linhas.at(i), &nome))
            continue;
        if (inicio >= 0) {
            fim = i;
            break;
        }
        if (nome.compare(kSecao, Qt::CaseInsensitive) == 0)
            inicio = i;
    }
    // With no ZOMIR section, one blank line separates the new section from existing text. The
    // header then goes at the end with an empty body (inicio = last index, fim = size).
    if (inicio < 0) {
        if (!linhas.isEmpty() && !linhas.last().trimmed().isEmpty())
            linhas << QString();
        linhas << QStringLiteral("[") + kSecao + QStringLiteral("]");
        inicio = linhas.size() - 1;
        fim = linhas.size();
    } else if (fim < 0) {
        fim = linhas.size();
    }
    // Where new keys go: after the section's last non-empty line.
    int insercao = fim;
    // Trailing blank lines of the section are skipped backwards so new keys follow its last key.
    // Example: header at 0, a key at 1, blanks at 2 and 3, next header at 4; insercao goes from 4
    // to 2.
    while (insercao - 1 > inicio && linhas.at(insercao - 1).trimmed().isEmpty())
        --insercao;
    for (const auto& [chave, valor] : valores) {
        bool achou = false;
        // Every matching line in the section is rewritten, so duplicates all take the new value,
        // spelled with the uppercase key name.
        for (int i = inicio + 1; i < fim; ++i) {
            QString k, v;
            if (chaveValor(linhas.at(i), &k, &v) && k.compare(chave, Qt::CaseInsensitive) == 0) {
                linhas[i] = chave + QLatin1Char('=') + valor;
                achou = true;
            }
        }
        if (!achou) {
            // Each insertion pushes the section's end down by one. fim and insercao move with it,
            // so later keys are searched within, and appended to, the grown section in the order
            // of valores.
            linhas.insert(insercao, chave + QLatin1Char('=') + valor);
            ++insercao;
            ++fim;
        }
    }

    const QString nativo = QDir::toNativeSeparators(arquivo);
    const QFileInfo info(arquivo);
    // The settings live in a folder of the installation: a folder missing from a path that no longer
    // exists (the installation moved or removed) is not made again under the old path.
    const QString pasta = info.absolutePath();
    if (!QFileInfo(pasta).isDir()) {
        if (!QFileInfo(QFileInfo(pasta).absolutePath()).isDir())
            throw ErroES(QStringLiteral("A pasta %1 não existe mais (a instalação foi movida ou apagada?): as "
                                        "configurações não foram gravadas.")
                             .arg(QDir::toNativeSeparators(pasta)),
                         arquivo);
        // mkdir makes only this one level; its parent was checked to exist just above.
        if (!QDir().mkdir(pasta))
            throw ErroES(QStringLiteral("Não é possível criar o diretório: ") + QDir::toNativeSeparators(pasta),
                         arquivo);
    }
    // The file is always written as UTF-8 with CRLF line ends and a final CRLF, whatever encoding
    // and endings it had when read.
    const QByteArray dados = (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    QString motivo;
    if (!gravarArquivoCompleto(arquivo, TipoArquivo::Configuracao, dados, &motivo))
        throw ErroES(QStringLiteral("Não foi possível gravar as configurações em %1: %2").arg(nativo, motivo), arquivo);
}

// Lines are classified the same way as in lerParametrosGerar, but the first match in file order is
// returned rather than the last. A key present with an empty value also yields an empty text.
QString lerValorIni(const QString& arquivo, const QString& secao, const QString& chave)
{
    QString atual;
    for (const QString& linha : lerLinhas(arquivo)) {
        QString nome;
        if (ehSecao(linha, &nome)) {
            atual = nome;
            continue;
        }
        QString k, v;
        if (atual.compare(secao, Qt::CaseInsensitive) == 0 && chaveValor(linha, &k, &v) &&
            k.compare(chave, Qt::CaseInsensitive) == 0)
            return v;
    }
    return {};
}
