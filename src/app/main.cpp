// The desktop program: creates the connection module, the image list, the main window, the
// base data module and the audit-log module, in this order, and runs the message loop.
//
//   ZOMIR2018 [--config PASTA] [argumento] [design]
//
// --config (or the environment variable ZOMIR_CONFIG) names the folder of TAVO.INI; by default
// it is the program's folder. A second argument containing "design" shows the page with the
// queries of the run.

#include "app/Capturas.h"
#include "app/Dialogos.h"
#include "app/Gerar.h"
#include "app/Imagens.h"
#include "app/ParametrosGerar.h"
#include "app/PastaConfiguracao.h"
#include "app/PastaLog.h"
#include "app/Principal.h"
#include "app/Protecao.h"
#include "app/Traducoes.h"
#include "database/AppException.h"
#include "database/BaseDados.h"
#include "database/Configuracao.h"
#include "database/DmBase.h"
#include "database/DmNewLog.h"
#include "database/MotorEmbutido.h"
#include "generation/DmGerar.h"
#include "pcasp/PCASPDataTAVO.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// SIGTERM and SIGINT end the program in order: the thread that takes them (and the engine,
// which would otherwise shut the connections down under the program) only writes to a pipe;
// the message loop reads it, cancels a run in progress and leaves.
int g_pipeTermino[2] = {-1, -1};
std::atomic<int> g_sinal{0};   // the first signal received, read by the message loop

void aoSinalTermino(int sinal)
{
    int nenhum = 0;
    g_sinal.compare_exchange_strong(nenhum, sinal);
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(g_pipeTermino[1], &c, 1);
}

void aoSinalDoMotor()
{
    aoSinalTermino(SIGTERM);
}

void encerrarPorSinal()
{
    char buf[16];
    [[maybe_unused]] const auto n = ::read(g_pipeTermino[0], buf, sizeof buf);
    // nobody is there to answer a message: it goes to the error output
    Dialogos::setInterceptador([](const Dialogos::Mensagem& m) {
        QTextStream(stderr) << Dialogos::textoExibido(m.texto).replace(QLatin1Char('\n'), QLatin1Char(' ')) << Qt::endl;
        // nobody can answer: a question is No, and changes not saved are left unsaved
        return m.simNao || m.pendentes ? int(Dialogos::Nao) : int(Dialogos::Ok);
    });
    // a run in progress is cancelled as Cancel does: its file removed, nothing left looking complete
    for (QWidget* w : QApplication::allWidgets())
        if (auto* janela = qobject_cast<TFrmGerar*>(w);
            janela && janela->dm() && janela->dm()->emExecucao() && !janela->dm()->cancelado())
            janela->cancelar();
    QCoreApplication::exit(128 + (g_sinal.load() != 0 ? g_sinal.load() : SIGTERM));
}

// First thing in main, before any thread exists (Qt's own included): the signals are taken by
// one thread of their own and never interrupt another one (the engine's threads among them,
// which inherit the mask). The programs this one starts (editor, default application) get
// them back: Qt clears the mask of a child process.
void bloquearSinaisDeTermino()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipeTermino) != 0)
        return;
    static sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::thread([] {
        for (;;) {
            int sinal = 0;
            if (sigwait(&sinais, &sinal) == 0)
                aoSinalTermino(sinal);
        }
    }).detach();
}

// With the application made: the message loop hears the pipe (a signal received before now
// is waiting in it), and the engine leaves the signals to the program.
void instalarTermino()
{
    if (g_pipeTermino[0] < 0)
        return;
    auto* notificador = new QSocketNotifier(g_pipeTermino[0], QSocketNotifier::Read, qApp);
    QObject::connect(notificador, &QSocketNotifier::activated, qApp, [] { encerrarPorSinal(); });
    assumirSinaisDeTermino(aoSinalDoMotor);
}
#endif

// The login page of the court's portal, unless the settings name another (key URL_ECONTAS of
// section ZOMIR in ZOMIRPARAM.INI).
const QString kEnderecoEContas = QStringLiteral("https://e-contas.tce.am.gov.br/");

struct Opcoes {
    QString configArgumento;   // --config
    QString capturas;
    QStringList posicionais;
    QString erro;
};

Opcoes lerOpcoes(const QStringList& args)
{
    Opcoes o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        auto valor = [&](const QString& nome, QString& destino) {
            if (a == nome) {
                if (i + 1 >= args.size()) {
                    o.erro = QStringLiteral("Falta o valor da opção %1.").arg(nome);
                    return true;
                }
                destino = args.at(++i);
                return true;
            }
            if (a.startsWith(nome + QLatin1Char('='))) {
                destino = a.mid(nome.size() + 1);
                return true;
            }
            return false;
        };
        if (valor(QStringLiteral("--config"), o.configArgumento) || valor(QStringLiteral("--capturas"), o.capturas))
            continue;
        o.posicionais << a;
    }
    return o;
}

