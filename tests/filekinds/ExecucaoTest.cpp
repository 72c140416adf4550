// Budget execution files on a real database: commitments, liquidations, invoices, payments and
// withholdings of one March, each kind's file byte for byte and its log entries.

#include "AmbienteKinds.h"

#include "filekinds/Execucao.h"
#include "filekinds/Geradores.h"

namespace {

// One March of execution of the town hall (1), with rows that must stay out: an
// extra-budgetary allocation (5 with account 3211, 6 without), a reinforcement, a type 'RD'
// entry, a zero amount, entries of February, of April and of the council (2). {ANO} is the
// fiscal year of the run.
const char* kExecucao = R"(
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'ADMINISTRAÇÃO GERAL', '2');
INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2002', 'ENSINO FUNDAMENTAL', '1');
INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.01', 'Serviços de Terceiros - PJ');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO, EXTRA, BALCO, RPROC)
  VALUES (1, 1, '02', '01', '01', '020101', '04', '122', '0004', '2001', '3', '3', '90', '39', '1001000000', 'N', NULL, NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO, EXTRA, BALCO, RPROC)
  VALUES (3, 1, '02', '02', '01', '020201', '12', '361', '0012', '2002', '3', '3', '90', '30', '', 'N', NULL, NULL);
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO, EXTRA, BALCO, RPROC)
  VALUES (5, 1, '02', '01', '01', '020101', '04', '122', '0004', '2001', '3', '3', '90', '39', '1001000000', 'S', '321110100', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO, EXTRA, BALCO, RPROC)
  VALUES (6, 1, '02', '01', '01', '020101', '04', '122', '0004', '2001', '3', '3', '90', '39', '1001000000', 'S', '218810000', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, FONCODIGO, EXTRA, BALCO, RPROC)
  VALUES (7, 2, '01', '01', '01', '010101', '10', '301', '0001', '2001', '3', '3', '90', '39', '1001000000', 'N', NULL, NULL);
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF, INEST, INSCIM, CEPCI, UF) VALUES (1, 'Construtora Águia Ltda', '01', '12.345.678/0001-90', '04.123.456-7', '55.321', 'Manaus', 'AM');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (2, 'José da Silva', '02', '123.456.789-01');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (3, 'Associação Comunitária', '03', NULL);
INSERT INTO CADCONV (CONVENIO, NUMCONV, EMPRESA) VALUES (1, '001/{ANO}', 2);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CATEC_ANT, CODLO_ANT, ANO_RESTO, PRODU, CONVENIO, TRANSFENTIDADE, LICIT, NUMLIC, CONTRATO, FOLHA_CTRL_ID) VALUES
  (25, 1, '250', NULL, '{ANT}-11-30', 900.00, 'OR', NULL, NULL, 1, '3', '3', '90', '39', '01', '3.3.90.39.01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CATEC_ANT, CODLO_ANT, ANO_RESTO, PRODU, CONVENIO, TRANSFENTIDADE, LICIT, NUMLIC, CONTRATO, FOLHA_CTRL_ID) VALUES
  (18, 1, '18', '{ANO}NE0018', '{ANO}-02-10', 800.00, 'OR', NULL, NULL, 1, '3', '3', '90', '30', '01', '3.3.90.30.01', '3.3.90.30.01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CATEC_ANT, CODLO_ANT, ANO_RESTO, PRODU, CONVENIO, TRANSFENTIDADE, LICIT, NUMLIC, CONTRATO, FOLHA_CTRL_ID) VALUES
  (10, 1, '10', '{ANO}NE0010', '{ANO}-03-05', 1500.00, 'OR', NULL, NULL, 1, '3', '3', '90', '39', '01', '3.3.90.39.01', NULL, NULL, NULL,
   'Aquisição de material & serviços' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'para a Escola Municipal' || RPAD('', 250, 'X'), NULL, NULL, 'PREGÃO PRESENCIAL', 5, '12/{ANO}', NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CATEC_ANT, CODLO_ANT, ANO_RESTO, PRODU, CONVENIO, TRANSFENTIDADE, LICIT, NUMLIC, CONTRATO, FOLHA_CTRL_ID) VALUES
  (11, 3, '11', NULL, '{ANO}-03-06', 250.50, 'ES', NULL, NULL, 2, '3', '3', '90', '30', '02', '3.3.90.30.02', NULL, NULL, NULL, 'Material de consumo', 1, NULL, 'DISPENSA DE LICITAÇÃO', NULL, 'CT-01', 7);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CATEC_ANT, CODLO_ANT, ANO_RESTO, PRODU, CONVENIO, TRANSFENTIDADE, LICIT, NUMLIC, CONTRATO, FOLHA_CTRL_ID) VALUES
  (12, 1, '12', NULL, '{ANO}-03-07', 3000.00, 'GL', NULL, NULL, 3, '3', '3', '90', '39', '01', '3.3.90.39.01', NULL, '020199', {ANT}, NULL, NULL, 2, NULL, NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CATEC_ANT, CODLO_ANT, ANO_RESTO, PRODU, CONVENIO, TRANSFENTIDADE, LICIT, NUMLIC, CONTRATO, FOLHA_CTRL_ID) VALUES
  (13, 1, '13', NULL, '{ANO}-03-08', 200.00, 'AN', NULL, 12, 1, '3', '3', '90', '39', '01', '3.3.90.39.01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, NEMPG_XML, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, CATEC_ANT, CODLO_ANT, ANO_RESTO, PRODU, CONVENIO, TRANSFENTIDADE, LICIT, NUMLIC, CONTRATO, FOLHA_CTRL_ID) VALUES
  (14, 5, '14', NULL, '{ANO}-03-09', 50.00, 'OR', NULL, NULL, 1, '3', '3', '90', '39', '01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF) VALUES (15, 1, '15', '{ANO}-03-20', 300.00, 'OR', 'S', 10, 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF) VALUES (23, 1, '15', '{ANO}-03-20', 200.25, 'OR', 'S', 10, 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF) VALUES (24, 1, '24', '{ANO}-03-25', 40.00, 'OR', 'S', 25, 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (16, 1, '16', '{ANO}-03-10', 70.00, 'RD', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (17, 1, '17', '{ANO}-03-10', 0, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (19, 7, '19', '{ANO}-03-10', 90.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (26, 6, '26', '{ANO}-03-10', 60.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PKEMPA, CODIF, PRODU) VALUES (20, 1, '20', '{ANO}-03-15', -100.00, 'AN', 18, 1, 'Anulação parcial' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'por erro');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PKEMPA, CODIF) VALUES (21, 1, '21', '{ANO}-03-16', -50.00, 'DA', 999, 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PKEMPA, CODIF) VALUES (22, 5, '22', '{ANO}-03-16', -10.00, 'AN', 14, 1);

INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (18, 1, 3, '{ANO}-03-10', 800.00, 'Liquidação');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (18, 3, NULL, '{ANO}-03-20', -300.00, 'Anulação da liquidação' || ASCII_CHAR(10) || 'por devolução');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (10, 1, NULL, '{ANO}-03-12', 1000.00, 'Liquidação');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (10, 2, NULL, '{ANO}-03-22', -100.00, 'Anulação');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (12, 1, NULL, '{ANO}-04-02', 500.00, 'Abril');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (12, 2, NULL, '{ANO}-03-28', 400.00, 'Liquidação');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (14, 1, 2, '{ANO}-03-12', 50.00, 'Restos');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (14, 2, NULL, '{ANO}-03-13', -50.00, 'Anulação');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (26, 1, NULL, '{ANO}-03-30', 60.00, 'Extra');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (19, 1, NULL, '{ANO}-03-30', 90.00, 'Câmara');

INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (1, 10, 1, '123', '1', '{ANO}-02-28', 1000.00, 0, 1000.00, 'ABC123', '13180212345678000190550010000001231000001234');
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (2, 18, 1, '456', NULL, '{ANO}-03-10', 800.00, 20.00, 820.00, 'MUN-789', NULL);
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (3, 12, 2, '789', NULL, '{ANO}-03-28', 400.00, 0, 400.00, NULL, NULL);
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (4, 12, 2, '790', NULL, '{ANO}-03-28', 0, 0, 0, NULL, NULL);
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (5, 10, 1, '000000000000', NULL, '{ANO}-03-12', 5.00, 0, 5.00, NULL, NULL);
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (6, 18, 3, '456', NULL, '{ANO}-03-20', -300.00, 0, -300.00, NULL, NULL);
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (7, 14, 1, '321', NULL, '{ANO}-03-12', 50.00, 0, 50.00, '   ', NULL);
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
  VALUES (8, 26, 1, '999', NULL, '{ANO}-03-30', 60.00, 0, 60.00, NULL, NULL);

INSERT INTO DESCON (CONTA, EMPRESA, NOME, BANCO, AGENCIA) VALUES ('11.234-5', 1, 'MOVIMENTO', '001', '3546');
INSERT INTO DESCON (CONTA, EMPRESA, NOME, BANCO, AGENCIA) VALUES ('POUP-001', 1, 'POUPANÇA', '104', '0621');
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG) VALUES (501, 1, '{ANO}-03-15');
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG) VALUES (502, 1, '{ANO}-03-15');
INSERT INTO ORDPAG (ORDPG, EMPRESA, DTPAG) VALUES (503, 1, '{ANO}-03-16');
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, DTPAG, VALOR) VALUES (10, 1, 1, NULL, '{ANO}-03-15', 1000.00);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, DTPAG, VALOR) VALUES (10, 2, NULL, 1, '{ANO}-03-15', -200.00);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, DTPAG, VALOR) VALUES (18, 5, 1, NULL, '{ANO}-03-16', 800.00);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, DTPAG, VALOR) VALUES (12, 1, 2, NULL, '{ANO}-03-28', 100.00);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, NUMSUBA, DTPAG, VALOR) VALUES (14, 1, 1, NULL, '{ANO}-03-28', 50.00);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 1, 501);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (10, 2, 502);
INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (18, 5, 503);
INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, CONTA, CHEQN) VALUES (1, 1, 501, 10, 1, '{ANO}-03-15', 600.00, '11.234-5', 'CH 1001');
INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, CONTA, CHEQN) VALUES (2, 1, 501, 10, 1, '{ANO}-03-15', 400.00, 'POUP-001', 'CH 1001');
INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, CONTA, CHEQN) VALUES (3, 1, 502, 10, 2, '{ANO}-03-15', -200.00, '11.234-5', 'ESTORNO CH 1001');
INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, CONTA, CHEQN) VALUES (4, 1, 503, 18, 5, '{ANO}-03-16', 800.00, '11.234-5', 'CH 1002');
INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, ORDPG, PKEMP, NUMSUB, DTLAN, VALOR, CONTA, CHEQN) VALUES (5, 1, 503, 14, 1, '{ANO}-03-28', 50.00, '11.234-5', 'CH 1003');

INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('9.9.1', 'CONSIGNAÇÕES');
INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1.1.1', 'IMPOSTO DE RENDA RETIDO');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (190, 1, '9.9.1', 'S', '218810102');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (110, 1, '1.1.1', 'N', '621310100');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, BALCO_TCE) VALUES (111, 1, '1.1.1', 'N', NULL);
INSERT INTO CONPLA_TCE (BALCO, TITCO) VALUES ('218810102', 'CONSIGNAÇÕES');
INSERT INTO CONPLA_TCE (BALCO, TITCO) VALUES ('621310100', 'RECEITA REALIZADA');
INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, PKEMP, NUMSUB, BALCO_PATRIM) VALUES (1, 110, '{ANO}-03-16', 25.00, 18, 5, '113510100');
INSERT INTO DESCSUB (ID, PKEMP, NUMSUB, FICHA, VALOR) VALUES (1, 10, 1, 190, 100.00);
INSERT INTO DESCSUB (ID, PKEMP, NUMSUB, FICHA, VALOR) VALUES (2, 10, 2, 190, -30.00);
INSERT INTO DESCSUB (ID, PKEMP, NUMSUB, FICHA, VALOR) VALUES (3, 18, 5, 110, 25.00);
INSERT INTO DESCSUB (ID, PKEMP, NUMSUB, FICHA, VALOR) VALUES (4, 18, 5, 111, 12.00);
INSERT INTO DESCSUB (ID, PKEMP, NUMSUB, FICHA, VALOR) VALUES (5, 12, 1, 190, 9.00);
)";

