#!/usr/bin/env bash
# Installs what is missing, builds, creates the demonstration installation (once) and
# generates January of the demo's town hall.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
scripts/compilar.sh

DEMO="$PWD/demo"
SAIDA="$PWD/saida/janeiro"
# A demo made in another copy of the tree points at that copy's databases: made afresh here.
if [ -f "$DEMO/TAVO.INI" ] && ! grep -qxF "Caminho_Base_Dados=$DEMO/" "$DEMO/TAVO.INI"; then
  echo "A demonstração em $DEMO é de outra cópia do projeto; criando outra."
  rm -rf "$DEMO"
fi
if [ ! -f "$DEMO/TAVO.INI" ]; then
  build/bin/zomir demo "$DEMO"
fi
mkdir -p "$SAIDA"
echo
echo "Gerando janeiro da Prefeitura (entidade 1) em $SAIDA"
echo
set +e
build/bin/zomir gerar --config "$DEMO" --entidade 1 --mes 01 --pasta "$SAIDA" --log "$SAIDA" --sql "$SAIDA/consultas.sql"
status=$?
set -e
echo
echo "Arquivos em $SAIDA; log em $SAIDA/LOG_ERROS.XML (código de saída $status)."
# 1 means "files generated with errors in the log": the demo has data problems on purpose.
[ "$status" -le 1 ] || exit "$status"
