#pragma once
// The data of the court revenue lookup (`TdmPesqRec`): the list the caller fills (RECEITA,
// NOME, NIVEL, REC_SUPERIOR), its ordering and the search filter.

#include "database/DmBase.h"
#include "reference/dados/ConjuntoAlteravel.h"

class TdmPesqRec : public TdmBase {
public:
    explicit TdmPesqRec(Conexao* conexao = nullptr);

    ConjuntoAlteravel CdsReceitaTCE;

    // Fills the list (one text per field, in field order).
    void preencher(const std::vector<QStringList>& linhas);
    // The search: rows whose code or description contains `texto`, letter case as typed; an
    // empty box or one of only spaces shows every row. The text is taken literally (no
    // character of it is a wildcard).
    void filtrar(const QString& texto);
};
