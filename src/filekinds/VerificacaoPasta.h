#pragma once
// The check of a folder of remittance files before it goes to the court, whoever produced the
// files. Each file's kind comes from its name (EMPENHO.REM, empenho.rem); only regular files are
// read (a FIFO, a device or a socket under a remittance name is reported, never opened). Lines
// are streamed against the kind's layout (Kind::largura and Kind::layout, the same definitions
// the generators write with):
//   - every line of the layout's exact width, ending in CR LF, in Windows-1252; a line far longer
//     than the layout's is one problem and is not read whole;
//   - every field by the rules of a written line (generation/RegrasCampo.h), read by its role:
//     the characters it can hold (no control byte), dates, amounts, CPF and CNPJ check digits by
//     the record's own type field;
//   - the competence fields (fiscal year, year and month) and the dates of the month of the
//     commitments, liquidations and payments agree with the folder's competence.
// Across files: the commitments of the liquidation, payment and invoice files are looked up in
// the commitment file of the folder, and the processes of the item and participant files in
// their process files; one that is missing may belong to an earlier month, so it is a warning.
// The kinds the run makes for the fiscal year that are missing are a warning too. The folder's
// other rules (the books' balance) are functions of their own, called by verificarPasta.
// Files whose name is no kind are listed, not checked. Memory stays bounded: only the first
// problems of a rule in a file are kept, the rest are counted.

#include <QString>
#include <QStringList>
#include <vector>

enum class GravidadeVerificacao { Erro, Advertencia };

struct ProblemaVerificacao {
    QString arquivo;      // the file's name as found in the folder; empty for the folder
    int linha = 0;        // 1 for the first line; 0: the whole file (or every line of it)
    QString campo;        // the field's name in the layout; empty for the line or the file
    QString problema;     // what is wrong
    QString encontrado;   // what was found
    GravidadeVerificacao gravidade = GravidadeVerificacao::Erro;
    // How many problems the entry stands for: more than 1 for the entry that counts the problems
    // of a rule past those kept for a file.
    int ocorrencias = 1;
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
    std::vector<ArquivoVerificado> arquivos;   // by name
    QStringList desconhecidos;                 // files whose name is no kind, by name
    QStringList faltando;                      // files the run makes for the fiscal year that are not in the folder
    // The log of the run that wrote the folder (its LOG_ERROS.XML), when the folder holds it:
    // its errors make the folder not clean.
    struct LogGeracao {
        bool presente = false;
        bool lido = false;     // false: it could not be read (`aviso` says why)
        bool antigo = false;   // older than the folder's remittance files: of another run, not counted
        int erros = 0;
        int advertencias = 0;
        QString arquivo;   // its name as found in the folder
        QString aviso;
    } logGeracao;
    std::vector<ProblemaVerificacao> problemas;   // by file, then line
    // The folder's competence: "AAAAMM" from the year-and-month fields, "AAAA" when only the
    // fiscal year is written, empty when no line carries one.
    QString competencia;

    int erros() const;   // found by the check (the generation's log apart)
    // Errors the generation logged (LOG_ERROS.XML of the run that wrote the folder).
    int errosGeracao() const { return logGeracao.lido && !logGeracao.antigo ? logGeracao.erros : 0; }
    // No error found by the check nor logged by the generation.
    bool limpo() const { return erros() == 0 && errosGeracao() == 0; }
    int advertencias() const;
    int linhas() const;
};

// Checks every file of `pasta` (not its subfolders). Throws ErroES when the folder cannot be
// read; a file that cannot be read is a problem of the report.
ResultadoVerificacao verificarPasta(const QString& pasta);

// One line per problem: "empenho.rem:12: VADEM: valor mal formado ...; encontrado: \"...\"";
// without the warnings when `soErros`.
QStringList linhasProblemas(const ResultadoVerificacao& r, bool soErros = false);
// One line per file and rule, with the count and the first line: errors first.
QStringList linhasPorRegra(const ResultadoVerificacao& r, bool soErros = false);
// The summary: lines, errors and warnings of each file, the totals, the competence and the
// files that were not checked.
QStringList linhasResumo(const ResultadoVerificacao& r);

// The verdict in one line: no remittance file, clean, warnings only, or errors (the check's
// and the generation's log's).
QString veredito(const ResultadoVerificacao& r);
// What a run shows under its own result after it checked the files it wrote: the verdict, and
// plainly when the check found errors that the run's log (`errosDoLog` errors) did not.
QStringList resumoAposGeracao(const ResultadoVerificacao& r, int errosDoLog);
