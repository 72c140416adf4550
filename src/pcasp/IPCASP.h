#pragma once
// The chart-of-accounts rules object as the rest of the program holds it: shared, reference
// counted (std::shared_ptr), created once at start-up over both databases for the
// installation's state and fiscal year.

#include "database/Dataset.h"
#include "pcasp/Tipos.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// Reads the two databases for the rules object. Each answer is the complete result set, held
// on the workstation (the caller reads it as a dataset of its own).
class IPCASPDataAccess {
public:
    virtual ~IPCASPDataAccess() = default;
    // A query on the chart-of-accounts database (TCE_PCASP.FDB), values bound to its "?".
    virtual ClientDataSet getData(const QString& sql, const QVariantList& parametros = {}) = 0;
    // A query on the suite's yearly database.
    virtual ClientDataSet getDataTAVO(const QString& sql, const QVariantList& parametros = {}) = 0;
};

// Accounts and filters of a commitment of one expense nature.
class IPCASPDespesaResult {
public:
    virtual ~IPCASPDespesaResult() = default;
    virtual QString ContaDebito() const = 0;
    virtual QString FiltroDebito() const = 0;
    virtual QString ContaCredito() const = 0;
    virtual QString FiltroCredito() const = 0;
    virtual void SetContaDebito(const QString& v) = 0;
    virtual void SetContaCredito(const QString& v) = 0;
    virtual void SetFiltroDebito(const QString& v) = 0;
    virtual void SetFiltroCredito(const QString& v) = 0;
};

// Patrimonial accounts and filters of one revenue code.
class IPCASPReceitaResult {
public:
    virtual ~IPCASPReceitaResult() = default;
    virtual QString CONTA_BALCO_PATRIM_V() const = 0;
    virtual QString CONTA_BALCO_PATRIM_C() const = 0;
    virtual QString FILTRO_BALCO_PATRIM_V() const = 0;
    virtual QString FILTRO_BALCO_PATRIM_C() const = 0;
    virtual void SetContaBALCO_PATRIM_V(const QString& v) = 0;
    virtual void SetContaBALCO_PATRIM_C(const QString& v) = 0;
    virtual void SetFiltroBALCO_PATRIM_V(const QString& v) = 0;
    virtual void SetFiltroBALCO_PATRIM_C(const QString& v) = 0;
};

class IPCASP {
public:
    virtual ~IPCASP() = default;

    virtual std::shared_ptr<IPCASPDespesaResult> GetFiltroDespesa(const QString& natureza) = 0;
    virtual std::shared_ptr<IPCASPReceitaResult> GetFiltroReceita(const QString& codre) = 0;
    virtual bool GetEstadoUtilizaPcasp() = 0;
    virtual bool GetEstadoUtilizaSubdesdobro() = 0;
    virtual bool GetEstadoUtilizaPlanoPadrao() = 0;
    virtual QString GetReceitaUFPadrao() = 0;
    virtual QString GetDespesaUFPadrao() = 0;
    virtual QString GetPlanoUFPadrao() = 0;
    virtual bool GetNovoEmentarioReceita() = 0;
    virtual int GetNivelReceita() = 0;
    virtual QString GetMascaraReceita() = 0;
    virtual int GetSubdesdobroLength(const QString& uf) = 0;
    virtual QString GetPlanoRP_Virada(const QString& conta) = 0;
    // The SQL field set of an account-detail type: option "S" the select list (text), "G" the
    // group-by list (text), "A" the key column names (QStringList). An invalid QVariant when
    // the chart state does not define that option for that type.
    virtual QVariant GetCampos_ContaCorrente(int tipo, const QString& opcao) = 0;
    virtual QVariant GetCampos_Matriz(int tipo, const QString& opcao) = 0;
    // The stored content of an auxiliary file; an invalid QVariant when there is none.
    virtual QVariant GetArqAux(const QString& nomeArquivo) = 0;
    virtual QString GetFonteOrdinario(const QString& alias) = 0;
    virtual bool ValidaNaturezaMSC(const QString& natureza, bool analitica) = 0;
    virtual QString FiltroNaturezaMSC(const QString& natureza) = 0;
    // `lista` receives the captions of the groupings for TpLista; for TpIndiceComponente it
    // holds the positions ("0", "1", ...) of the groupings that are checked.
    virtual QString GetFiltrosPadraoDespesa(const QString& aliasAtual, const QString& aliasAnterior,
                                            TypeFiltrosPadrao tipo, QStringList* lista) = 0;
    virtual bool GetObrigaMovimentoDiario(TypeMeses mes, const QString& entidade) = 0;
};
