#include "ComandoZomir.h"

#include "Modelos.h"
#include "database/Dataset.h"

#include <QProcess>

ResultadoZomir executarZomir(const QStringList& args)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZOMIR_BIN", QStringLiteral(ZOMIR_BIN_DIR)) + QStringLiteral("/zomir"), args);
    // a program still running when the wait gives up has no exit status of its own
    const bool terminou = p.waitForFinished(120000);
    return {terminou && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

void SuiteComDemo::SetUpTestSuite()
{
    s_dir = new QTemporaryDir;
    // a copy of the run's demonstration installation (what "zomir demo" makes, built once)
    OpcoesDemo o;
    o.pasta = demo();
    copiarDemoModelo(o);
}

void SuiteComDemo::TearDownTestSuite()
{
    delete s_dir;
    s_dir = nullptr;
}

QStringList linhasDaConsulta(Conexao& c, const QString& sql)
{
    ClientDataSet ds(&c);
    ds.open(sql);
    QStringList r;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList l;
        for (const QString& campo : ds.campos())
            l << (ds.isNull(campo) ? QStringLiteral("<null>") : ds.texto(campo));
        r << l.join(QLatin1Char('|'));
    }
    return r;
}
