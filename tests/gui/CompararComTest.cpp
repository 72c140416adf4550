// "Comparar com…" of the generation window: offered once a run has written its folder, it
// compares that folder with the one the user chooses, shows the report and saves it.

#include "SuporteGui.h"

#include "app/Gerar.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Drives the generation window's "Comparar com…" action over a demo installation, with message
// boxes recorded rather than shown. The fixture's abrir fills the window's environment from the
// installation and shows the window. The test first runs a generation, because comparing is only
// enabled once a run has written its folder. It then builds a second folder that differs by one
// record, and replaces the window's folder and file choosers with lambdas so no real dialog opens.
// Finally it checks the report, its save, and a save that fails.
class CompararCom : public ::testing::Test {
protected:
    InstalacaoDemo inst;
    CaixasGravadas caixas;

    std::unique_ptr<TFrmGerar> abrir()
    {
        TFrmGerar::Ambiente a;
        a.conexao = &inst.anual();
        a.conexaoPCASP = &inst.pcasp();
        a.pastaTabDef = inst.caminhoDB(QStringLiteral("TD"));
        a.pastaPrograma = inst.pastaPrograma();
        a.arquivoParametros = QDir(inst.caminhoDB(QStringLiteral("D"))).filePath(QStringLiteral("ZOMIRPARAM.INI"));
        a.arquivoIniUsuario = QDir(inst.pasta()).filePath(QStringLiteral("Tavo.ini"));
        // This test does not check the navigation bar, so the callback does nothing.
        a.navegacao = [](bool) {};
        auto f = std::make_unique<TFrmGerar>(a);
        // The unique_ptr owns the window, so delete-on-close is turned off; otherwise closing the
        // window would delete it a second time.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->resize(1200, 800);
        f->show();
        EXPECT_TRUE(f->aberto());
        return f;
    }
};

}   // namespace

TEST_F(CompararCom, TheFolderJustWrittenIsComparedWithTheChosenOneAndTheReportSaved)
{
    auto f = abrir();
    // No run has written a folder yet, so there is nothing to compare against.
    EXPECT_FALSE(f->btnComparar->isEnabled());
    f->EdPasta->setText(inst.pastaSaida() + QLatin1Char('/'));
    f->CbMes->setCurrentIndex(2);
    f->btnGerar->click();
    ASSERT_FALSE(f->gerando());
    ASSERT_TRUE(f->btnComparar->isEnabled());
    // The run's summary box is removed so that the later empty check sees only boxes raised by the
    // comparison.
    caixas.caixas.clear();   // the run's own message

    // the version sent: the same files, one commitment fewer
    QTemporaryDir enviada;
    // Only the .rem files are copied, so anything else the run wrote is absent from the sent
    // folder.
    for (const QString& n : QDir(inst.pastaSaida()).entryList({QStringLiteral("*.rem")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(inst.pastaSaida()).filePath(n), enviada.filePath(n)));
    QFile emp(enviada.filePath(QStringLiteral("empenho.rem")));
    ASSERT_TRUE(emp.open(QIODevice::ReadOnly));
    QByteArray bytes = emp.readAll();
    emp.close();
    // This drops everything up to and including the first CRLF, which is the first record: for
    // "A\r\nB\r\n" indexOf gives 1, and 3 bytes go, leaving "B\r\n". The run's folder then holds a
    // line the sent one lacks, and the report calls it "incluído (linha 1)".
    bytes.remove(0, bytes.indexOf("\r\n") + 2);
    ASSERT_TRUE(emp.open(QIODevice::WriteOnly | QIODevice::Truncate));
    emp.write(bytes);
    emp.close();

    // a cancelled choice compares nothing
    f->escolherPastaEnviada = [](const QString&) { return QString(); };
    f->btnComparar->click();
    EXPECT_EQ(f->dlgComparacao, nullptr);

    QString inicial;
    f->escolherPastaEnviada = [&](const QString& i) {
        inicial = i;
        return enviada.path();
    };
    f->btnComparar->click();
    ASSERT_NE(f->dlgComparacao, nullptr);
    EXPECT_TRUE(f->dlgComparacao->isVisible());
    // Only empenho.rem was changed, so exactly one kind of file differs.
    EXPECT_EQ(f->LabComparacao->text(), QStringLiteral("As pastas diferem em 1 tipo(s) de arquivo."));
    const QString relatorio = f->memoComparacao->toPlainText();
    EXPECT_TRUE(relatorio.contains(QStringLiteral("EMPENHO.REM\n  incluído (linha 1): UNIDADE ")))
        << relatorio.toStdString();
    EXPECT_TRUE(relatorio.endsWith(QStringLiteral("As pastas diferem em 1 tipo(s) de arquivo.")))
        << relatorio.toStdString();
    EXPECT_TRUE(caixas.caixas.empty()) << caixas.textos().join(u'\n').toStdString();

    // saved whole, where the user says
    QTemporaryDir destino;
    const QString arquivo = destino.filePath(QStringLiteral("comparacao.txt"));
    QString sugerido;
    f->escolherArquivoRelatorio = [&](const QString& s) {
        sugerido = s;
        return arquivo;
    };
    f->btnSalvarComparacao->click();
    EXPECT_TRUE(sugerido.endsWith(QStringLiteral(".txt"))) << sugerido.toStdString();
    QFile salvo(arquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly | QIODevice::Text));
    // The file holds the report plus one trailing newline.
    EXPECT_EQ(QString::fromUtf8(salvo.readAll()), relatorio + u'\n');
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.caixas.front().texto.startsWith(QStringLiteral("Comparação salva em")));

    // a file that cannot be written is said, and nothing claims success
    caixas.caixas.clear();
    // The subfolder "nao" does not exist under the temporary folder, so the report cannot be
    // opened for writing there.
    f->escolherArquivoRelatorio = [&](const QString&) { return destino.filePath(QStringLiteral("nao/existe.txt")); };
    f->btnSalvarComparacao->click();
    ASSERT_EQ(caixas.caixas.size(), 1u);
    EXPECT_TRUE(caixas.caixas.front().texto.startsWith(QStringLiteral("Não foi possível salvar a comparação")));
}
