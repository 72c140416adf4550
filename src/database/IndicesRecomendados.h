#pragma once
// Indexes that the yearly schema creates for the speed of the program's queries and that an
// installation made by the suite may lack. The program does not change the suite's schema: it
// tells which index is missing and the statement that adds it.

#include <QString>
#include <QStringList>
#include <vector>

class Conexao;

struct IndiceRecomendado {
    QString nome;          // "IDX_CADCONV_NUMCONV_ANO"
    QString tabela;        // "CADCONV"
    QStringList colunas;   // in the index's order
    QString serve;         // the query it serves, for the user
};

// The indexes of the yearly schema that the program's queries rely on for speed.
const std::vector<IndiceRecomendado>& indicesRecomendados();

// Those the database lacks: no index of the table (whatever its name) begins with the columns,
// in that order. Throws ErroBanco.
std::vector<IndiceRecomendado> indicesAusentes(Conexao& conexao);

// "CREATE INDEX IDX_CADCONV_NUMCONV_ANO ON CADCONV (NUMCONV, ANO);"
QString comandoCriacao(const IndiceRecomendado& indice);

// The notice for the user: which index is missing, what it slows down and how to add it.
QString avisoIndiceAusente(const IndiceRecomendado& indice);
