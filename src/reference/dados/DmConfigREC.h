#pragma once
// The data of the revenue classification settings (`TdmConfigREC`): the suite's budgetary
// revenue allocations with the court revenue code (COD_TCE) of their revenue code, the
// automatic relation from the court's correlation tables or the reference revenue file, the
// court revenue lookup's list, the save per revenue code in one transaction, and the export and
// import of the exchange file.
//
// COD_TCE belongs to the revenue code (RECTAB), not to the allocation: a value set on one row
// is set on every row of the same revenue code, and the save writes it once per code.

#include "database/DmBase.h"
#include "database/ReceitasReferencia.h"
#include "reference/dados/ConjuntoAlteravel.h"

#include <QHash>
#include <vector>

// Where the revenue settings read.
struct AmbienteConfigREC {
    Conexao* conexao = nullptr;        // yearly database (null: the connection module's)
    Conexao* conexaoPCASP = nullptr;   // chart-of-accounts database
    QString pastaTabDef;               // table-definition folder (empty: CaminhoDB("TD"))
};

class TdmConfigREC : public TdmBase {
public:
    using Ambiente = AmbienteConfigREC;
    explicit TdmConfigREC(const Ambiente& ambiente = {});

    // The settings list: COD_TCE, CODRE, FICHA, nomre (looked up by CODRE), TEM_LANC.
    ClientDataSet& sqlConfigRec;
    ConjuntoAlteravel CdsConfigRec;
    // The reference revenue file, ordered by RECEITA.
    std::vector<ReceitaArquivo> cdsARQUIVO;

    // Loads the reference revenue file and (re)opens the settings list. When the file cannot be
    // loaded, throws its error (ErroES) and leaves the list closed.
    void iniciaForm();

    // ---- automatic relation ----
    struct ResultadoAutomatico {
        int preenchidas = 0;   // rows given a court code
        int deixadas = 0;      // rows left empty (no match or several)
    };
    // Fills every empty court code that exactly one candidate matches, by the fiscal year of
    // the installation record, and shows the closing message.
    ResultadoAutomatico botaoAutomatico();

    // ---- the court revenue lookup (F3) ----
    struct ListaPesquisa {
        std::vector<QStringList> linhas;   // RECEITA, NOME, NIVEL, REC_SUPERIOR
        QString busca;                     // text for the lookup's search box (before 2018)
    };
    // The court's revenue codes for the fiscal year, for the row `linha` of the list.
    ListaPesquisa listaPesquisa(int linha);
    // The lookup chose `receita` for the row: its digits become the court code.
    void aplicarPesquisa(int linha, const QString& receita);
    // The Delete key: clears the row's court code when it is not blank. Whether it changed.
    bool apagarCodigo(int linha);
    // Sets the court code of a row (and of every row of its revenue code).
    void definirCodigo(int linha, const QString& codTce);

    // ---- saving ----
    // Saves the pending changes, one update per revenue code, all in one transaction. On any
    // failure: the failing codes are reported through `Tratar_Erro`, the transaction is rolled
    // back, "Erro ao Gravar o Registro!" is shown and the changes stay pending. Otherwise
    // commits and shows "Salvo com sucesso!". Returns whether the changes were stored.
    bool botaoConfirmar();
    void CdsConfigRecReconcileError(const QString& mensagem);

    // ---- exchange file ----
    // Writes the rows with a court code to `caminho` (an empty list still gives a valid file).
    // Returns the number of records written. Throws ErroES when the file cannot be written.
    int botaoExportar(const QString& caminho);
    // Reads the exchange file at `caminho` and sets the court code of every row that a record
    // names (revenue code and allocation). The whole file is read as a stream and checked
    // first: a file that is not an exchange file, or larger than `kMaiorImportacao`, is
    // refused (ErroES) and changes nothing; memory grows with the list, not with the file.
    // Returns the number of records that matched a row.
    int botaoImportar(const QString& caminho);
    // The largest exchange file read (a real one holds a few thousand records, well under 1 MB).
    static constexpr qint64 kMaiorImportacao = 64LL * 1024 * 1024;

    // The fiscal year of the installation record (MEXER of CADCLI), read now.
    int exercicio();

    // The search key of the automatic relation: the revenue code without points, cut to 8
    // characters.
    static QString chaveBusca(const QString& codre);
    // Not empty and not only spaces.
    static bool preenchido(const QString& codigo) { return !codigo.trimmed().isEmpty(); }

private:
    Ambiente m_amb;
    QHash<QString, QString> m_nomes;   // CODRE -> NOMRE
    void abrirLista();
    void carregarCorrelacao(int ano, std::vector<std::pair<QString, QString>>& correlacao);
};
