#pragma once
// Voluntary transfers granted by the entity (agreements of type '2'): TRANSFERENCIAVOLUNTARIA
// (agreements and amendments of the month), CONVENENTETV (their recipients), CERTIDAOTV (the
// recipients' certificates) and TRANSFERENCIAVOLUNTARIAEMPENHO (commitments of the month
// charged to them). The last four kinds of the legal-acts group.

#include "filekinds/Comum.h"

// Their query texts, built from the run's values (MES, Mexer, EMPRESA).
QString sqlTRANSFERENCIAVOLUNTARIA(const VisaoExecucao& ex);
QString sqlCONVENENTETV(const VisaoExecucao& ex);
QString sqlCERTIDAOTV(const VisaoExecucao& ex);
QString sqlTRANSFERENCIAVOLUNTARIAEMPENHO(const VisaoExecucao& ex);

// The transfer type of an amendment (alias A of CADCONVADITAMENTO), as query text: '9' an
// amendment of value without closing date, '10' a closing without value, else '11'.
QString tipoTransfAditamento();

const Layout& layoutTRANSFERENCIAVOLUNTARIA();
const Layout& layoutCONVENENTETV();
const Layout& layoutCERTIDAOTV();
const Layout& layoutTRANSFERENCIAVOLUNTARIAEMPENHO();

// The kinds of this group: one record each.
const Kinds& kindsTransferencias();
