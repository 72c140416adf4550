#pragma once
// The properties the fuzz targets check on any input: the field formatter, the TAVO.INI reader,
// the data-packet reader and a whole record line. Shared by the fixed-seed random driver that
// runs under GoogleTest (tests/fuzz) and the libFuzzer targets (fuzz/, optional).
// Each target returns an empty text when the property holds, else what went wrong.

#include "comum/Excecoes.h"
#include "comum/Funcoes.h"
#include "comum/PacoteDados.h"
#include "database/Configuracao.h"
#include "filekinds/Geradores.h"
#include "generation/ArquivoRemessa.h"
#include "generation/DmGerar.h"
#include "generation/Formatacao.h"
#include "generation/Layout.h"
#include "generation/LogErros.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace alvos {

// `tab`: the tab is allowed (text fields keep it).
inline QString semControle(const QString& s, bool tab = false)
{
    for (QChar c : s) {
        if (tab && c == QLatin1Char('\t'))
            continue;
        if (c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() < 160) || c.isSurrogate())
            return QStringLiteral("control or surrogate character in ") + s;
    }
    return {};
}

// Ret: a field of the kinds that honour the width is exactly that many characters, one byte
// each in the file, with no control character (the text kinds "S" and "C" keep the tab); a date is 8 digits; only "D"
// and "V" may fail, and only with a conversion error.
inline QString ret(const QString& tipo, const QString& valor, int tamanho)
{
    QString r;
    try {
        r = Ret(tipo, valor, tamanho);
    } catch (const ErroConversao&) {
        return tipo == QLatin1String("D") || tipo == QLatin1String("V") ? QString()
                                                                        : QStringLiteral("conversion error");
    }
    static const QStringList comLargura = {QStringLiteral("N"), QStringLiteral("I"), QStringLiteral("S"),
                                           QStringLiteral("C"), QStringLiteral("V")};
    if (comLargura.contains(tipo)) {
        if (r.size() != qMax(0, tamanho) || ArquivoRemessa::paraWindows1252(r).size() != r.size())
            return QStringLiteral("width %1 gave '%2'").arg(tamanho).arg(r);
        return semControle(r, tipo == QLatin1String("S") || tipo == QLatin1String("C"));
    }
    if (tipo == QLatin1String("D") && (r.size() != 8 || OnlyDigit(r) != r))
        return QStringLiteral("date '%1'").arg(r);
    return {};
}

// TAVO.INI reader: any bytes read without failing; a key written plainly reads back whole.
inline QString ini(const QByteArray& bytes, const QString& pasta)
{
    const QString caminho = pasta + QStringLiteral("/TAVO.INI");
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write");
    f.write(bytes);
    f.write("\n[ZZFUZZ]\nchave = valor;com ; ponto e virgula =\n");
    f.close();
    const ArquivoIni lido(caminho);
    lido.ler(QStringLiteral("TAVO"), QStringLiteral("Ano"));
    if (!lido.temSecao())
        return QStringLiteral("section not seen");
    const QString v = lido.ler(QStringLiteral("zzfuzz"), QStringLiteral("CHAVE"));
    if (v != QLatin1String("valor;com ; ponto e virgula ="))
        return QStringLiteral("value read as '%1'").arg(v);
    return {};
}

// Data-packet reader and the validation log: any bytes either load or fail with ErroES.
inline QString pacote(const QByteArray& bytes, const QString& pasta)
{
    const QString caminho = pasta + QStringLiteral("/LOG_ERROS.XML");
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write");
    f.write(bytes);
    f.close();
    try {
        lerPacoteDados(caminho);
    } catch (const ErroES&) {
    }
    try {
        LogErros log;
        log.carregarXML(caminho);
        // what was loaded saves and loads again the same
        log.salvarXML(caminho);
        LogErros de_novo;
        de_novo.carregarXML(caminho);
        if (de_novo.count() != log.count())
            return QStringLiteral("a loaded log did not survive a save");
    } catch (const ErroES&) {
    }
    return {};
}

// A whole record line from column values: always exactly the layout's width, one line (no
// CR or LF), one byte per character in the file.
inline QString linha(const Layout& layout, const QStringList& valores)
{
    struct : OuvinteExecucao {
        int mensagem(const QString&, TipoMensagem) override { return 1; }
    } ouvinte;
    TdmGerar::Ambiente amb;
    TdmGerar dm(ouvinte, amb);
    PedidoExecucao pedido;
    pedido.exercicio = QStringLiteral("2018");
    dm.prepararPedido(pedido);
    ClientDataSet ds(nullptr);
    Layout l = layout;
    for (int i = 0; i < int(l.size()); ++i) {
        if (i >= valores.size() && l[size_t(i)].valor)
            continue;   // a field of its own value (the fiscal year)
        const QString v = valores.value(i);
        l[size_t(i)].valor = [v](const Linha&) { return v; };
    }
    QString r;
    try {
        r = montarLinha(l, Linha{dm.geracao().visao(), ds}, 1);
    } catch (const ErroConversao&) {
        return {};
    }
    const QByteArray bytes = ArquivoRemessa::paraWindows1252(r);
    if (bytes.size() != larguraLayout(l))
        return QStringLiteral("line of %1 bytes for a layout of %2").arg(bytes.size()).arg(larguraLayout(l));
    if (bytes.contains('\r') || bytes.contains('\n'))
        return QStringLiteral("line break inside a record");
    return {};
}

}   // namespace alvos
