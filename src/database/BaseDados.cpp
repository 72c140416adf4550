#include "database/BaseDados.h"

#include "comum/Excecoes.h"
#include "database/AppException.h"
#include "database/Avisos.h"
#include "database/Configuracao.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSqlDatabase>

namespace {
const QString kTituloErroBanco = QStringLiteral("Erro na Base de Dados");
}

bool driverFirebirdDisponivel(const QString& dll)
{
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QIBASE")))
        return false;
    QString nome = bibliotecaCliente(dll);
#ifndef Q_OS_WIN
    // A Windows library name ("fbclient.dll", "C:\...\FBCLIENT.DLL") stands for the platform's
    // library of the same base name, in lower case (libfbclient.so.2).
    if (nome.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)) {
        nome = nome.section(QLatin1Char('\\'), -1).section(QLatin1Char('/'), -1).toLower();
        nome.chop(4);
        QLibrary versao2(nome, 2);
        if (versao2.load())
            return true;
    }
#endif
    QLibrary biblioteca(nome);
    return biblioteca.load();
}

QString TDM::mensagemDriverAusente()
{
    return QStringLiteral(
        "Um arquivo DLL necessário para o correto funcionamento do sistema não foi encontrado "
        "(dbxfb.dlll) !!! \r\rSOLUÇÃO:\rFaça atualização do sistema utilizando o atualizador "
        "automático e marque a opção \"Biblioteca para Conexão Nova\" .\r\rO Sistema será finalizado.");
}

QString TDM::mensagemPCASPAusente()
{
    return QStringLiteral("Base de Dados com o plano de contas TCE/AM não encontrada ") +
           QStringLiteral("TCE_PCASP.FDB") + QStringLiteral("!!! O Sistema será finalizado.");
}

TDM::TDM(FabricaPCASP fabricaPCASP)
    : Conexao(QStringLiteral("Conexao")), ConexaoPCASP(QStringLiteral("ConexaoPCASP")), CdsCliente(&Conexao),
      CdsAux(&Conexao), CdsAux2(&Conexao), CdsAux3(&Conexao), qrAtualiza(&Conexao), CdsLogo(&Conexao),
      CdsPCasp(&ConexaoPCASP), CdsPCASPAux(&ConexaoPCASP), m_fabrica(std::move(fabricaPCASP))
{
    Conexao.setAntesDeConectar([this](::Conexao& c) { ConexaoBeforeConnect(c); });
    ConexaoPCASP.setAntesDeConectar([this](::Conexao& c) { ConexaoPCASPBeforeConnect(c); });
    CdsCliente.setCommandText(QStringLiteral("select * from cadcli"));
    CdsLogo.setCommandText(QStringLiteral("SELECT * FROM LOGO"));
    DataModuleCreate();
}

TDM::~TDM()
{
    PCASP_OBJ.reset();
    // the error handler must not reconnect a connection that is gone
    if (frmAppException)
        frmAppException->esquecerConexao(&Conexao);
}

void TDM::DataModuleCreate()
{
    // The first use of Conexao: it connects here.
    CdsCliente.close();
    CdsCliente.open();
    m_mexer = CdsCliente.texto(QStringLiteral("mexer"));
    m_est = CdsCliente.texto(QStringLiteral("est"));
    if (m_fabrica)
        PCASP_OBJ = m_fabrica(*this, m_est, m_mexer);
}

void TDM::ConexaoBeforeConnect(::Conexao& c)
{
    const QString pasta = camIniUsuario(QStringLiteral("TAVO.INI"));
    const QString arquivoIni = ArquivoIni::localizar(pasta, QStringLiteral("TAVO.INI"));
    const ArquivoIni ini(arquivoIni);
    const QString secao = QStringLiteral("TAVO");
    const QString Ano = ini.ler(secao, QStringLiteral("Ano"));
    // An empty or garbled file is named, rather than a database that does not exist.
    if (ini.existe() && (!ini.temSecao() || Ano.trimmed().isEmpty()))
        throw ErroES(
            QStringLiteral("O arquivo de configuração %1 está vazio ou danificado: falta a chave Ano da seção [TAVO].")
                .arg(QDir::toNativeSeparators(arquivoIni)),
            arquivoIni);
    const QString DLL = ini.ler(secao, QStringLiteral("DLL"));
    const QString Diretorio = ini.ler(secao, QStringLiteral("Diretorio_Servidor"), QStringLiteral("C:\\TAVO_8\\"));

    // The driver and its client library: without them nothing works; the program ends (the
    // rest of this set-up still runs).
    if (!driverFirebirdDisponivel(DLL)) {
        avisos().mensagem(mensagemDriverAusente(), TipoMensagem::Erro, kTituloErroBanco);
        avisos().encerrarPrograma();
    }

    // The working folder; a failure to create it is ignored (as is a folder of another
    // platform, such as the default "C:\TAVO_8\" on a workstation without drive letters).
    VarLocalServidor = Diretorio + QStringLiteral("ZOMIR2014") + barraEstacao();
    VarLocalArquivos = VarLocalServidor;
    if (QDir::isAbsolutePath(VarLocalServidor) && !QFileInfo(VarLocalServidor).isDir())
        QDir().mkdir(VarLocalServidor);

    // A local path opens on the embedded engine; "host:path" on the server. CHAR columns come
    // back trimmed. The client library of the DLL setting is the one the driver was checked with.
    c.fechar();
    c.configurar(
        parametrosBanco(CaminhoDB(QStringLiteral("B")) + QStringLiteral("TAVO") + Ano + QStringLiteral(".FDB"), true));
}

void TDM::ConexaoPCASPBeforeConnect(::Conexao& c)
{
    c.fechar();
    if (!StatusConexao(QStringLiteral("TCE_PCASP.FDB"), QStringLiteral("TD"))) {
        avisos().mensagem(mensagemPCASPAusente(), TipoMensagem::Erro, kTituloErroBanco);
        avisos().encerrarPrograma();
        // Nothing to connect to: the operation stops here, silently (the user was told).
        throw ErroAbortado(mensagemPCASPAusente());
    }
    c.configurar(parametrosBanco(CaminhoDB(QStringLiteral("TB")) + QStringLiteral("TCE_PCASP.FDB"), false));
}
