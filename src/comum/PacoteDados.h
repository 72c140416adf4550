#pragma once
// The client-dataset XML data packet (DATAPACKET version 2.0: METADATA with the field list,
// ROWDATA with one ROW per record, whose attributes carry the values), as this program writes
// it for the validation log and the court's reference files, and reads it back.

#include "comum/Excecoes.h"

#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <functional>
#include <initializer_list>
#include <vector>

struct CampoPacote {
    QString nome;
    QString tipo;      // "string", "i4", "date", "time", ...
    int largura = 0;   // WIDTH of a string field; 0 writes none
};

// Writes the XML declaration, opens DATAPACKET, writes METADATA with the fields and opens
// ROWDATA: the caller then writes one empty ROW element per record.
// `parametros` become attributes of PARAMS (none by default).
template <typename Campos>
void iniciarPacoteDados(QXmlStreamWriter& w, const Campos& campos,
                        const QList<std::pair<QString, QString>>& parametros = {})
{
    w.writeStartDocument(QStringLiteral("1.0"), true);
    w.writeStartElement(QStringLiteral("DATAPACKET"));
    w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
    w.writeStartElement(QStringLiteral("METADATA"));
    w.writeStartElement(QStringLiteral("FIELDS"));
    for (const CampoPacote& c : campos) {
        w.writeEmptyElement(QStringLiteral("FIELD"));
        w.writeAttribute(QStringLiteral("attrname"), c.nome);
        w.writeAttribute(QStringLiteral("fieldtype"), c.tipo);
        if (c.largura > 0)
            w.writeAttribute(QStringLiteral("WIDTH"), QString::number(c.largura));
    }
    w.writeEndElement();   // FIELDS
    w.writeEmptyElement(QStringLiteral("PARAMS"));
    for (const auto& [nome, valor] : parametros)
        w.writeAttribute(nome, valor);
    w.writeEndElement();   // METADATA
    w.writeStartElement(QStringLiteral("ROWDATA"));
}

// Closes ROWDATA, DATAPACKET and the document.
inline void encerrarPacoteDados(QXmlStreamWriter& w)
{
    w.writeEndElement();   // ROWDATA
    w.writeEndElement();   // DATAPACKET
    w.writeEndDocument();
}

// ---- reading ----

// The walk of a data packet's XML that its readers share: `campo` is called on each FIELD of
// METADATA/FIELDS and `linha` on each ROW of ROWDATA, the reader standing on the element (its
// attributes, its line); any other element, broken XML or an empty document is a failure,
// given to `erro` as its reason and thrown as the exception it builds. `estrito`: METADATA may
// hold only FIELDS and PARAMS, and the document is read to its end (something malformed after
// the packet is a failure too).
struct PercursoPacote {
    std::function<void(const QXmlStreamReader&)> campo;
    std::function<void(const QXmlStreamReader&)> linha;
    std::function<void(const QXmlStreamReader&)> parametros;   // on METADATA/PARAMS, when given
    std::function<ErroES(const QString& motivo)> erro;
    bool estrito = false;
};
// Which parts the packet had.
struct PartesPacote {
    bool metadados = false;
    bool linhas = false;
};
PartesPacote percorrerPacoteDados(QXmlStreamReader& r, const PercursoPacote& percurso);

// Walks the data packet in the file at `caminho` as percorrerPacoteDados does, as a stream: a
// missing or unreadable file, a field without a name, broken XML and a packet without METADATA
// or ROWDATA throw ErroES with a Portuguese message naming the file (`erro`, when not given,
// says the file is not a valid data packet).
void percorrerArquivoPacoteDados(const QString& caminho, PercursoPacote percurso);

// A data packet as read: its fields (METADATA) and its rows, each row the values of the
// attributes that its ROW element carries (a value absent from a row is null: not in the map).
struct PacoteLido {
    std::vector<CampoPacote> campos;
    std::vector<QHash<QString, QString>> linhas;
    bool temCampo(const QString& nome) const;
};

// Reads the data packet at `caminho`. Throws ErroES with a Portuguese message naming the file
// when it cannot be read or is not a data packet (not XML, no DATAPACKET root, no METADATA or
// ROWDATA, an element out of place).
PacoteLido lerPacoteDados(const QString& caminho);
