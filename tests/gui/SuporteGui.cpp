/*
 * Starts one offscreen Qt application for the whole GUI test binary, with the window-side notice
 * handler registered, and gives tests helpers that stand in for user interaction. CaixasGravadas
 * and PreviasGravadas each install a hook for as long as they exist, recording every message box
 * or report preview and answering boxes from a queue. InstalacaoDemo copies a demo installation
 * into a temporary folder, makes it the program's folder, and only then builds the connection
 * module over it.
 */
#include "SuporteGui.h"

#include "Modelos.h"
#include "app/Protecao.h"
#include "comum/Excecoes.h"
#include "database/Configuracao.h"

#include <QFile>
#include <QFileInfo>

namespace {

class AmbienteQt : public ::testing::Environment {
public:
    void SetUp() override
    {
        // A platform already chosen by the caller is kept; otherwise offscreen, so no display is
        // needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static so the arguments outlive the application object built on them.
        static int argc = 1;
        static char nome[] = "test_gui";
        static char* argv[] = {nome, nullptr};
        app = new Aplicacao(argc, argv);
        // the database side speaks through the message boxes, which the tests answer
        definirAvisos(&avisos);
    }
    void TearDown() override
    {
        // The handler is unregistered before the application goes, so nothing is left pointing at
        // avisos.
        definirAvisos(nullptr);
        delete app;
        app = nullptr;
    }
    Aplicacao* app = nullptr;
    AvisosJanela avisos;
};

// Registering at static initialisation makes gtest run SetUp once before the first test and
// TearDown after the last.
[[maybe_unused]] ::testing::Environment* const ambienteQt = ::testing::AddGlobalTestEnvironment(new AmbienteQt);

}   // namespace

CaixasGravadas::CaixasGravadas()
{
    // Queued answers are used first. With respostas {Sim}, the first box gets Sim and a later
    // question gets Nao.
    Dialogos::setInterceptador([this](const Dialogos::Mensagem& m) {
        caixas.push_back(m);
        if (aoMostrar)
            aoMostrar(m);
        if (!respostas.empty()) {
            const int r = respostas.front();
            respostas.pop_front();
            return r;
        }
        return m.simNao ? int(Dialogos::Nao) : int(Dialogos::Ok);
    });
}

CaixasGravadas::~CaixasGravadas()
{
    Dialogos::setInterceptador({});
}

QStringList CaixasGravadas::textos() const
{
    QStringList r;
    for (const auto& c : caixas)
        r << c.texto;
    return r;
}

PreviasGravadas::PreviasGravadas()
{
    RelatorioLog::setVisualizador([this](const RelatorioLog& r, QWidget*) {
        previas.push_back(r.entradas());
        entidades.push_back(r.entidade());
        pdfs.push_back(r.pdfSugerido());
        if (aoVisualizar)
            aoVisualizar(r);
    });
}

PreviasGravadas::~PreviasGravadas()
{
    RelatorioLog::setVisualizador({});
}

// The order matters: the demo must exist and be the program's folder before TDM is created over
// it.
InstalacaoDemo::InstalacaoDemo(int ano)
{
    OpcoesDemo o;
    o.pasta = pasta();
    o.ano = ano;
    m_demo = copiarDemoModelo(o);
    definirPastaPrograma(pasta());
    m_dm = std::make_unique<TDM>();
}

InstalacaoDemo::~InstalacaoDemo()
{
    // The module is released while the program folder still names the demo, and only then is the
    // folder cleared.
    m_dm.reset();
    definirPastaPrograma(QString());
}

QString InstalacaoDemo::caminhoDB(const QString& codigo) const
{
    return CaminhoDB(codigo);
}

void InstalacaoDemo::executar(const QString& sql)
{
    m_dm->Conexao.executar(sql);
}

QStringList linhasDe(const QByteArray& dados)
{
    // "a\r\nb\r\n" splits into "a", "b" and a trailing empty string, which is dropped. A lone LF
    // stays inside its line.
    QStringList r = QString::fromLatin1(dados).split(QStringLiteral("\r\n"));
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
