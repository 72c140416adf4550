#!/usr/bin/env bash
# Takes the screenshots of the documentation under a virtual display: the main window, the
# generation window after a run, the "LOG de Erros" tab (sorted by line number), the
# "Escolha os Arquivos" tab, the print preview of the log, the first page of the printed log,
# the entities window, the revenue settings window after the automatic relation and the court
# revenue lookup.
# They are taken on a fresh demonstration installation in a temporary folder, in which two
# expenditure allocations lose their source of funds, so that the log has something to show.
#
#   scripts/capturas.sh [PASTA_DE_SAIDA]     (default: docs/)
set -euo pipefail
cd "$(dirname "$0")/.."
RAIZ="$(pwd)"
SAIDA="${1:-$RAIZ/docs}"
BIN="${ZOMIR_BIN:-$RAIZ/build/bin}"

if [ ! -x "$BIN/ZOMIR2018" ] || [ ! -x "$BIN/zomir" ]; then
  scripts/compilar.sh
fi
for ferramenta in xvfb-run pdftoppm isql-fb; do
  command -v "$ferramenta" >/dev/null || { echo "Falta o programa $ferramenta (veja scripts/dependencias.sh)." >&2; exit 1; }
done

TMP="$(mktemp -d)"
trap 'rm -rf "$TMP"' EXIT
"$BIN/zomir" demo "$TMP/TAVO_8" >/dev/null

# Two allocations without source of funds: DOTACAO.REM reports them.
BANCO="$(ls "$TMP"/TAVO_8/ARQ*/TAVO*.FDB)"
isql-fb -q -u GIRTAVO8 -p demo "$BANCO" <<'SQL' >/dev/null
UPDATE DESDIS SET FONCODIGO = NULL
 WHERE FICHA IN (SELECT FIRST 2 FICHA FROM DESDIS WHERE EXTRA = 'N' AND DOTAC <> 0 ORDER BY FICHA);
COMMIT;
SQL

mkdir -p "$SAIDA"
xvfb-run -a -s "-screen 0 1366x768x24" "$BIN/ZOMIR2018" --config "$TMP/TAVO_8" --capturas "$TMP/capturas"

cp "$TMP/capturas/principal.png" "$SAIDA/principal.png"
cp "$TMP/capturas/gerar.png" "$SAIDA/gerar.png"
cp "$TMP/capturas/log-erros.png" "$SAIDA/log-erros.png"
cp "$TMP/capturas/escolha.png" "$SAIDA/escolha.png"
cp "$TMP/capturas/previa-log.png" "$SAIDA/previa-log.png"
for janela in entidades receitas pesquisa-receita; do
  cp "$TMP/capturas/$janela.png" "$SAIDA/$janela.png"
done
pdftoppm -png -r 90 -f 1 -l 1 -singlefile "$TMP/capturas/relatorio-log.pdf" "$SAIDA/relatorio-log"
echo "Capturas em $SAIDA: principal.png gerar.png log-erros.png escolha.png previa-log.png relatorio-log.png entidades.png receitas.png pesquisa-receita.png"
