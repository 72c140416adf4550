#pragma once
// The court's file kinds as its layout tables give them: the start of every field, the line
// length, the fiscal years a kind is sent in and the kinds it vetoed. The tests take every count
// of kinds and every line length from this one list, never from the kinds' own records.

#include "generation/TabelaExecucao.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

struct TabelaTribunal {
    std::vector<int> inicios;   // the "Start" column, field by field
    int largura;                // the line length
    Exercicios exercicios = {};
    bool vetado = false;   // vetoed by the court: no layout, never sent
};

// Every kind of the court's tables, by name ("DOTACAO").
const std::map<QString, TabelaTribunal>& tabelasTribunal();
// The line length of a kind, by its name or its file's ("DOTACAO", "dotacao.rem").
int larguraTribunal(const QString& kindOuArquivo);
// The kinds the court receives for a fiscal year: not vetoed, sent that year.
QStringList kindsDoExercicio(int exercicio);
