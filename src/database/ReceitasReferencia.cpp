/*
 * Loads the court's reference revenue file from the table-definition folder into ReceitaArquivo
 * rows sorted by RECEITA, turning each failure into an ErroES that names the file.
 */
#include "database/ReceitasReferencia.h"

#include "comum/Excecoes.h"
#include "comum/PacoteDados.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QString arquivoReceitasReferencia(const QString& pastaTabDef)
{
    return QDir(pastaTabDef).filePath(QStringLiteral("AM_RECEITAS_2015.xml"));
}

std::vector<ReceitaArquivo> carregarReceitasReferencia(const QString& pastaTabDef)
{
    const QString caminho = arquivoReceitasReferencia(pastaTabDef);
    // The file is checked before parsing, so a missing file gets its own message instead of the
    // parser's.
    if (!QFileInfo(caminho).isFile())
        throw ErroES(QStringLiteral("Arquivo de receitas do TCE não encontrado: %1\r"
                                    "Atualize os arquivos auxiliares do Tabdef.")
                         .arg(QDir::toNativeSeparators(caminho)),
                     caminho);
    PacoteLido p;
    try {
        p = lerPacoteDados(caminho);
    } catch (const ErroES& e) {
        throw ErroES(QStringLiteral("Arquivo de receitas do TCE inválido: %1 (%2)")
                         .arg(QDir::toNativeSeparators(caminho), e.mensagem()),
                     caminho);
    }
    if (!p.temCampo(QStringLiteral("RECEITA")))
        throw ErroES(QStringLiteral("Arquivo de receitas do TCE inválido: %1 (sem o campo RECEITA)")
                         .arg(QDir::toNativeSeparators(caminho)),
                     caminho);
    std::vector<ReceitaArquivo> r;
    r.reserve(p.linhas.size());
    // Only RECEITA is required as a field; NOME, NIVEL and REC_SUPERIOR are read with value()
    // whatever the packet holds.
    for (const auto& l : p.linhas)
        r.push_back({l.value(QStringLiteral("RECEITA")), l.value(QStringLiteral("NOME")),
                     l.value(QStringLiteral("NIVEL")), l.value(QStringLiteral("REC_SUPERIOR"))});
    // stable_sort keeps rows with equal RECEITA in file order. QString compares by character code,
    // so "10" sorts before "9".
    std::stable_sort(r.begin(), r.end(),
                     [](const ReceitaArquivo& a, const ReceitaArquivo& b) { return a.RECEITA < b.RECEITA; });
    return r;
}
