#pragma once
// The court revenue lookup ("Pesquisa da Receita do TCE"): shows the list its caller fills,
// filters it as the user types in the search box, and closes with the OK result on Enter or a
// double click on a row (Esc closes it without a result). It reads no database by itself.

#include <QDialog>
#include <memory>
#include <vector>

class FaixaTitulo;
class GradeReferencia;
class QLabel;
class QLineEdit;
class TdmPesqRec;

class Tfrm_pesq_rec : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_pesq_rec(QWidget* parent = nullptr);
    ~Tfrm_pesq_rec() override;

    TdmPesqRec& dm() { return *m_dm; }

    // Fills the list (RECEITA, NOME, NIVEL, REC_SUPERIOR per row) and orders it by a field.
    void preencher(const std::vector<QStringList>& linhas, const QString& ordem = QStringLiteral("RECEITA"));
    // RECEITA of the current row (empty when there is none).
    QString receitaEscolhida() const;

    FaixaTitulo* pnTitulo = nullptr;
    QLabel* lblLocalizar = nullptr;
    QLineEdit* Edit1 = nullptr;
    GradeReferencia* DBREC = nullptr;
    QLabel* lblRodape = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Edit1Change(const QString& texto);
    std::unique_ptr<TdmPesqRec> m_dm;
};
