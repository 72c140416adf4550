/*
 * Reads a client-dataset data packet as an XML stream. percorrerPacoteDados walks the DATAPACKET
 * tree, hands each FIELD and ROW to the callbacks in PercursoPacote, and reports which of METADATA
 * and ROWDATA it met. percorrerArquivoPacoteDados opens the file, supplies a default error
 * builder, rejects unnamed fields and requires both parts. lerPacoteDados fills a PacoteLido
 * through those callbacks. Every failure is the ErroES built by the walk's `erro`, so a direct
 * caller of percorrerPacoteDados must give one.
 */
#include "comum/PacoteDados.h"

#include "comum/Excecoes.h"

#include <QDir>
#include <QFile>

bool PacoteLido::temCampo(const QString& nome) const
{
    // Names are compared ignoring case, so "nome" finds a field written "NOME"; a packet with no
    // fields gives false.
    for (const CampoPacote& c : campos)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

PartesPacote percorrerPacoteDados(QXmlStreamReader& r, const PercursoPacote& percurso)
{
    auto xmlInvalido = [&]() {
        return percurso.erro(
            QStringLiteral("XML inválido na linha %1, coluna %2").arg(r.lineNumber()).arg(r.columnNumber()));
    };
    auto inesperado = [&]() {
        return percurso.erro(
            QStringLiteral("elemento inesperado <%1> na linha %2").arg(r.name().toString()).arg(r.lineNumber()));
    };

    // False here means either broken XML before any element, reported with its position, or a
    // document with no element at all.
    if (!r.readNextStartElement()) {
        if (r.hasError())
            throw xmlInvalido();
        throw percurso.erro(QStringLiteral("arquivo vazio"));
    }
    if (r.name() != QLatin1String("DATAPACKET"))
        throw inesperado();

    PartesPacote partes;
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("METADATA")) {
            partes.metadados = true;
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("FIELDS")) {
                    while (r.readNextStartElement()) {
                        if (r.name() != QLatin1String("FIELD"))
                            throw inesperado();
                        percurso.campo(r);
                        // Skipping to the FIELD's end tag leaves the reader where the next
                        // readNextStartElement reaches the following sibling.
                        r.skipCurrentElement();
                    }
                } else if (!percurso.estrito || r.name() == QLatin1String("PARAMS")) {
                    if (percurso.parametros && r.name() == QLatin1String("PARAMS"))
                        percurso.parametros(r);
                    r.skipCurrentElement();
                } else {
                    throw inesperado();
                }
            }
        } else if (r.name() == QLatin1String("ROWDATA")) {
            partes.linhas = true;
            while (r.readNextStartElement()) {
                if (r.name() != QLatin1String("ROW"))
                    throw inesperado();
                percurso.linha(r);
                r.skipCurrentElement();
            }
        } else {
            throw inesperado();
        }
    }
    // Without estrito the walk stops at DATAPACKET's end tag; reading on to atEnd makes malformed
    // content after the packet set an error, which the check just below reports.
    if (percurso.estrito)
        while (!r.atEnd())
            r.readNext();
    // readNextStartElement also returns false on a parse error, which quietly ends every loop
    // above; this check turns that into the failure.
    if (r.hasError())
        throw xmlInvalido();
    return partes;
}

void percorrerArquivoPacoteDados(const QString& caminho, PercursoPacote percurso)
{
    const QString nativo = QDir::toNativeSeparators(caminho);
    QFile f(caminho);
    if (!f.exists())
        throw ErroES(QStringLiteral("Arquivo não encontrado: %1").arg(nativo), caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroES(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nativo, f.errorString()), caminho);
    // The default erro must be in place before campo is wrapped below, because the wrapper
    // captures erro by value.
    if (!percurso.erro)
        percurso.erro = [nativo, caminho](const QString& motivo) {
            return ErroES(QStringLiteral("O arquivo %1 não é um pacote de dados XML válido (%2).").arg(nativo, motivo),
                          caminho);
        };
    if (percurso.campo)
        percurso.campo = [campo = percurso.campo, erro = percurso.erro](const QXmlStreamReader& r) {
            if (r.attributes().value(QLatin1String("attrname")).isEmpty())
                throw erro(QStringLiteral("campo sem nome na linha %1").arg(r.lineNumber()));
            campo(r);
        };
    QXmlStreamReader r(&f);
    const PartesPacote partes = percorrerPacoteDados(r, percurso);
    // The parts are judged only after the whole walk, so their order inside DATAPACKET does not
    // matter.
    if (!partes.metadados)
        throw percurso.erro(QStringLiteral("sem METADATA"));
    if (!partes.linhas)
        throw percurso.erro(QStringLiteral("sem ROWDATA"));
}

PacoteLido lerPacoteDados(const QString& caminho)
{
    PacoteLido p;
    PercursoPacote percurso;
    percurso.campo = [&](const QXmlStreamReader& r) {
        const QXmlStreamAttributes a = r.attributes();
        CampoPacote c;
        c.nome = a.value(QLatin1String("attrname")).toString();
        c.tipo = a.value(QLatin1String("fieldtype")).toString();
        // toInt gives 0 when WIDTH is absent or not a number, the same 0 that makes the writer
        // omit WIDTH.
        c.largura = a.value(QLatin1String("WIDTH")).toInt();
        p.campos.push_back(c);
    };
    percurso.linha = [&](const QXmlStreamReader& r) {
        QHash<QString, QString> linha;
        for (const QXmlStreamAttribute& a : r.attributes())
            linha.insert(a.name().toString(), a.value().toString());
        p.linhas.push_back(std::move(linha));
    };
    percorrerArquivoPacoteDados(caminho, percurso);
    return p;
}
