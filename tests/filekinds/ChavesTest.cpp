// The key of each kind, by which two versions of a file are compared, names fields of the kind's
// layout, each once, and names none that the layout has twice.

#include "filekinds/Geradores.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(Layouts, EveryKeyNamesFieldsOfItsLayout)
{
    int comChave = 0;
    for (const Kind* k : todosKinds()) {
        SCOPED_TRACE(k->nome.toStdString());
        if (k->chave.isEmpty())
            continue;
        ++comChave;
        QHash<QString, int> nomes;
        for (const CampoLayout& c : k->layout())
            ++nomes[c.nome];
        QSet<QString> vistos;
        for (const QString& campo : k->chave) {
            EXPECT_EQ(nomes.value(campo), 1) << campo.toStdString();
            EXPECT_FALSE(vistos.contains(campo)) << campo.toStdString();
            vistos.insert(campo);
        }
    }
    // the commitments, liquidations, payments and account movements among them
    for (const char* n : {"EMPENHO", "LIQUIDACAO", "PAGAMENTOMENSAL", "MOVCONMENSAL", "MOVCONDETALHE"})
        EXPECT_FALSE(kindPorNome(QString::fromLatin1(n))->chave.isEmpty()) << n;
    EXPECT_GE(comChave, 40);
}