const char* kAjuda = "ZOMIR2018 - gerador das remessas mensais (arquivos .REM) para o tribunal de contas (janelas)\n"
                     "\n"
                     "Uso:\n"
                     "  ZOMIR2018 [--config PASTA] [argumento] [design]\n"
                     "  ZOMIR2018 -h | --help | --version\n"
                     "\n"
                     "Opções:\n"
                     "  --config PASTA   pasta que contém o TAVO.INI (também pela variável de ambiente ZOMIR_CONFIG;\n"
                     "                   sem as duas, a pasta escolhida da última vez ou a pasta do programa)\n"
                     "  --capturas PASTA tira as imagens da documentação nessa pasta e sai\n"
                     "  -h, --help       mostra esta ajuda\n"
                     "  --version        mostra a versão\n"
                     "\n"
                     "Um segundo argumento que contenha \"design\" mostra a aba das consultas da geração.\n"
                     "As opções do Qt (-platform, -style, ...) também são aceitas.\n"
                     "A geração sem janelas é feita pelo programa zomir (zomir --help).\n";

// Options of Qt itself, which QApplication takes from the command line: those with a value.
bool opcaoQtComValor(const QString& a)
{
    static const QStringList nomes = {QStringLiteral("-platform"),
                                      QStringLiteral("-platformpluginpath"),
                                      QStringLiteral("-platformtheme"),
                                      QStringLiteral("-plugin"),
                                      QStringLiteral("-qwindowgeometry"),
                                      QStringLiteral("-qwindowicon"),
                                      QStringLiteral("-qwindowtitle"),
                                      QStringLiteral("-style"),
                                      QStringLiteral("-stylesheet"),
                                      QStringLiteral("-session"),
                                      QStringLiteral("-display"),
                                      QStringLiteral("-geometry"),
                                      QStringLiteral("-name"),
                                      QStringLiteral("-title"),
                                      QStringLiteral("-visual")};
    return nomes.contains(a);
}

bool opcaoQtSemValor(const QString& a)
{
    static const QStringList nomes = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                      QStringLiteral("-nograb"), QStringLiteral("-dograb"), QStringLiteral("-sync")};
    return nomes.contains(a);
}

// What the command line asks before any window exists (no display is needed for it):
// help, version, or an option the program does not know. Returns the exit status, or -1
// to go on.
#ifdef Q_OS_UNIX
// Whether the windows have a display to go to: the platform of -platform or QT_QPA_PLATFORM (by
// default the X display, or Wayland's) and its display variable. Without one, Qt would abort
// with advice in English.
bool semTela(const QStringList& args)
{
    QString plataforma = qEnvironmentVariable("QT_QPA_PLATFORM");
    const qsizetype i = args.indexOf(QStringLiteral("-platform"));
    if (i >= 0 && i + 1 < args.size())
        plataforma = args.at(i + 1);
    plataforma = plataforma.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(';'), 0, 0).trimmed();
    const bool x = !qEnvironmentVariable("DISPLAY").isEmpty() || args.contains(QStringLiteral("-display"));
    const bool wayland = !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty();
    if (plataforma.isEmpty())
        return !x && !wayland;
    if (plataforma.startsWith(QLatin1String("xcb")))
        return !x;
    if (plataforma.startsWith(QLatin1String("wayland")))
        return !wayland;
    return false;   // offscreen, minimal, vnc, a frame buffer...
}
#endif

int opcoesSemJanela(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << kAjuda;
            return 0;
        }
        if (a == QLatin1String("--version")) {
            out << "ZOMIR2018 " << ZOMIR_VERSAO << Qt::endl;
            return 0;
        }
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args.at(i);
        if (!a.startsWith(QLatin1Char('-')))
            continue;
        if (a == QLatin1String("--config") || a == QLatin1String("--capturas") || opcaoQtComValor(a)) {
            if (i + 1 >= args.size()) {
                err << "Falta o valor da opção " << a << ". (veja: ZOMIR2018 --help)" << Qt::endl;
                return 2;
            }
            ++i;
            continue;
        }
        if (a.startsWith(QLatin1String("--config=")) || a.startsWith(QLatin1String("--capturas=")) ||
            opcaoQtSemValor(a))
            continue;
        err << "Opção desconhecida: " << a << " (veja: ZOMIR2018 --help)" << Qt::endl;
        return 2;
    }
    return -1;
}

}   // namespace

