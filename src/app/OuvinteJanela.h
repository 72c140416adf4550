#pragma once
// The generation window's listener: the screen's listener, which also counts the files and
// lines of the run and names the output folder in the run's closing message.

#include "app/tela/TelaOuvinte.h"

#include <QString>
#include <optional>

class OuvinteJanela : public TelaOuvinte {
public:
    using TelaOuvinte::TelaOuvinte;

    QString pasta;   // the run's output folder

    // What the last run produced: files in the folder, their lines, and its closing report.
    int arquivos = 0;
    qint64 linhas = 0;
    int interrompidos = 0;   // files cut short by Cancel or an error (removed)
    std::optional<ResumoExecucao> ultimoResumo;

    void execucaoPreparada() override;
    void arquivoConcluido(const ArquivoConcluido& a) override;
    void resumo(const ResumoExecucao& r) override;
};
