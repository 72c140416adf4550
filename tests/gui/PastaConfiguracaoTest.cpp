// Where the desktop program finds TAVO.INI, and the folder chooser it offers when it finds none.

#include "SuporteGui.h"

#include "app/PastaConfiguracao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void criarIni(const QString& pasta)
{
    QDir().mkpath(pasta);
    QFile f(QDir(pasta).filePath(QStringLiteral("TAVO.INI")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[TAVO]\r\nAno=2018\r\n");
}

// Answers the folder chooser as a user would: goes to `pasta` and presses the choose button.
void escolherNoDialogo(const QString& pasta, int* vezes)
{
    QTimer::singleShot(50, [=]() {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) {
            escolherNoDialogo(pasta, vezes);   // not open yet
            return;
        }
        ++*vezes;
        d->setDirectory(pasta);
        static_cast<QDialog*>(d)->accept();   // the button "Choose"
    });
}

}   // namespace

TEST(PastaConfiguracao, PlacesInOrderAndTheFirstWithTavoIniWins)
{
    QTemporaryDir dir;
    const QString programa = dir.filePath(QStringLiteral("bin"));
    const QString lembrada = dir.filePath(QStringLiteral("tavo"));
    QDir().mkpath(programa);
    criarIni(lembrada);

    auto lugares = lugaresConfiguracao({}, {}, programa, lembrada);
    ASSERT_EQ(lugares.size(), 2);
    EXPECT_EQ(lugares.at(0).pasta, programa);
    EXPECT_EQ(lugares.at(0).origem, QStringLiteral("pasta do programa"));
    EXPECT_EQ(lugares.at(1).pasta, lembrada);
    CaixasGravadas caixas;
    EXPECT_EQ(localizarConfiguracao(lugares, [](const QString&) { return QString(); }), lembrada);
    EXPECT_TRUE(caixas.caixas.empty());

    // a TAVO.INI beside the program comes first, as for the suite's other modules
    criarIni(programa);
    EXPECT_EQ(localizarConfiguracao(lugares, [](const QString&) { return QString(); }), programa);

    // --config (or ZOMIR_CONFIG) is the only place looked in
    lugares =
        lugaresConfiguracao(dir.filePath(QStringLiteral("outra")), QStringLiteral("--config"), programa, lembrada);
    ASSERT_EQ(lugares.size(), 1);
    EXPECT_EQ(lugares.at(0).origem, QStringLiteral("--config"));
}

// Nothing found: the question names every place looked in; Yes opens the real chooser, a
// folder without TAVO.INI is refused with the question again (now naming it too), and a folder
// with one is taken.
TEST(PastaConfiguracao, WithoutTavoIniTheUserChoosesTheFolder)
{
    QTemporaryDir dir;
    const QString programa = dir.filePath(QStringLiteral("bin"));
    const QString errada = dir.filePath(QStringLiteral("errada"));
    const QString certa = dir.filePath(QStringLiteral("tavo"));
    QDir().mkpath(programa);
    QDir().mkpath(errada);
    criarIni(certa);

    CaixasGravadas caixas;
    caixas.respostas = {Dialogos::Sim, Dialogos::Sim};
    int vezes = 0;
    QStringList escolhas{errada, certa};
    caixas.aoMostrar = [&](const Dialogos::Mensagem&) { escolherNoDialogo(escolhas.takeFirst(), &vezes); };
    const QString r = localizarConfiguracao(lugaresConfiguracao({}, {}, programa, {}), escolherPastaConfiguracao);
    EXPECT_EQ(r, certa);
    EXPECT_EQ(vezes, 2);
    ASSERT_EQ(caixas.caixas.size(), 2u);
    EXPECT_TRUE(caixas.caixas.at(0).simNao);
    EXPECT_TRUE(caixas.caixas.at(0).simPadrao);   // the offer is taken with Enter
    EXPECT_EQ(caixas.caixas.at(0).titulo, QStringLiteral("Configuração não encontrada"));
    EXPECT_EQ(caixas.caixas.at(0).texto, mensagemSemConfiguracao({{programa, QStringLiteral("pasta do programa")}}));
    EXPECT_TRUE(caixas.caixas.at(0).texto.startsWith(
        QStringLiteral("Arquivo de configuração TAVO.INI não encontrado.\r\rProcurado em:\r   ") + programa +
        QStringLiteral(" (pasta do programa)\r")));
    EXPECT_TRUE(caixas.caixas.at(1).texto.contains(errada + QStringLiteral(" (pasta escolhida)")));

    // No: the program gives up (and ends)
    caixas.caixas.clear();
    caixas.aoMostrar = {};
    caixas.respostas = {Dialogos::Nao};
    EXPECT_EQ(localizarConfiguracao(lugaresConfiguracao({}, {}, programa, {}), escolherPastaConfiguracao), QString());
    EXPECT_EQ(caixas.caixas.size(), 1u);
}
