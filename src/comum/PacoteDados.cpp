#include "comum/PacoteDados.h"

#include "comum/Excecoes.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

bool PacoteLido::temCampo(const QString& nome) const
{
    for (const CampoPacote& c : campos)
        if (c.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

PacoteLido lerPacoteDados(const QString& caminho)
{
    const QString nativo = QDir::toNativeSeparators(caminho);
    QFile f(caminho);
    if (!f.exists())
        throw ErroES(QStringLiteral("Arquivo não encontrado: %1").arg(nativo), caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroES(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nativo, f.errorString()), caminho);

    QXmlStreamReader r(&f);
    auto invalido = [&](const QString& motivo) {
        return ErroES(QStringLiteral("O arquivo %1 não é um pacote de dados XML válido (%2).").arg(nativo, motivo),
                      caminho);
    };
    auto inesperado = [&]() {
        return invalido(
            QStringLiteral("elemento inesperado <%1> na linha %2").arg(r.name().toString()).arg(r.lineNumber()));
    };

    if (!r.readNextStartElement()) {
        if (r.hasError())
            throw invalido(
                QStringLiteral("XML inválido na linha %1, coluna %2").arg(r.lineNumber()).arg(r.columnNumber()));
        throw invalido(QStringLiteral("arquivo vazio"));
    }
    if (r.name() != QLatin1String("DATAPACKET"))
        throw inesperado();

    PacoteLido p;
    bool temMetadados = false;
    bool temLinhas = false;
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("METADATA")) {
            temMetadados = true;
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("FIELDS")) {
                    while (r.readNextStartElement()) {
                        if (r.name() != QLatin1String("FIELD"))
                            throw inesperado();
                        const QXmlStreamAttributes a = r.attributes();
                        CampoPacote c;
                        c.nome = a.value(QLatin1String("attrname")).toString();
                        c.tipo = a.value(QLatin1String("fieldtype")).toString();
                        c.largura = a.value(QLatin1String("WIDTH")).toInt();
                        if (c.nome.isEmpty())
                            throw invalido(QStringLiteral("campo sem nome na linha %1").arg(r.lineNumber()));
                        p.campos.push_back(c);
                        r.skipCurrentElement();
                    }
                } else {
                    r.skipCurrentElement();   // PARAMS and the like
                }
            }
        } else if (r.name() == QLatin1String("ROWDATA")) {
            temLinhas = true;
            while (r.readNextStartElement()) {
                if (r.name() != QLatin1String("ROW"))
                    throw inesperado();
                QHash<QString, QString> linha;
                for (const QXmlStreamAttribute& a : r.attributes())
                    linha.insert(a.name().toString(), a.value().toString());
                p.linhas.push_back(std::move(linha));
                r.skipCurrentElement();
            }
        } else {
            throw inesperado();
        }
    }
    if (r.hasError())
        throw invalido(QStringLiteral("XML inválido na linha %1, coluna %2").arg(r.lineNumber()).arg(r.columnNumber()));
    if (!temMetadados)
        throw invalido(QStringLiteral("sem METADATA"));
    if (!temLinhas)
        throw invalido(QStringLiteral("sem ROWDATA"));
    return p;
}
