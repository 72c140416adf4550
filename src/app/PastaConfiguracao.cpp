/*
 * Builds the list of folders in which to look for TAVO.INI and tests each of them. When none holds
 * the file, it loops asking the user for a folder, and each rejected choice joins the list shown
 * in the next message. The folder last chosen is kept in a per-user ini file under
 * Configuracao/PastaTavoIni, which configuracoesUsuario opens for both reading and writing. The
 * folder chooser is passed in as a function, so localizarConfiguracao itself only shows the
 * question.
 */
#include "app/PastaConfiguracao.h"

#include "app/Dialogos.h"
#include "database/Configuracao.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString kChave = QStringLiteral("Configuracao/PastaTavoIni");
const QString kTitulo = QStringLiteral("Configuração não encontrada");

// IniFormat with UserScope gives a per-user ini file instead of the platform's native settings
// store.
QSettings configuracoesUsuario()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZOMIR2018"),
                     QStringLiteral("ZOMIR2018"));
}

}   // namespace

QList<LugarConfiguracao> lugaresConfiguracao(const QString& pedida, const QString& origemPedida,
                                             const QString& pastaPrograma, const QString& lembrada)
{
    // an explicit choice is the only place looked in: another file would surprise
    if (!pedida.isEmpty())
        return {{QDir(pedida).absolutePath(), origemPedida}};
    // The program folder always comes first. The remembered folder is added only when its absolute
    // path differs, so the same folder is neither tested nor listed twice.
    QList<LugarConfiguracao> r{{QDir(pastaPrograma).absolutePath(), QStringLiteral("pasta do programa")}};
    if (!lembrada.isEmpty() && QDir(lembrada).absolutePath() != r.first().pasta)
        r.append({QDir(lembrada).absolutePath(), QStringLiteral("pasta escolhida da última vez")});
    return r;
}

bool temTavoIni(const QString& pasta)
{
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir())
        return false;
    // ArquivoIni::localizar gets the folder with a trailing '/' and finds the name whatever its
    // case. What it finds must be a regular file.
    return QFileInfo(ArquivoIni::localizar(QDir(pasta).absolutePath() + QLatin1Char('/'), QStringLiteral("TAVO.INI")))
        .isFile();
}

QString mensagemSemConfiguracao(const QList<LugarConfiguracao>& procurados)
{
    QString onde;
    for (const LugarConfiguracao& l : procurados) {
        // Lines end in a bare CR, as in the program's other messages. Folders that do not exist
        // are marked, so the user sees why each place failed.
        onde += QStringLiteral("   %1 (%2%3)\r")
                    .arg(QDir::toNativeSeparators(l.pasta), l.origem,
                         QFileInfo(l.pasta).isDir() ? QString() : QStringLiteral(", pasta inexistente"));
    }
    return QStringLiteral("Arquivo de configuração TAVO.INI não encontrado.\r\r"
                          "Procurado em:\r%1\r"
                          "O TAVO.INI do sistema de gestão indica o exercício e onde ficam os bancos de dados. "
                          "Para indicá-lo, inicie o programa com a opção --config PASTA ou defina a variável "
                          "de ambiente ZOMIR_CONFIG com a pasta que o contém (uma instalação de demonstração "
                          "é criada com: zomir demo PASTA).\r\r"
                          "Deseja escolher agora a pasta do TAVO.INI?")
        .arg(onde);
}

QString localizarConfiguracao(QList<LugarConfiguracao> lugares,
                              const std::function<QString(const QString&)>& escolherPasta)
{
    // The first place in list order that holds the file wins, and no question is asked.
    for (const LugarConfiguracao& l : lugares)
        if (temTavoIni(l.pasta))
            return l.pasta;
    for (;;) {
        if (!Dialogos::perguntar(nullptr, mensagemSemConfiguracao(lugares), kTitulo, true))
            return {};
        // The chooser opens at the last listed place, which after a wrong choice is that choice.
        // It opens in the home folder when that place does not exist.
        const QString inicial = lugares.isEmpty() ? QDir::homePath() : lugares.last().pasta;
        const QString escolhida = escolherPasta(QFileInfo(inicial).isDir() ? inicial : QDir::homePath());
        if (escolhida.isEmpty())
            return {};
        if (temTavoIni(escolhida))
            return QDir(escolhida).absolutePath();
        // A wrong choice is listed as searched in the next message. The loop ends only on a folder
        // with TAVO.INI, a "no" to the question, or Cancel.
        lugares.append({QDir(escolhida).absolutePath(), QStringLiteral("pasta escolhida")});
    }
}

QString pastaConfiguracaoLembrada()
{
    return configuracoesUsuario().value(kChave).toString();
}

void lembrarPastaConfiguracao(const QString& pasta)
{
    QSettings s = configuracoesUsuario();
    // The path is stored in absolute form so it does not depend on the working directory of the
    // next start, and sync writes it now.
    s.setValue(kChave, QDir(pasta).absolutePath());
    s.sync();
}

QString escolherPastaConfiguracao(const QString& inicial)
{
    return QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Pasta do TAVO.INI"), inicial);
}
