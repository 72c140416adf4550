#pragma once
// The revenue classification settings window ("Configurar Receitas (TAVO x TCE)"): the list of
// budgetary revenue allocations with the court revenue code of their revenue code; F3 picks the
// code in the court revenue lookup, Delete clears it, "Fazer Relacionamento Automático" fills
// the empty ones, "Confirmar" saves, "Fechar" closes, asking first whether to save, discard or go back when
// something was not confirmed. The
// import and export of the exchange file have their buttons, hidden.

#include "reference/dados/DmConfigREC.h"

#include <QDialog>
#include <functional>
#include <memory>

class FaixaTitulo;
class GradeReferencia;
class QLabel;
class QPushButton;
class Tfrm_pesq_rec;

class TFrmConfigREC : public QDialog {
    Q_OBJECT
public:
    explicit TFrmConfigREC(const AmbienteConfigREC& ambiente = {}, QWidget* parent = nullptr);
    ~TFrmConfigREC() override;

    // The data module, created when the window is first shown (null before).
    TdmConfigREC* dm() const { return m_dm.get(); }

    FaixaTitulo* pnTitulo = nullptr;
    GradeReferencia* DbgFichas = nullptr;
    QLabel* lblAjuda = nullptr;
    QPushButton* btnAutomatico = nullptr;
    QPushButton* BtnConfirma = nullptr;
    QPushButton* BtnFechar = nullptr;
    QPushButton* BtnImportar = nullptr;   // hidden
    QPushButton* BtnExportar = nullptr;   // hidden

    // The commands, as the buttons and keys run them.
    void btnAutomaticoClick();
    void BtnConfirmaClick();
    void BtnExportarClick();
    void BtnImportarClick();
    // F3: the court revenue lookup for the current row.
    void pesquisar();
    // Delete: clears the current row's court code.
    void apagar();
    // A click on a column title: orders the list by its field and goes to the first row.
    void DbgFichasTitleClick(int coluna);

    // "Fechar", Escape and the close box: asks first when changes were not confirmed.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    AmbienteConfigREC m_amb;
    std::unique_ptr<TdmConfigREC> m_dm;
    QWidget* m_corpo = nullptr;
};
