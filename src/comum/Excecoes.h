#pragma once
// Errors that end an operation in progress (a generation run, a save). Data problems never
// travel this road: they go to the validation log.

#include <QString>
#include <stdexcept>

class ErroZomir : public std::runtime_error {
public:
    explicit ErroZomir(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    // Portuguese text for the user.
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// A "D" value that is not a date or a "V" value that is not a number.
class ErroConversao : public ErroZomir {
public:
    enum class Tipo { Data, Numero };
    ErroConversao(Tipo tipo, const QString& texto)
        : ErroZomir(tipo == Tipo::Data ? QStringLiteral("'%1' não é uma data válida").arg(texto)
                                       : QStringLiteral("'%1' não é um valor numérico válido").arg(texto)),
          m_tipo(tipo), m_texto(texto)
    {
    }
    // The same error with where it happened before the message ("DOTACAO.REM, registro 3,
    // campo DOTACAO: 'x' não é um valor numérico válido").
    ErroConversao(const ErroConversao& origem, const QString& onde)
        : ErroZomir(onde + QStringLiteral(": ") + origem.mensagem()), m_tipo(origem.m_tipo), m_texto(origem.m_texto)
    {
    }
    Tipo tipo() const { return m_tipo; }
    // The offending value text, as the formatter received it.
    const QString& texto() const { return m_texto; }

private:
    Tipo m_tipo;
    QString m_texto;
};

// Creating, writing, closing or reading a file failed.
class ErroES : public ErroZomir {
public:
    ErroES(const QString& mensagem, const QString& caminho) : ErroZomir(mensagem), m_caminho(caminho) {}
    const QString& caminho() const { return m_caminho; }

private:
    QString m_caminho;
};

// The database refused a statement or a connection. `textoBanco` holds the server's own
// message (the part the error translator searches); `codigoNativo` the client library's code.
class ErroBanco : public ErroZomir {
public:
    ErroBanco(const QString& textoBanco, const QString& codigoNativo = {}, const QString& sql = {})
        : ErroZomir(textoBanco), m_textoBanco(textoBanco), m_codigoNativo(codigoNativo), m_sql(sql)
    {
    }
    const QString& textoBanco() const { return m_textoBanco; }
    const QString& codigoNativo() const { return m_codigoNativo; }
    const QString& sql() const { return m_sql; }

private:
    QString m_textoBanco;
    QString m_codigoNativo;
    QString m_sql;
};
