-- Chart-of-accounts database (TCE_PCASP.FDB): the courts' charts of accounts and classification
-- tables, kept per state (UF) and fiscal year (ANO) for the whole suite.
-- Dialect 3, default character set WIN1252 (the database itself is created by the program).
-- Codes and flags are VARCHAR: this database is read without trimming CHAR columns, and a
-- CHAR read through a UTF-8 conversation comes back padded beyond its declared length.

SET SQL DIALECT 3;

-- Per-state rules: whether the state follows the standard (SP) revenue, expense and chart rules,
-- and the first fiscal year in which the state uses the PCASP chart.
CREATE TABLE ESTADOS_PCASP (
    UF          VARCHAR(2) NOT NULL,
    NOME        VARCHAR(40),
    UTILIZA_RECEITA_PADRAO VARCHAR(1) DEFAULT 'N',
    UTILIZA_DESPESA_PADRAO VARCHAR(1) DEFAULT 'N',
    UTILIZA_PLANO_PADRAO   VARCHAR(1) DEFAULT 'N',
    EXERC_INICIAL VARCHAR(4),
    CONSTRAINT PK_ESTADOS_PCASP PRIMARY KEY (UF)
);

-- The court's revenue codes by state and year, with the accounting events of each code.
CREATE TABLE TABRECEITA (
    UF          VARCHAR(2) NOT NULL,
    ANO         INTEGER NOT NULL,
    CODRE       VARCHAR(20) NOT NULL,
    DESCRICAO   VARCHAR(300),
    NIVEL       SMALLINT,
    TIPO        VARCHAR(1),
    CONTA_VARIACAO  VARCHAR(34),
    CONTA_COMPETEN  VARCHAR(34),
    FILTRO_VARIACAO VARCHAR(1000),
    FILTRO_COMPETEN VARCHAR(1000),
    CONSTRAINT PK_TABRECEITA PRIMARY KEY (UF, ANO, CODRE)
);

-- Correlation of revenue codes between a year's classification (CODRE_ATUAL) and the
-- previous one (CODRE_ANT), by state and year.
CREATE TABLE CORRELACAO_RECEITA (
    ID          INTEGER NOT NULL,
    UF          VARCHAR(2) NOT NULL,
    ANO         INTEGER NOT NULL,
    CODRE_ATUAL VARCHAR(20) NOT NULL,
    CODRE_ANT   VARCHAR(20),
    DESCRICAO   VARCHAR(300),
    CONSTRAINT PK_CORRELACAO_RECEITA PRIMARY KEY (ID)
);

CREATE INDEX IDX_CORRELACAO_RECEITA_UF_ANO ON CORRELACAO_RECEITA (UF, ANO);

-- Expense natures by state and year (CATEC without points; UF 'ZZ' holds the national table),
-- with the accounting events of a commitment of that nature.
CREATE TABLE TABCATEC (
    UF          VARCHAR(2) NOT NULL,
    ANO         VARCHAR(4) NOT NULL,
    CATEC       VARCHAR(20) NOT NULL,
    NOME        VARCHAR(300),
    CATEGORIA   VARCHAR(1),
    GRUPO       VARCHAR(1),
    MODALIDADE  VARCHAR(2),
    ELEMENTO    VARCHAR(2),
    DESDOBRO    VARCHAR(2),
    TIPO        VARCHAR(1),
    EMPENHO_DEBITO  VARCHAR(1000),
    EMPENHO_CREDITO VARCHAR(1000),
    CONTA_VARIACAO  VARCHAR(34),
    CONTA_COMPETEN  VARCHAR(34),
    CONSTRAINT PK_TABCATEC PRIMARY KEY (UF, ANO, CATEC)
);

-- Accounting events: the accounts debited and credited by each event, by state and year.
CREATE TABLE GRUPO (
    ID          INTEGER NOT NULL,
    UF          VARCHAR(2) NOT NULL,
    ANO         VARCHAR(4) NOT NULL,
    EVENTO      VARCHAR(20) NOT NULL,
    GRUPO       INTEGER NOT NULL,
    CONTA       VARCHAR(34) NOT NULL,
    D_C         VARCHAR(1),
    CONSTRAINT PK_GRUPO PRIMARY KEY (ID)
);

-- Auxiliary files distributed with the chart (content stored whole).
CREATE TABLE ARQ_AUX (
    CODIGO      INTEGER NOT NULL,
    NOMEARQ     VARCHAR(100) NOT NULL,
    DADOS       BLOB SUB_TYPE 0,
    CONSTRAINT PK_ARQ_AUX PRIMARY KEY (CODIGO)
);

COMMIT;
