#pragma once
// The command line as a user runs it (the built executable), and the rows of a query as
// comparable texts.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class Conexao;

struct ResultadoZomir {
    int codigo = -1;   // exit status; -1 when the program did not end normally
    QString saida;
    QString erros;
};

// Runs `zomir` ($ZOMIR_BIN or the build's bin folder) with `args` and waits for it to end.
ResultadoZomir executarZomir(const QStringList& args);

// A suite of tests on one demonstration installation, as `zomir demo` makes it, copied before the
// suite's first test into a temporary folder that goes when the suite ends.
class SuiteComDemo : public ::testing::Test {
protected:
    // The installation's folder.
    static QString demo() { return s_dir->filePath(QStringLiteral("demo")); }

    static void SetUpTestSuite();
    static void TearDownTestSuite();

private:
    static inline QTemporaryDir* s_dir = nullptr;
};

// Every row of `sql`, each as its values joined by "|" ("<null>" for a null).
QStringList linhasDaConsulta(Conexao& c, const QString& sql);
