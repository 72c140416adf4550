#include "cli/Instalacao.h"

#include "cli/TelaTerminal.h"

#include "comum/Excecoes.h"
#include "database/AppException.h"
#include "database/Avisos.h"
#include "database/BaseDados.h"
#include "database/Configuracao.h"
#include "database/IndicesRecomendados.h"
#include "database/ReceitasReferencia.h"
#include "pcasp/PCASPDataTAVO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Messages of the database side go to the terminal; a request to end the program is
// remembered, and the command stops as refused.
class AvisosTerminal : public IAvisos {
public:
    explicit AvisosTerminal(QTextStream& err) : m_err(err) {}
    void mensagem(const QString& texto, TipoMensagem, const QString& titulo) override
    {
        m_err << (titulo.isEmpty() ? QString() : titulo + QStringLiteral(": ")) << textoTerminal(texto) << Qt::endl;
    }
    void encerrarPrograma() override { encerrar = true; }
    bool encerrar = false;

private:
    QTextStream& m_err;
};

}   // namespace

QString pastaConfiguracao(const std::optional<QString>& opcaoConfig)
{
    if (opcaoConfig)
        return *opcaoConfig;
    const QString ambiente = qEnvironmentVariable("ZOMIR_CONFIG");
    return ambiente.isEmpty() ? QCoreApplication::applicationDirPath() : ambiente;
}

int comInstalacao(const QString& pastaConfig, QTextStream& err, const std::function<int(TDM&)>& trabalho)
{
    const QString pasta = QDir(pastaConfig).absolutePath() + QLatin1Char('/');
    if (!QFileInfo(ArquivoIni::localizar(pasta, QStringLiteral("TAVO.INI"))).isFile()) {
        err << "Arquivo de configuração TAVO.INI não encontrado em " << pasta << "." << Qt::endl
            << "Use --config com a pasta que contém o TAVO.INI, ou defina a variável de ambiente ZOMIR_CONFIG "
               "com ela (crie uma instalação de demonstração com: zomir demo PASTA)."
            << Qt::endl;
        return SaidaRecusada;
    }
    definirPastaPrograma(pasta);
    AvisosTerminal avisosTerminal(err);
    IAvisos* anterior = definirAvisos(&avisosTerminal);
    struct Restaurar {
        IAvisos* a;
        ~Restaurar() { definirAvisos(a); }
    } restaurar{anterior};

    std::unique_ptr<TDM> tdm;
    try {
        tdm = std::make_unique<TDM>(fabricaPCASP());
    } catch (const ErroAbortado&) {
        return SaidaRecusada;
    } catch (const ErroZomir& e) {
        err << "Não foi possível abrir o banco de dados do exercício:\n"
            << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
        return SaidaRecusada;
    }
    if (avisosTerminal.encerrar)
        return SaidaRecusada;
    return trabalho(*tdm);
}

std::optional<int> prepararGeracao(TDM& tdm, PedidoGeracao& p, QTextStream& err)
{
    // What the run needs besides the yearly database: the chart-of-accounts database and
    // the court's auxiliary file, both required at start as the window requires them.
    try {
        tdm.ConexaoPCASP.abrir();
    } catch (const ErroAbortado&) {
        return int(SaidaRecusada);   // the message was given
    } catch (const ErroZomir& e) {
        err << "Não foi possível abrir o banco do plano de contas (TCE_PCASP.FDB):\n"
            << textoTerminal(TfrmAppException::classificar(e).texto) << Qt::endl;
        return int(SaidaRecusada);
    }
    p.pastaTabDef = CaminhoDB(QStringLiteral("TD"));
    const QString receitas = arquivoReceitasReferencia(p.pastaTabDef);
    if (!QFileInfo(receitas).isFile()) {
        err << "Atualize os arquivos auxiliares do Tabdef. \"TAVO - Auxiliares (Tabdef)\"" << Qt::endl
            << "Arquivo não encontrado: " << QDir::toNativeSeparators(receitas) << Qt::endl;
        return int(SaidaRecusada);
    }
    // an index of the yearly schema that the installation lacks: said once per installation,
    // however many entities run; the run goes on, slower
    try {
        for (const IndiceRecomendado& i : indicesAusentes(tdm.Conexao))
            err << textoTerminal(avisoIndiceAusente(i)) << Qt::endl;
    } catch (const ErroZomir&) {
        // without the catalogue's answer nothing is said; the run itself reports real faults
    }
    return std::nullopt;
}

int gerarComInstalacao(const QString& pastaConfig, PedidoGeracao p, QTextStream& out, QTextStream& err)
{
    return comInstalacao(pastaConfig, err, [&](TDM& tdm) {
        if (const auto recusa = prepararGeracao(tdm, p, err))
            return *recusa;
        return executarGeracao(p, tdm.Conexao, &tdm.ConexaoPCASP, out, err, tdm.PCASP_OBJ);
    });
}
