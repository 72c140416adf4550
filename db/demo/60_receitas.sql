-- Revenue codes for the revenue settings window: codes still without the court's revenue code
-- (one left null, one empty), so that the automatic relation has work to do. Against the
-- correlation of the chart-of-accounts database, IRRF and the refuse-collection fee find one
-- court code each, "other transfers of the Union" finds two and is left for the user, and the
-- codes already related above are never touched. No forecast and no entries: the remittance
-- files do not change.

INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1113.03.11', 'IMPOSTO DE RENDA RETIDO NA FONTE - TRABALHO', NULL);
INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1122.01.11', 'TAXA DE COLETA DE LIXO', '');
INSERT INTO RECTAB (CODRE, NOMRE, COD_TCE) VALUES ('1719.97.11', 'OUTRAS TRANSFERÊNCIAS DA UNIÃO', NULL);

INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FONCODIGO) VALUES (110, 1, '1113.03.11', 'N', '1001000000');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FONCODIGO) VALUES (111, 1, '1122.01.11', 'N', '1001000000');
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FONCODIGO) VALUES (112, 1, '1719.97.11', 'N', '1001000000');
-- The same fee collected by the health fund: one revenue code, two allocations.
INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FONCODIGO) VALUES (132, 3, '1122.01.11', 'N', '1014000000');
