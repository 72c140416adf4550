#pragma once
// The check of a folder of remittance files before it goes to the court, whoever produced the
// files. Each file's kind comes from its name (EMPENHO.REM, empenho.rem); its lines are read
// against the kind's layout (Kind::largura and Kind::layout, the same definitions the
// generators write with):
//   - every line of the layout's exact width, ending in CR LF, in Windows-1252;
//   - fields of kind N and I hold digits only (a CNPJ field may hold the alphanumeric form);
//   - fields of kind D hold a valid date AAAAMMDD or eight zeros;
//   - fields of kind V hold an amount as the formatter writes it (sign or digit, digits, point,
//     two decimals, the field's width);
//   - CPF and CNPJ fields have matching check digits (zeros: no document);
//   - the competence fields (fiscal year, year and month) agree on every line of every file;
//   - the debits of each account-movement file equal its credits (PartidasDobradas.h).
// Across files: the commitments of the liquidation, payment and invoice files are looked up in
// the commitment file of the folder, and the processes of the item and participant files in
// their process files; one that is missing may belong to an earlier month, so it is a warning.
// Files whose name is no kind are listed, not checked.

#include <QString>
#include <QStringList>
#include <vector>

enum class GravidadeVerificacao { Erro, Advertencia };

struct ProblemaVerificacao {
    QString arquivo;      // the file's name as found in the folder
    int linha = 0;        // 1 for the first line; 0: the whole file (or every line of it)
    QString campo;        // the field's name in the layout; empty for the line or the file
    QString problema;     // what is wrong
    QString encontrado;   // what was found
    GravidadeVerificacao gravidade = GravidadeVerificacao::Erro;
    bool erro() const { return gravidade == GravidadeVerificacao::Erro; }
};

struct ArquivoVerificado {
    QString arquivo;   // the file's name as found in the folder
    QString kind;      // "EMPENHO"
    int linhas = 0;
    int erros = 0;
    int advertencias = 0;
};

struct ResultadoVerificacao {
    QString pasta;
    std::vector<ArquivoVerificado> arquivos;      // by name
    QStringList desconhecidos;                    // files whose name is no kind, by name
    std::vector<ProblemaVerificacao> problemas;   // by file, then line
    // The folder's competence: "AAAAMM" from the year-and-month fields, "AAAA" when only the
    // fiscal year is written, empty when no line carries one.
    QString competencia;

    int erros() const;
    int advertencias() const;
    int linhas() const;
};

// Checks every file of `pasta` (not its subfolders). Throws ErroES when the folder cannot be
// read; a file that cannot be read is a problem of the report.
ResultadoVerificacao verificarPasta(const QString& pasta);

// One line per problem: "empenho.rem:12: VADEM: valor mal formado ...; encontrado: \"...\"".
QStringList linhasProblemas(const ResultadoVerificacao& r);
// The summary: lines, errors and warnings of each file, the totals, the competence and the
// files that were not checked.
QStringList linhasResumo(const ResultadoVerificacao& r);
