#pragma once
// The entities window: every entity with its default budget unit for the court, the unit the
// only column the user edits; "&OK" applies every edit in one transaction, "&Voltar" and Esc
// close the window and discard what was not applied.

#include <QDialog>
#include <memory>

class Conexao;
class FaixaTitulo;
class GradeReferencia;
class QPushButton;
class TdmEntidade;

class TFrmEntidade : public QDialog {
    Q_OBJECT
public:
    // `conexao`: the yearly database (null: the connection module's).
    explicit TFrmEntidade(Conexao* conexao = nullptr, QWidget* parent = nullptr);
    ~TFrmEntidade() override;

    // The data module, created when the window is first shown (null before).
    TdmEntidade* dm() const { return m_dm.get(); }

    FaixaTitulo* pnTitulo = nullptr;
    GradeReferencia* DBGrid1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnVoltar = nullptr;

    void btnOKClick();

    // "&Voltar", Escape and the close box: asks first when edits were not applied.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    Conexao* m_conexao;
    std::unique_ptr<TdmEntidade> m_dm;
    QWidget* m_corpo = nullptr;
};
