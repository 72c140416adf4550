#pragma once
// The command line as a user runs it (the built executable), and the rows of a query as
// comparable texts.

#include <QString>
#include <QStringList>

class Conexao;

struct ResultadoZomir {
    int codigo = -1;   // exit status; -1 when the program did not end normally
    QString saida;
    QString erros;
};

// Runs `zomir` ($ZOMIR_BIN or the build's bin folder) with `args` and waits for it to end.
ResultadoZomir executarZomir(const QStringList& args);

// Every row of `sql`, each as its values joined by "|" ("<null>" for a null).
QStringList linhasDaConsulta(Conexao& c, const QString& sql);
