-- Rules of Amazonas in the chart-of-accounts database: the state keeps its own revenue,
-- expense and chart rules and uses the PCASP chart since 2014. Loaded also into an empty
-- installation.
INSERT INTO ESTADOS_PCASP (UF, NOME, UTILIZA_RECEITA_PADRAO, UTILIZA_DESPESA_PADRAO, UTILIZA_PLANO_PADRAO, EXERC_INICIAL)
VALUES ('AM', 'AMAZONAS', 'N', 'N', 'N', '2014');
