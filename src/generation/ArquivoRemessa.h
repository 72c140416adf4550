#pragma once
// One remittance file on disk: Windows-1252 bytes ("?" for a character outside the code
// page), every line followed by CR LF, nothing else.

#include <QByteArray>
#include <QFile>
#include <QString>

class ArquivoRemessa {
public:
    ArquivoRemessa() = default;
    ~ArquivoRemessa();
    ArquivoRemessa(const ArquivoRemessa&) = delete;
    ArquivoRemessa& operator=(const ArquivoRemessa&) = delete;

    // Creates the file empty (replacing an existing one). Throws ErroES.
    void criar(const QString& caminho);
    // Writes the line and CR LF. Throws ErroES.
    void escreverLinha(const QString& linha);
    // Flushes and closes. Throws ErroES.
    void fechar();
    bool aberto() const { return m_arquivo.isOpen(); }
    const QString& caminho() const { return m_caminho; }

    static QByteArray paraWindows1252(const QString& texto);
    static QString deWindows1252(const QByteArray& bytes);
    // Lines of a file as a text reader counts them (CR LF, LF or CR end a line); an empty
    // file, or one whose only line is empty, has 0. A missing file has 0.
    static int contarLinhas(const QString& caminho);

private:
    void descarregar();
    QFile m_arquivo;
    QString m_caminho;
    QByteArray m_buffer;
};