int main(int argc, char** argv)
{
    if (const int codigo = opcoesSemJanela(argc, argv); codigo >= 0)
        return codigo;
#ifdef Q_OS_UNIX
    {
        QStringList args;
        for (int i = 1; i < argc; ++i)
            args << QString::fromLocal8Bit(argv[i]);
        if (semTela(args)) {
            QTextStream(stderr)
                << "Não há tela disponível para as janelas do ZOMIR2018 (a variável DISPLAY está "
                   "vazia).\nPara usar o programa sem tela (testes, capturas, um servidor), rode-o com "
                   "QT_QPA_PLATFORM=offscreen; para gerar os arquivos sem janelas, use o programa zomir."
                << Qt::endl;
            return 2;
        }
    }
    bloquearSinaisDeTermino();
#endif
    Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ZOMIR2018"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZOMIR - E-Contas TCE-AM"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    carregarTraducoesQt(app);
#ifdef Q_OS_UNIX
    instalarTermino();
#endif

    const Opcoes opcoes = lerOpcoes(QCoreApplication::arguments());
    AvisosJanela avisosJanela;
    definirAvisos(&avisosJanela);
    if (!opcoes.erro.isEmpty()) {
        Dialogos::mostrar(nullptr, opcoes.erro, TipoMensagem::Erro, QStringLiteral("Erro"));
        return 2;
    }
    if (!opcoes.capturas.isEmpty()) {
        Dialogos::setInterceptador([](const Dialogos::Mensagem& m) {
            QTextStream(stdout) << "[mensagem] "
                                << Dialogos::textoExibido(m.texto).replace(QLatin1Char('\n'), QLatin1Char(' '))
                                << Qt::endl;
            // nobody can answer: a question is No, and changes not saved are left unsaved
            return m.simNao || m.pendentes ? int(Dialogos::Nao) : int(Dialogos::Ok);
        });
    }

    {
        // TAVO.INI is read from its folder, as if the program were installed in it.
        const bool peloArgumento = !opcoes.configArgumento.isEmpty();
        const QString pedida = peloArgumento ? opcoes.configArgumento : qEnvironmentVariable("ZOMIR_CONFIG");
        const auto lugares =
            lugaresConfiguracao(pedida, peloArgumento ? QStringLiteral("--config") : QStringLiteral("ZOMIR_CONFIG"),
                                QCoreApplication::applicationDirPath(), pastaConfiguracaoLembrada());
        const QString pasta = localizarConfiguracao(lugares, escolherPastaConfiguracao);
        if (pasta.isEmpty())
            return 2;
        // a folder the user chose here is the one of the next start from the menu
        if (std::none_of(lugares.begin(), lugares.end(), [&](const auto& l) { return l.pasta == pasta; }))
            lembrarPastaConfiguracao(pasta);
        definirPastaPrograma(pasta);
    }

    // 1. the connection data module
    std::unique_ptr<TDM> dm;
    // It creates the chart-of-accounts rules object, which reads the chart-of-accounts database:
    // that database must be reachable from the start (its connection set-up ends the program
    // when it is not).
    if (!protegido([&] { dm = std::make_unique<TDM>(fabricaPCASP()); }) || avisosJanela.encerrar())
        return 1;
    // a lost connection to the yearly database is opened again by the error handler
    if (frmAppException)
        frmAppException->setConexaoAnual(&dm->Conexao);

    // 2. the image list
    Imagens::preparar();

    // 3. the main window
    TFrmPrincipal::Ambiente amb;
    amb.conexao = &dm->Conexao;
    amb.conexaoPCASP = &dm->ConexaoPCASP;
    amb.pcasp = dm->PCASP_OBJ;
    amb.caminhoDB = [](const QString& codigo) { return CaminhoDB(codigo); };
    amb.pastaPrograma = QCoreApplication::applicationDirPath();
    amb.pastaLog = pastaLogErros(amb.pastaPrograma);
    amb.versao = TdmNewLog::GetBuildInfo();
    amb.modoDesign = opcoes.posicionais.size() >= 2 && opcoes.posicionais.at(1).contains(QLatin1String("design"));
    amb.urlEContas = kEnderecoEContas;
    protegido([&] {
        amb.arquivoIniUsuario =
            ArquivoIni::localizar(camIniUsuario(QStringLiteral("TAVO.INI")), QStringLiteral("Tavo.ini"));
        const QString url = lerValorIni(QDir(CaminhoDB(QStringLiteral("D"))).filePath(nomeArquivoParametros()),
                                        QStringLiteral("ZOMIR"), QStringLiteral("URL_ECONTAS"));
        if (!url.trimmed().isEmpty())
            amb.urlEContas = url.trimmed();
    });
    TFrmPrincipal principal(amb);

    // 4. the base data module, 5. the audit-log module
    TdmBase dmBase(&dm->Conexao);
    TdmNewLog dmNewLog;
    dmNewLog.SetCnxProjeto(&dm->Conexao);

    int codigo = 0;
    if (!opcoes.capturas.isEmpty()) {
        QTimer::singleShot(0, &principal, [&]() {
            codigo = executarCapturas(principal, opcoes.capturas);
            principal.close();
            QCoreApplication::exit(codigo);
        });
        principal.show();
    } else {
        // Without a window manager "maximized" means nothing: the window takes the screen's
        // free area itself, so that it opens at a usable size either way.
        if (const QScreen* tela = principal.screen())
            principal.setGeometry(tela->availableGeometry());
        principal.showMaximized();
    }
    const int saida = app.exec();
    definirAvisos(nullptr);
#ifdef Q_OS_UNIX
    if (g_sinal.load() != 0)
        return 128 + g_sinal.load();
#endif
    if (principal.encerrando() || avisosJanela.encerrar())
        return 1;
    return opcoes.capturas.isEmpty() ? saida : codigo;
}
