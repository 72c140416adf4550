#include "app/OuvinteJanela.h"

#include <QDir>
#include <QFileInfo>

void OuvinteJanela::execucaoPreparada()
{
    arquivos = 0;
    linhas = 0;
    interrompidos = 0;
    ultimoResumo.reset();
    TelaOuvinte::execucaoPreparada();
}

void OuvinteJanela::arquivoConcluido(const ArquivoConcluido& a)
{
    // a file cut short by Cancel or an error was removed: it is not one of the run's files
    if (QFileInfo(QDir(pasta).filePath(a.arquivo)).isFile()) {
        ++arquivos;
        linhas += a.linhas;
    } else {
        ++interrompidos;
    }
    TelaOuvinte::arquivoConcluido(a);
}

void OuvinteJanela::resumo(const ResumoExecucao& r)
{
    ultimoResumo = r;
    ResumoExecucao comPasta = r;
    comPasta.mensagem = r.mensagem.trimmed() + QChar(13) + QChar(13) +
                        QStringLiteral("Arquivos gravados em: %1").arg(QDir::toNativeSeparators(pasta));
    TelaOuvinte::resumo(comPasta);
}
