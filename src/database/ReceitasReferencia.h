#pragma once
// The court's reference revenue file AM_RECEITAS_2015.xml (in the suite's table-definition
// folder): a data packet whose rows hold at least RECEITA (the court revenue code), and also
// NOME, NIVEL and REC_SUPERIOR. It serves the fiscal years before the classification of 2018.

#include <QString>
#include <vector>

struct ReceitaArquivo {
    QString RECEITA;
    QString NOME;
    QString NIVEL;
    QString REC_SUPERIOR;
};

// The file's path in the table-definition folder.
QString arquivoReceitasReferencia(const QString& pastaTabDef);

// The rows of the file, ordered by RECEITA. Throws ErroES "Arquivo de receitas do TCE não
// encontrado: ..." when it is missing, "Arquivo de receitas do TCE inválido: ..." when it is not
// a data packet with the field RECEITA.
std::vector<ReceitaArquivo> carregarReceitasReferencia(const QString& pastaTabDef);
