#pragma once
// The chart-of-accounts rules object: the per-state rules of the court's chart of accounts
// (account details, revenue-code lengths, expense classification, fund sources) behind IPCASP,
// chosen by the installation's state and fiscal year.

#include "pcasp/IPCASP.h"

#include <QSet>
#include <optional>

// ---- per-state tables ----

// Digits kept of a revenue code, by state and period of the fiscal year (before 2018, 2018,
// 2019 on). A code that is not one of the 27 states keeps 8.
int comprimentoCodre(const QString& uf, int exercicio);
// The default expense sub-item suffix of a state ("00" for a code that is none of the 27).
QString subdesdobroPadrao(const QString& uf);

// An expense nature split into its parts ("3.3.90.30.01").
class TCatec {
public:
    explicit TCatec(const QString& natureza);
    QString Categoria, Grupo, Modalidade, Elemento, Desdobro, Subdesdobro;
    // The parts joined with "." (Desdobro and Subdesdobro only when not empty).
    QString ToString() const;
    // The parts without separators, an empty Subdesdobro replaced by the state's default.
    QString ToString(const QString& uf, const QString& exercicio) const;
};

// A revenue code ("1.1.1.2.50.0.1.1.00").
class TCodre {
public:
    explicit TCodre(const QString& codre) : Codre(codre) {}
    QString Codre;
    // Without "." and cut to the state's length for the fiscal year.
    QString ToString(const QString& uf, const QString& exercicio) const;
};

class TPCASPDespesaResult : public IPCASPDespesaResult {
public:
    QString ContaDebito() const override { return FContaDebito; }
    QString FiltroDebito() const override { return FFiltroDebito; }
    QString ContaCredito() const override { return FContaCredito; }
    QString FiltroCredito() const override { return FFiltroCredito; }
    void SetContaDebito(const QString& v) override { FContaDebito = v; }
    void SetContaCredito(const QString& v) override { FContaCredito = v; }
    void SetFiltroDebito(const QString& v) override { FFiltroDebito = v; }
    void SetFiltroCredito(const QString& v) override { FFiltroCredito = v; }

private:
    QString FContaDebito, FFiltroDebito, FContaCredito, FFiltroCredito;
};

class TPCASPReceitaResult : public IPCASPReceitaResult {
public:
    QString CONTA_BALCO_PATRIM_V() const override { return FCONTA_BALCO_PATRIM_V; }
    QString CONTA_BALCO_PATRIM_C() const override { return FCONTA_BALCO_PATRIM_C; }
    QString FILTRO_BALCO_PATRIM_V() const override { return FFILTRO_BALCO_PATRIM_V; }
    QString FILTRO_BALCO_PATRIM_C() const override { return FFILTRO_BALCO_PATRIM_C; }
    void SetContaBALCO_PATRIM_V(const QString& v) override { FCONTA_BALCO_PATRIM_V = v; }
    void SetContaBALCO_PATRIM_C(const QString& v) override { FCONTA_BALCO_PATRIM_C = v; }
    void SetFiltroBALCO_PATRIM_V(const QString& v) override { FFILTRO_BALCO_PATRIM_V = v; }
    void SetFiltroBALCO_PATRIM_C(const QString& v) override { FFILTRO_BALCO_PATRIM_C = v; }

private:
    QString FCONTA_BALCO_PATRIM_V, FFILTRO_BALCO_PATRIM_V, FCONTA_BALCO_PATRIM_C, FFILTRO_BALCO_PATRIM_C;
};

class TPCASP : public IPCASP {
public:
    // Reads the installation's PCASP flag (suite database) and the state's rules (chart-of-
    // accounts database). Database errors reach the caller.
    TPCASP(const QString& Estado, const QString& Exercicio, std::shared_ptr<IPCASPDataAccess> DataAccess);

    std::shared_ptr<IPCASPDespesaResult> GetFiltroDespesa(const QString& natureza) override;
    std::shared_ptr<IPCASPReceitaResult> GetFiltroReceita(const QString& codre) override;
    bool GetEstadoUtilizaPcasp() override;
    bool GetEstadoUtilizaSubdesdobro() override;
    bool GetEstadoUtilizaPlanoPadrao() override { return FUtilizaPlanoPadrao; }
    QString GetReceitaUFPadrao() override { return F_UF_RECEITA; }
    QString GetDespesaUFPadrao() override { return F_UF_DESPESA; }
    QString GetPlanoUFPadrao() override { return F_UF_PLANO; }
    bool GetNovoEmentarioReceita() override;
    int GetNivelReceita() override;
    QString GetMascaraReceita() override;
    int GetSubdesdobroLength(const QString& uf) override;
    QString GetPlanoRP_Virada(const QString& conta) override;
    QVariant GetCampos_ContaCorrente(int tipo, const QString& opcao) override;
    QVariant GetCampos_Matriz(int tipo, const QString& opcao) override;
    QVariant GetArqAux(const QString& nomeArquivo) override;
    QString GetFonteOrdinario(const QString& alias) override;
    bool ValidaNaturezaMSC(const QString& natureza, bool analitica) override;
    QString FiltroNaturezaMSC(const QString& natureza) override;
    QString GetFiltrosPadraoDespesa(const QString& aliasAtual, const QString& aliasAnterior, TypeFiltrosPadrao tipo,
                                    QStringList* lista) override;
    bool GetObrigaMovimentoDiario(TypeMeses mes, const QString& entidade) override;

    bool pcaspAtivo() const { return FPCASPAtivo; }
    QString filtroFonte() const { return FFiltroFonte; }

private:
    void _getEstadoPadrao();
    void carregarNMSC();
    int ano() const { return FExercicio.toInt(); }

    std::shared_ptr<IPCASPDataAccess> FDataAccess;
    bool FPCASPAtivo = false;
    QString FExercicio;
    ClientDataSet _CdsNMSC;   // the national expense-nature table, on first use
    bool _nmscCarregado = false;
    QSet<QString> _chavesNMSC;   // "C;G;M;E;D;TIPO;"
    QString FEstado;
    QString FFiltroFonte;
    bool FUtilizaPcasp = false;
    bool FUtilizaPlanoPadrao = false;
    bool FCunsultaUtilizaPcasp = true;
    QString F_UF_RECEITA, F_UF_DESPESA, F_UF_PLANO;
};
