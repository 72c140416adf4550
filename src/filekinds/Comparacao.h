#pragma once
// The comparison of two folders of remittance files, kind by kind: before a month is sent again,
// what changed since the version sent. Each file's kind comes from its name; its lines are read
// by the kind's layout, and a record of one folder is matched with the record of the other that
// has the same key fields (Kind::chave: a commitment's unit, number and year); a kind without a
// key is matched line by line (the same line, wherever it is in the file). A record that moved to
// another line is the same record.
//
// The files are read as streams: each side is sorted by key in runs of bounded size written to
// temporary files and merged, so the memory a comparison takes does not grow with the files.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// A field whose value differs between the two versions of a record.
struct CampoAlterado {
    QString campo;    // its name in the kind's layout ("VADEM")
    QString antes;    // the value in the first folder, trimmed
    QString depois;   // the value in the second folder, trimmed
};

struct DiferencaRegistro {
    enum class Tipo { Incluido, Excluido, Alterado };
    Tipo tipo = Tipo::Alterado;
    QString kind;                        // "EMPENHO"
    qint64 linhaA = 0;                   // the record's line in the first folder's file (0: not there)
    qint64 linhaB = 0;                   // the record's line in the second folder's file (0: not there)
    QString chave;                       // the key fields and their values, or the line of a kind without a key
    std::vector<CampoAlterado> campos;   // the fields that changed (Alterado)
};

// One kind of the two folders.
struct ResumoKind {
    QString kind;
    QString arquivoA;   // the file's name in the first folder; empty: no file there
    QString arquivoB;
    bool porLinha = false;   // matched line by line (the kind has no key)
    qint64 registrosA = 0;
    qint64 registrosB = 0;
    qint64 incluidos = 0;   // only in the second folder
    qint64 excluidos = 0;   // only in the first folder
    qint64 alterados = 0;
    bool soNumaPasta() const { return arquivoA.isEmpty() != arquivoB.isEmpty(); }
    bool diferente() const { return soNumaPasta() || incluidos > 0 || excluidos > 0 || alterados > 0; }
};

struct ResultadoComparacao {
    QString pastaA;
    QString pastaB;
    // What the folders are of, when it differs: competence, fiscal year, entity.
    QStringList diferencasPasta;
    std::vector<ResumoKind> kinds;   // every kind with a file in either folder, by name
    QStringList naoComparados;       // files whose name is no kind, of either folder
    bool iguais() const;
    int kindsDiferentes() const;
};

// Receives the comparison as it goes: the folders' differences first, then each record that
// differs, kind by kind in name order, and each kind's summary when it is done.
class OuvinteComparacao {
public:
    virtual ~OuvinteComparacao() = default;
    virtual void diferencaPasta(const QString& texto) { (void)texto; }
    virtual void diferenca(const DiferencaRegistro& d) { (void)d; }
    virtual void kindComparado(const ResumoKind& r) { (void)r; }
};

struct OpcoesComparacao {
    // The bytes of records each side holds in memory before it writes a sorted run to disk.
    qint64 memoria = qint64(32) << 20;
};

// Compares every file of `pastaA` (the version sent) with `pastaB` (the new one). Throws ErroES,
// before anything is reported, when a folder is not a folder or a file of either cannot be read.
ResultadoComparacao compararPastas(const QString& pastaA, const QString& pastaB, OuvinteComparacao& ouvinte,
                                   const OpcoesComparacao& opcoes = {});

// The report as text, line by line: the folders' differences, then for each kind that differs
// its heading and one line per record (and one per changed field).
class RelatorioComparacao : public OuvinteComparacao {
public:
    using Saida = std::function<void(const QString& linha)>;
    explicit RelatorioComparacao(Saida saida) : m_saida(std::move(saida)) {}
    void diferencaPasta(const QString& texto) override;
    void diferenca(const DiferencaRegistro& d) override;
    void kindComparado(const ResumoKind& r) override;

private:
    void titulo(const QString& kind);
    Saida m_saida;
    QString m_kindAtual;
    bool m_inicio = true;
};

// The closing summary: one line per kind that differs, the count of those that do not, and the
// verdict.
QStringList linhasResumoComparacao(const ResultadoComparacao& r);
