-- Suppliers registered since July 2026, whose CNPJ carries letters (loaded once, not per lot;
-- keys from 2147400001 on, above every lot's keys, and the commitment number 99000001 above
-- every lot's numbers).
-- The town hall (1) commits, liquidates and receives an invoice from a supplier with a valid
-- alphanumeric CNPJ, signs a contract with it, has it as a bidder of the last session of lot
-- 1's competition (process 120001) and credits it in the detailed movement of March: all of it
-- clean. The health fund (3) credits, in March, a supplier whose alphanumeric CNPJ has wrong
-- check digits, which the detailed movement reports.

INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF, INEST, INSCIM, ENDERECO, CEPCI, UF)
VALUES (5701, 'REFRIGERAÇÃO TUCUXI LTDA', '01', '12.ABC.345/01DE-35', '04.771.230-8', '10.447', 'RUA DOS BOTOS, 77', 'IGARAPÉ DAS GARÇAS', 'AM');
INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF, INEST, INSCIM, ENDERECO, CEPCI, UF)
VALUES (5702, 'GRÁFICA BOTO ROSA LTDA', '01', '12.ABC.345/01DE-53', NULL, NULL, 'TRAVESSA DO MERCADO, 5', 'IGARAPÉ DAS GARÇAS', 'AM');

-- The town hall's commitment, its liquidation and its invoice.
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, CODIF, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, CATEC, PRODU)
VALUES (2147400001, 5, '99000001', '{ANO}-03-09', 9800.00, 'OR', 5701,
        '3', '3', '90', '30', '16', '3.3.90.30.16', 'MATERIAL PARA A MANUTENÇÃO DOS APARELHOS DE AR-CONDICIONADO DAS ESCOLAS');
INSERT INTO DESLIQ (PKEMP, NUMSUB, NUMSUBA, DATAE, VADEM, PRODU) VALUES (2147400001, 1, NULL, '{ANO}-03-21', 9800.00, 'ENTREGA DO MATERIAL DE REFRIGERAÇÃO');
INSERT INTO NOTA (ID, PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, VLR_DESCONTO, VLR_BRUTO, CHAVE_NOTA, NFE_CHAVE_ACESSO)
VALUES (2147400001, 2147400001, 1, '99000001', '1', '{ANO}-03-21', 9800.00, 0, 9800.00, 'NFS-E 99000001', NULL);

-- The contract, charged to the commitment's allocation.
INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, ANO, DTASSI, VIGENF, DTPUBL, VALCON, OBJETI, PROCLIC, NPROLI, MODALI, FLEGAL, ATAREGPRECO, TIPOCO)
VALUES ('0090/{ANO}', 1, 5701, {ANO}, '{ANO}-03-09', '{ANO}-12-31', '{ANO}-03-10', 9800.00, 'FORNECIMENTO DE MATERIAL DE REFRIGERAÇÃO PARA AS ESCOLAS',
        '001/{ANO}-1', NULL, 'CONCORRÊNCIA', 'LEI 8.666/93 - LICITAÇÃO', 'N', '01');
INSERT INTO CONTRATOS_DOTACAO (ID, CONTRATO, FICHA, CODLO) VALUES (2147400001, '0090/{ANO}', 5, '020202');

-- A bidder of the last session of the town hall's competition of lot 1.
INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) VALUES (120001, 2, 5701);

-- The detailed movement: the town hall's creditor, and the health fund's one with wrong check
-- digits.
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, CODIF, FORN_TIPO, FORN_IDENT, HISTORICO)
VALUES (2147400001, '{ANO}-03-20', 5, 1, '020101', '890600000', 0, 980.00, 5701, '1', '12.ABC.345/01DE-35', 'MOVIMENTO DEMONSTRATIVO - CREDOR COM CNPJ ALFANUMÉRICO');
INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, CODLO, BALCO, DEBIT, CREDI, CODIF, FORN_TIPO, FORN_IDENT, HISTORICO)
VALUES (2147400002, '{ANO}-03-22', 5, 3, NULL, '890600000', 0, 250.00, 5702, '1', '12ABC34501DE53', 'CNPJ ALFANUMÉRICO COM DÍGITO ERRADO');