// Allocations of the functional classifications of EMPENHOUNIDADE: unit 020301 has both
// 12.361 and 12.362, 020302 only 12.361, 020307 only 12.362.
const char* kClassificacoes = R"(
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (40, 1, '02', '03', '01', '020301', '12', '361', '1', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (41, 1, '02', '03', '01', '020301', '12', '362', '1', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (42, 1, '02', '03', '02', '020302', '12', '361', '1', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (43, 1, '02', '03', '03', '020303', '12', '366', '1', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (44, 1, '02', '03', '04', '020304', '10', '301', '1', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (45, 1, '02', '03', '05', '020305', '06', '182', '1', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (46, 1, '02', '03', '06', '020306', '04', '122', '1', 'N');
INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, FONCODIGO, EXTRA) VALUES (47, 1, '02', '03', '07', '020307', '12', '362', '1', 'N');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (40, 40, '40', '{ANO}-03-11', 100.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (41, 41, '41', '{ANO}-03-11', 100.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (42, 42, '42', '{ANO}-03-11', 200.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (43, 43, '43', '{ANO}-03-11', 300.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (44, 44, '44', '{ANO}-03-11', 400.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (45, 45, '45', '{ANO}-03-11', 500.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (46, 46, '46', '{ANO}-03-11', 600.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF) VALUES (47, 47, '47', '{ANO}-03-11', 700.00, 'OR', 1);
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, REFORCO, PKEMPA, CODIF) VALUES (48, 44, '48', '{ANO}-03-12', 10.00, 'OR', 'S', 44, 1);
)";

// A money field of kind V (16 characters, two decimals).
QString v(const char* valor)
{
    return QString::fromLatin1(valor).rightJustified(16, QLatin1Char('0'));
}

const QString kExecucaoREM = QStringLiteral("EXECUÇÃO ORÇAMENTÁRIA");

class Execucao : public AmbienteKinds {
protected:
    int ano = 2018;

    void carregar(int exercicio, const char* extra = nullptr)
    {
        ano = exercicio;
        QString texto = QString::fromUtf8(kExecucao);
        if (extra)
            texto += QString::fromUtf8(extra);
        texto.replace(QStringLiteral("{ANO}"), QString::number(exercicio));
        texto.replace(QStringLiteral("{ANT}"), QString::number(exercicio - 1));
        banco.executar(texto);
    }

    void gerar(const char* kind, void (*gerador)(TdmGerar&, const Kind&), int empresa = 1)
    {
        rodar(QString::fromLatin1(kind), gerador, ano, 3, empresa, kExecucaoREM);
    }

    QString a() const { return QString::number(ano); }
};

}   // namespace

// ---------------------------------------------------------------- commitments

TEST_F(Execucao, EmpenhoWritesTheMonthsBudgetCommitmentsWithTheirDerivedColumns)
{
    carregar(2018);
    gerar("EMPENHO", EMPENHO);

    const QString historico =
        QStringLiteral("Aquisicao de material   servicos  para a Escola Municipal") + QString(197, QLatin1Char('X'));
    const QString desdobro = esp(QStringLiteral("Servicos de Terceiros - PJ"), 150);
    const QString meio = esp(10) + "0000";
    const QString brancos1 = esp(18) + esp(16) + esp(8);
    const QString brancos2 = esp(34) + esp(16) + esp(33);
    const QString l10 = "122"
                        "2018"
                        "020101" +
                        esp(QStringLiteral("2018NE0010"), 10) +
                        "3"
                        "3"
                        "90"
                        "39"
                        "1001000000"
                        "0002001" +
                        meio + v("1500.00") + esp(historico, 640) +
                        "1"
                        "20180305" +
                        brancos1 + "2" + esp(QStringLiteral("Construtora Aguia Ltda"), 50) + "12345678000190" +
                        brancos2 +
                        "2"
                        "S" +
                        esp(16) +
                        "0004"
                        "01"
                        "04" +
                        desdobro +
                        "N"
                        "3"
                        "2"
                        "1";
    const QString l11 = "361"
                        "2018"
                        "020201" +
                        esp(QStringLiteral("11"), 10) +
                        "3"
                        "3"
                        "90"
                        "30"
                        "0000000000"
                        "0002002" +
                        meio + v("250.50") + esp(QStringLiteral("Material de consumo"), 640) +
                        "2"
                        "20180306" +
                        brancos1 + "1" + esp(QStringLiteral("Jose da Silva"), 50) + "00012345678901" + brancos2 +
                        "1"
                        "S" +
                        esp(16) +
                        "0012"
                        "02"
                        "12" +
                        esp(150) +
                        "S"
                        "1"
                        "3"
                        "3";
    const QString l12 = "122"
                        "2018"
                        "020101" +
                        esp(QStringLiteral("12"), 10) +
                        "3"
                        "3"
                        "90"
                        "39"
                        "1001000000"
                        "0002001" +
                        meio + v("3000.00") + esp(640) +
                        "3"
                        "20180307" +
                        brancos1 + "3" + esp(QStringLiteral("Associacao Comunitaria"), 50) + zeros(14) + brancos2 +
                        "2"
                        "S" +
                        esp(16) +
                        "0004"
                        "01"
                        "04" +
                        desdobro +
                        "N"
                        "2"
                        "1"
                        "2";
    // a positive annulment entry takes the type of the commitment it refers to (12, global)
    const QString l13 = "122"
                        "2018"
                        "020101" +
                        esp(QStringLiteral("13"), 10) +
                        "3"
                        "3"
                        "90"
                        "39"
                        "1001000000"
                        "0002001" +
                        meio + v("200.00") + esp(640) +
                        "3"
                        "20180308" +
                        brancos1 + "2" + esp(QStringLiteral("Construtora Aguia Ltda"), 50) + "12345678000190" +
                        brancos2 +
                        "2"
                        "S" +
                        esp(16) +
                        "0004"
                        "01"
                        "04" +
                        desdobro +
                        "N"
                        "3"
                        "1"
                        "2";
    ASSERT_EQ(l10.size(), 1095);
    EXPECT_EQ(arquivo(QStringLiteral("EMPENHO")), linhasArquivo({l10, l12, l13, l11}));
    esperarLog(QStringLiteral("EMPENHO.REM"), {{QStringLiteral("NÚMERO DA FONTE DE RECURSO NÃO PODE SER VAZIO"),
                                                QStringLiteral("MÓDULO CONTAS - EMPENHO - (EMPENHO N° 11)"), 4}});
}

TEST_F(Execucao, EstornoEmpenhoWritesAnnulmentsOfOtherMonthsWithTheirLiquidatedFlag)
{
    carregar(2018);
    gerar("ESTORNOEMPENHO", ESTORNOEMPENHO);
    EXPECT_EQ(arquivo(QStringLiteral("ESTORNOEMPENHO")),
              linhasArquivo({
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("2018NE0018"), 10) +
                      "000020"
                      "20180315" +
                      v("100.00") + esp(QStringLiteral("Anulação parcialpor erro"), 120) + "S",
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("21"), 10) +
                      "000021"
                      "20180316" +
                      v("50.00") + esp(120) + "N",
              }));
    EXPECT_TRUE(dm->log().vazio());
}

TEST_F(Execucao, ReforcoEmpenhoAddsUpReinforcementsOfTheSameDayAndTakesTheReinforcedYear)
{
    carregar(2018);
    gerar("REFORCOEMPENHO", REFORCOEMPENHO);
    EXPECT_EQ(arquivo(QStringLiteral("REFORCOEMPENHO")),
              linhasArquivo({
                  "020101" + esp(QStringLiteral("2018NE0010"), 10) + "2018" + esp(QStringLiteral("15"), 10) +
                      "20180320"
                      "1001000000" +
                      v("500.25"),
                  "020101" + esp(QStringLiteral("250"), 10) + "2017" + esp(QStringLiteral("24"), 10) +
                      "20180325"
                      "1001000000" +
                      v("40.00"),
              }));
}

TEST_F(Execucao, EmpenhoUnidadeKeepsEducationOnlyWhereAUnitHasOneOfItsTwoSubfunctions)
{
    carregar(2019, kClassificacoes);
    gerar("EMPENHOUNIDADE", EMPENHOUNIDADE);
    const auto linha = [](const char* unidade, const char* empenho, const char* valor) {
        return QString::fromLatin1(unidade) + esp(QString::fromLatin1(empenho), 10) + "2019" +
               esp(QString::fromLatin1(unidade), 10) + v(valor);
    };
    EXPECT_EQ(arquivo(QStringLiteral("EMPENHOUNIDADE")), linhasArquivo({
                                                             linha("020201", "11", "250.50"),
                                                             linha("020302", "42", "200.00"),
                                                             linha("020303", "43", "300.00"),
                                                             linha("020304", "44", "400.00"),
                                                             linha("020305", "45", "500.00"),
                                                             linha("020307", "47", "700.00"),
                                                         }));
}

// ---------------------------------------------------------------- liquidations and invoices

TEST_F(Execucao, LiquidacaoTakesExtraBudgetary3211AndTheFormerUnit)
{
    carregar(2018);
    gerar("LIQUIDACAO", LIQUIDACAO);
    EXPECT_EQ(arquivo(QStringLiteral("LIQUIDACAO")),
              linhasArquivo({
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("14"), 10) + "20180312" + v("50.00") + "2" + esp(8) + "00001",
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("2018NE0010"), 10) + "20180312" + v("1000.00") + "1" + esp(8) + "00001",
                  "00000"
                  "2018"
                  "020101" +
                      esp(QStringLiteral("2018NE0018"), 10) + "20180310" + v("800.00") + "1" + esp(8) + "00001",
                  "00000"
                  "2018"
                  "020199" +
                      esp(QStringLiteral("12"), 10) + "20180328" + v("400.00") + "1" + esp(8) + "00002",
              }));
}

TEST_F(Execucao, AnulacaoLiquidacaoNamesTheAnnulledLiquidationOrZeros)
{
    carregar(2018);
    gerar("ANULACAOLIQUIDACAO", ANULACAOLIQUIDACAO);
    EXPECT_EQ(arquivo(QStringLiteral("ANULACAOLIQUIDACAO")), linhasArquivo({
                                                                 "2018"
                                                                 "020101" +
                                                                     esp(QStringLiteral("2018NE0010"), 10) +
                                                                     "00000"
                                                                     "20180322" +
                                                                     v("100.00") + "00002",
                                                                 "2018"
                                                                 "020101" +
                                                                     esp(QStringLiteral("2018NE0018"), 10) +
                                                                     "00001"
                                                                     "20180320" +
                                                                     v("300.00") + "00003",
                                                             }));
}

TEST_F(Execucao, NotaFiscalWritesTheInvoicesOfTheMonthsLiquidationsWithKeyAndInvoiceTypes)
{
    carregar(2018);
    gerar("NOTAFISCAL", NOTAFISCAL);
    const QString fornecedor1 = "2"
                                "12345678000190" +
                                esp(QStringLiteral("Construtora Águia Ltda"), 120) +
                                QStringLiteral("041234567").rightJustified(30, QLatin1Char('0')) +
                                esp(QStringLiteral("55.321"), 30) + esp(QStringLiteral("Manaus"), 30) + "AM";
    const QString fornecedor3 =
        "3" + zeros(14) + esp(QStringLiteral("Associação Comunitária"), 120) + zeros(30) + esp(30) + esp(30) + esp(2);
    const QString nfe = QStringLiteral("13180212345678000190550010000001231000001234");
    EXPECT_EQ(arquivo(QStringLiteral("NOTAFISCAL")),
              linhasArquivo({
                  // an invoice of February whose liquidation is of March
                  "020101" + zeros(17) +
                      "123"
                      "00000001"
                      "20180228" +
                      fornecedor1 + "001" + nfe + esp(QStringLiteral("ABC123"), 60) + v("1000.00") + v("0.00") +
                      v("1000.00") +
                      "002"
                      "201803",
                  // a municipal key of blanks counts as a key
                  "020101" + zeros(17) + "321" + zeros(8) + "20180312" + fornecedor1 + "002" + esp(44) + esp(60) +
                      v("50.00") + v("0.00") + v("50.00") +
                      "002"
                      "201803",
                  "020101" + zeros(17) + "456" + zeros(8) + "20180310" + fornecedor1 + "002" + esp(44) +
                      esp(QStringLiteral("MUN-789"), 60) + v("820.00") + v("20.00") + v("800.00") +
                      "001"
                      "201803",
                  "020199" + zeros(17) + "789" + zeros(8) + "20180328" + fornecedor3 + "003" + esp(44) + esp(60) +
                      v("400.00") + v("0.00") + v("400.00") +
                      "002"
                      "201803",
              }));
}

TEST_F(Execucao, CancelamentoNotaFiscalWritesTheNegativeInvoicesWithTheAnnulmentsReason)
{
    carregar(2018);
    gerar("CANCELAMENTONOTAFISCAL", CANCELAMENTONOTAFISCAL);
    EXPECT_EQ(arquivo(QStringLiteral("CANCELAMENTONOTAFISCAL")),
              linhasArquivo({
                  "020101" + zeros(17) + "456" + zeros(8) +
                      "20180320"
                      "2"
                      "12345678000190"
                      "001"
                      "20180320" +
                      esp(QStringLiteral("Anulação da liquidaçãopor devolução"), 120) + "201803",
              }));
}

TEST_F(Execucao, LiquidacaoNotaFiscalLinksEveryInvoiceOfTheMonthToItsLiquidation)
{
    carregar(2018);
    gerar("LIQUIDACAONOTAFISCAL", LIQUIDACAONOTAFISCAL);
    const QString f1 = QStringLiteral("2"
                                      "12345678000190");
    EXPECT_EQ(arquivo(QStringLiteral("LIQUIDACAONOTAFISCAL")),
              linhasArquivo({
                  zeros(17) +
                      "123"
                      "00000001"
                      "20180228"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("2018NE0010"), 10) + "00001" + f1 +
                      "002"
                      "201803",
                  zeros(17) + "321" + zeros(8) +
                      "20180312"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("14"), 10) + "00001" + f1 +
                      "002"
                      "201803",
                  zeros(17) + "456" + zeros(8) +
                      "20180310"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("2018NE0018"), 10) + "00001" + f1 +
                      "001"
                      "201803",
                  zeros(17) + "456" + zeros(8) +
                      "20180320"
                      "020101"
                      "2018" +
                      esp(QStringLiteral("2018NE0018"), 10) + "00003" + f1 +
                      "001"
                      "201803",
                  // a commitment carried over: its former unit and the year it came from
                  zeros(17) + "789" + zeros(8) +
                      "20180328"
                      "020199"
                      "2017" +
                      esp(QStringLiteral("12"), 10) +
                      "00002"
                      "3" +
                      zeros(14) +
                      "002"
                      "201803",
                  zeros(17) + "790" + zeros(8) +
                      "20180328"
                      "020199"
                      "2017" +
                      esp(QStringLiteral("12"), 10) +
                      "00002"
                      "3" +
                      zeros(14) +
                      "002"
                      "201803",
              }));
}

// ---------------------------------------------------------------- payments and withholdings

TEST_F(Execucao, PagamentoMensalGivesOneLinePerPayingBankAccount)
{
    carregar(2018);
    gerar("PAGAMENTOMENSAL", PAGAMENTOMENSAL);
    const QString outrosBancos = QStringLiteral("0000"
                                                "000000") +
                                 esp(10) +
                                 "0000"
                                 "000000" +
                                 esp(10) +
                                 "0000"
                                 "000000" +
                                 esp(10);
    EXPECT_EQ(arquivo(QStringLiteral("PAGAMENTOMENSAL")), linhasArquivo({
                                                              "00000"
                                                              "2018"
                                                              "020101" +
                                                                  esp(QStringLiteral("2018NE0010"), 10) + v("600.00") +
                                                                  "20180315"
                                                                  "0001"
                                                                  "003546" +
                                                                  esp(QStringLiteral("11.234-5"), 10) + outrosBancos +
                                                                  "20180315"
                                                                  "20180315"
                                                                  "00501"
                                                                  "00001",
                                                              "00000"
                                                              "2018"
                                                              "020101" +
                                                                  esp(QStringLiteral("2018NE0010"), 10) + v("400.00") +
                                                                  "20180315"
                                                                  "0104"
                                                                  "000621" +
                                                                  esp(QStringLiteral("POUP-001"), 10) + outrosBancos +
                                                                  "20180315"
                                                                  "20180315"
                                                                  "00501"
                                                                  "00001",
                                                              "00000"
                                                              "2018"
                                                              "020101" +
                                                                  esp(QStringLiteral("2018NE0018"), 10) + v("800.00") +
                                                                  "20180316"
                                                                  "0001"
                                                                  "003546" +
                                                                  esp(QStringLiteral("11.234-5"), 10) + outrosBancos +
                                                                  "20180316"
                                                                  "20180316"
                                                                  "00503"
                                                                  "00001",
                                                          }));
}

TEST_F(Execucao, AnulacaoPagamentoMensalWithoutLiquidationNumberWritesZeros)
{
    carregar(2018);
    gerar("ANULACAOPAGAMENTOMENSAL", ANULACAOPAGAMENTOMENSAL);
    EXPECT_EQ(arquivo(QStringLiteral("ANULACAOPAGAMENTOMENSAL")), linhasArquivo({
                                                                      "2018"
                                                                      "020101" +
                                                                          esp(QStringLiteral("2018NE0010"), 10) +
                                                                          "00000"
                                                                          "00501"
                                                                          "00502" +
                                                                          v("200.00") +
                                                                          "20180315"
                                                                          "NS",
                                                                  }));
}

TEST_F(Execucao, RetencaoEmpenhoNetsAnnulmentsAndNamesTheWithheldAccount)
{
    carregar(2018);
    gerar("RETENCAOEMPENHO", RETENCAOEMPENHO);
    EXPECT_EQ(
        arquivo(QStringLiteral("RETENCAOEMPENHO")),
        linhasArquivo({
            // 100.00 withheld and 30.00 annulled the same day: one line of 70.00 on the
            // extra-budgetary allocation's court account
            "00000"
            "2018"
            "020101" +
                esp(QStringLiteral("2018NE0010"), 10) + "2018" + esp(QStringLiteral("218810102"), 34) + v("70.00") +
                "20180315"
                "00501"
                "00001",
            // a budgetary revenue allocation without revenue entry: blanks
            "00000"
            "2018"
            "020101" +
                esp(QStringLiteral("2018NE0018"), 10) + "2018" + esp(34) + v("12.00") +
                "20180316"
                "00503"
                "00001",
            // ... with one: the entry's asset account
            "00000"
            "2018"
            "020101" +
                esp(QStringLiteral("2018NE0018"), 10) + "2018" + esp(QStringLiteral("113510100"), 34) + v("25.00") +
                "20180316"
                "00503"
                "00001",
        }));
}

TEST_F(Execucao, RetencaoEmpenhoOf2014CountsASplitPaymentsWithholdingOnce)
{
    carregar(2014);
    gerar("RETENCAOEMPENHO", RETENCAOEMPENHO);
    EXPECT_EQ(
        arquivo(QStringLiteral("RETENCAOEMPENHO")),
        linhasArquivo({
            "00000"
            "2014"
            "020101" +
                esp(QStringLiteral("2014NE0010"), 10) + "2014" + esp(QStringLiteral("218810102"), 34) + v("100.00") +
                "20140315"
                "00501"
                "00001",
            "00000"
            "2014"
            "020101" +
                esp(QStringLiteral("2014NE0010"), 10) + "2014" + esp(QStringLiteral("218810102"), 34) +
                "-000000000030.00"
                "20140315"
                "00502"
                "00000",
            "00000"
            "2014"
            "020101" +
                esp(QStringLiteral("2014NE0018"), 10) + "2014" + esp(QStringLiteral("113510100"), 34) + v("25.00") +
                "20140316"
                "00503"
                "00001",
        }));
}

TEST_F(Execucao, PagamentoRetencaoEmpenhoIsNeverProduced)
{
    carregar(2014);
    const Kind* k = kindPorNome(QStringLiteral("PAGAMENTORETENCAOEMPENHO"));
    ASSERT_NE(k, nullptr);
    rodar(
        QStringLiteral("PAGAMENTORETENCAOEMPENHO"),
        [this, k](TdmGerar& d) {
            // the list of files holds the vetoed entry, disabled and unticked
            tela.listas[Controle::CheckREM] = {{QStringLiteral("PAGAMENTORETENCAOEMPENHO (Vetado)"), false, false}};
            PedidoExecucao p;
            p.exercicio = QStringLiteral("2014");
            p.mes = 3;
            p.entidade = QStringLiteral("1");
            p.pasta = saida.path();
            p.arquivos = pedidoDaTela(tela, p.exercicio).arquivos;
            d.prepararPedido(p);
            k->gerar(d, *k);
        },
        2014, 3, 1, kExecucaoREM);
    EXPECT_FALSE(existe(QStringLiteral("PAGAMENTORETENCAOEMPENHO")));
    EXPECT_TRUE(dm->log().vazio());
}

TEST_F(Execucao, TheCouncilGetsOnlyItsOwnRows)
{
    carregar(2018);
    gerar("EMPENHO", EMPENHO, 2);
    EXPECT_TRUE(arquivo(QStringLiteral("EMPENHO"))
                    .startsWith("301"
                                "2018"
                                "010101"
                                "19        "));
    EXPECT_EQ(arquivo(QStringLiteral("EMPENHO")).count('\n'), 1);
    gerar("LIQUIDACAO", LIQUIDACAO, 2);
    EXPECT_EQ(arquivo(QStringLiteral("LIQUIDACAO")).count('\n'), 1);
    gerar("PAGAMENTOMENSAL", PAGAMENTOMENSAL, 2);
    EXPECT_EQ(arquivo(QStringLiteral("PAGAMENTOMENSAL")), QByteArray());
}
