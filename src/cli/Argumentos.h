#pragma once
// Arguments of the command line, parsed without surprises: every option has one form,
// "--opcao valor" or "--opcao=valor"; anything unknown is refused.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>

struct Argumentos {
    QStringList posicionais;
    QMap<QString, QString> opcoes;   // name without dashes -> value ("" for a flag)

    // `comValor`: options that take a value; `flags`: options that take none.
    // Returns an error text, or nothing when the arguments are well formed.
    static std::optional<QString> ler(const QStringList& args, const QStringList& comValor, const QStringList& flags,
                                      Argumentos& saida);
    bool tem(const QString& o) const { return opcoes.contains(o); }
    QString valor(const QString& o, const QString& padrao = {}) const { return opcoes.value(o, padrao); }
};

// The start a subcommand shares: "-h" anywhere, or "--help", prints `ajuda`; arguments that do not
// parse are refused with a pointer to "zomir COMANDO --help". `flags` leaves out "help". Gives the
// exit status when the command ends here, nothing when it goes on with `saida`.
std::optional<int> lerArgumentosDoComando(const QStringList& args, const char* comando, const char* ajuda,
                                          const QStringList& comValor, const QStringList& flags, Argumentos& saida,
                                          QTextStream& out, QTextStream& err);
