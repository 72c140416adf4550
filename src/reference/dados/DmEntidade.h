#pragma once
// The data of the entities window (`TdmEntidade`): every entity of TABEMPRESA with its default
// budget unit for the court (CODLO_TCE), the user's edits held in `cdsEntidade` until "&OK"
// applies them all in one transaction.

#include "database/DmBase.h"
#include "reference/dados/ConjuntoAlteravel.h"

class TdmEntidade : public TdmBase {
public:
    // Binds to `conexao`, or to the connection data module's yearly database when null.
    explicit TdmEntidade(Conexao* conexao = nullptr);

    // "select * from TABEMPRESA".
    ClientDataSet& sqlEntidade;
    // EMPRESA (key, read-only), NOME (read-only), CODAUDESP and CODLO_TCE (writable).
    ConjuntoAlteravel cdsEntidade;

    // Width of the unit code column.
    static constexpr int kTamanhoUnidade = 6;
    // The one rule of a unit code, for the window and the command line: six digits 0 to 9, or
    // nothing (no unit). Returns the reason a code breaks it, empty when it is valid.
    static QString problemaUnidade(const QString& unidade);

    // Reads every row of TABEMPRESA anew (pending edits are dropped).
    void iniciaForm();

    // Applies the pending edits in one transaction. Every failing row is reported through the
    // error translation (`Tratar_Erro`) and counted in `Erros`; then the transaction is rolled
    // back and the edits stay pending (nothing is stored). Otherwise commits and shows
    // "Alteração Salva Com Sucesso!". Returns whether the edits were stored.
    bool botaoOK();

    // Sets the unit of the entity `empresa` (its code as a number); false when the list has no
    // such entity.
    bool definirUnidade(const QString& empresa, const QString& unidade);

    // The fields the user may change.
    static bool campoEditavel(const QString& campo);

    // The reconcile event: the message of a row that failed to apply.
    void cdsEntidadeReconcileError(const QString& mensagem);

private:
    void aplicar(const ConjuntoAlteravel::Alteracao& a);
};
