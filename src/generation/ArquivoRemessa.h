#pragma once
// One remittance file on disk: Windows-1252 bytes ("?" for a character outside the code
// page), every line followed by CR LF, nothing else.
//
// A file is complete or absent: it is written under a temporary name beside its own
// (`<name>.parcial`) and takes its name only when it is closed complete. A file that is
// discarded, or destroyed while still open, leaves nothing behind.

#include <QByteArray>
#include <QFile>
#include <QString>

class ArquivoRemessa {
public:
    ArquivoRemessa() = default;
    ~ArquivoRemessa();
    ArquivoRemessa(const ArquivoRemessa&) = delete;
    ArquivoRemessa& operator=(const ArquivoRemessa&) = delete;

    // Starts the file `caminho` empty, under its temporary name. Throws ErroES.
    void criar(const QString& caminho);
    // Writes the line and CR LF. Throws ErroES.
    void escreverLinha(const QString& linha);
    // Flushes, closes and gives the file its name (replacing a file of that name). Throws
    // ErroES, after which the file is discarded.
    void fechar();
    // Closes and removes what was written; the name is left as it was. Never throws. False
    // when the temporary file could not be removed (a folder turned read-only): it is emptied
    // instead, and `sobra` names it.
    bool descartar();
    const QString& sobra() const { return m_sobra; }
    bool aberto() const { return m_arquivo.isOpen(); }
    const QString& caminho() const { return m_caminho; }
    // The name a file is written under until it is closed.
    static QString caminhoTemporario(const QString& caminho);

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
    QString m_sobra;
};
