-- Installation rows of the demonstration: the client record, the script level, the suite
-- settings read by the tax module, the logo slot and the three entities of the fictional
-- municipality of Igarapé das Garças (AM). Loaded also into an empty installation.
-- {ANO} is the fiscal year of the database.

-- The installation record (first and only row).
INSERT INTO CADCLI (ID, MEXER, EST, CLNT1, ENDERE, BAIRRO, CID, CEP, FONE, CGC, PCASP, BLOQBANCO, BLOQNOME, BLOQMSG)
VALUES (1, {ANO}, 'AM', 'PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS', 'AVENIDA DOS TUCUNARÉS, 1000', 'CENTRO',
        'IGARAPÉ DAS GARÇAS', '69999-000', '(92) 3000-0000', '04.851.327/0001-28', 'S', 'N', '', '');

-- Script level of the suite's schema.
INSERT INTO VERSAO (ID, NROSCRIPT, DTATUALIZACAO) VALUES (1, 7245, '{ANO}-01-02 08:00:00');

-- Settings of the accounting module consulted when a payment discount breaks a detail key.
INSERT INTO CONFIG_TAVO (MODULO, PARAMETRO, VALOR, DESCRICAO)
VALUES ('CONTAS', 'RECEITA_DETALHE', 'S', 'CONTROLA O SALDO FINANCEIRO PELO DETALHAMENTO DA FICHA DE RECEITA');
INSERT INTO CONFIG_TAVO (MODULO, PARAMETRO, VALOR, DESCRICAO)
VALUES ('CONTAS', 'CTA_PAG_DESCO', 'S', 'CONTROLA O SALDO DOS DESCONTOS DE PAGAMENTO POR CONTA CORRENTE');

-- The entity's picture for reports (none in the demonstration).
INSERT INTO LOGO (ID, LOGO) VALUES (1, NULL);

-- The entities of the municipality, with the court's default budget unit of each.
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP, CODLO_TCE, NOME_AUTORID, CPF_AUTORID, ATIVA, ABRE_DIARIO, DTATIVACAO)
VALUES (1, 'PREFEITURA MUNICIPAL DE IGARAPÉ DAS GARÇAS', '04.851.327/0001-28', 101, '020101',
        'MARIA DAS GRAÇAS TAPAJÓS', '418.736.205-35', 'S', 'S', '{ANO}-01-01');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP, CODLO_TCE, NOME_AUTORID, CPF_AUTORID, ATIVA, ABRE_DIARIO, DTATIVACAO)
VALUES (2, 'CÂMARA MUNICIPAL DE IGARAPÉ DAS GARÇAS', '14.927.351/0001-57', 102, '010101',
        'JOÃO BATISTA MAUÉS', '527.184.903-14', 'S', 'S', '{ANO}-01-01');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, CODAUDESP, CODLO_TCE, NOME_AUTORID, CPF_AUTORID, ATIVA, ABRE_DIARIO, DTATIVACAO)
VALUES (3, 'FUNDO MUNICIPAL DE SAÚDE DE IGARAPÉ DAS GARÇAS', '11.604.872/0001-85', 103, '020601',
        'MARIA DAS GRAÇAS TAPAJÓS', '418.736.205-35', 'S', 'S', '{ANO}-01-01');
