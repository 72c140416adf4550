#!/usr/bin/env bash
# Generates January and March of the demo of 2018 and of 2019, for every entity, with the given
# command line into PASTA (ano-mes-entidade/*.rem). Two such folders made by two builds are
# compared with `diff -r` to show that a change kept every file byte for byte.
#   scripts/gerar-amostras.sh build/bin/zomir /tmp/antes
set -euo pipefail
ZOMIR="$(realpath "$1")"
PASTA="$2"
mkdir -p "$PASTA"
for ano in 2018 2019; do
  demo="$PASTA/demo$ano"
  [ -f "$demo/TAVO.INI" ] || "$ZOMIR" demo "$demo" --ano "$ano" >/dev/null
  for mes in 01 03; do
    for ent in 1 2 3; do
      saida="$PASTA/$ano-$mes-$ent"
      mkdir -p "$saida"
      # exit status 1 (files with errors in the log) is expected: the demo has data problems on purpose
      "$ZOMIR" gerar --config "$demo" --entidade "$ent" --mes "$mes" --pasta "$saida" \
        --log "$PASTA/logs-$ano-$mes-$ent.xml" >/dev/null 2>&1 || [ $? -le 1 ]
    done
  done
done
