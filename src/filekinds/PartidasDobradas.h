#pragma once
// The books' balance of a folder of remittance files: in each of the month's account-movement
// files (MOVCONINICIAL.REM, MOVCONMENSAL.REM, MOVCONFINAL.REM) every entry is a debit of one
// account and a credit of another, so the file's debits add up to its credits. A difference is
// an error the court's own check would reject, named with the file and the amount.
//
// The detailed movement (MOVCONDETALHE.REM) is not set against these files: it takes other entry
// types (3 to 29, or 0 to 29 in January) than they do (0 and 1, 2 to 31, 32 and above) and only
// the accounts that carry a detail, so an account's totals may differ between them in a sound
// month, and the folder does not show by how much.

#include <QString>
#include <vector>

struct ProblemaPartidas {
    QString arquivo;      // the file's name as found in the folder
    QString problema;     // what is wrong
    QString encontrado;   // the totals and the difference
};

// Checks the account-movement files of `pasta`. A file with a line the layout cannot read (its
// width, an amount out of form) is left out: the folder check reports the line itself.
std::vector<ProblemaPartidas> verificarPartidasDobradas(const QString& pasta);

// An amount as the report shows it: "1.186.463,43".
QString valorPorExtenso(const QString& valorComPonto);
