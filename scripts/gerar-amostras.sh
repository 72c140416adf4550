#!/usr/bin/env bash
# Generates January and March of the demo of 2014, 2018 and 2019, for every entity, with the
# given command line into PASTA (ano-mes-entidade/*.rem). Two such folders made by two builds are
# compared with `diff -r` to show that a change kept every file byte for byte.
#   scripts/gerar-amostras.sh build/bin/zomir /tmp/antes
# With --instalacao DIR (a size profile made once, `zomir demo DIR --porte cidade|capital`), March
# of every entity of that installation instead, each run on a fresh copy of it (a run may lock
# the diary), so that two builds read the very same data:
#   scripts/gerar-amostras.sh build/bin/zomir /tmp/antes-capital --instalacao /tmp/capital
set -euo pipefail
ZOMIR="$(realpath "$1")"
PASTA="$2"
INSTALACAO="${4:-}"
[ "${3:-}" = "--instalacao" ] || INSTALACAO=""
mkdir -p "$PASTA"

gerar() {   # config saida mes entidade log
  # exit status 1 (files with errors in the log) is expected: the demo has data problems on purpose
  "$ZOMIR" gerar --config "$1" --entidade "$4" --mes "$3" --pasta "$2" --log "$5" >"$2.saida" 2>&1 ||
    [ $? -le 1 ]
}

if [ -n "$INSTALACAO" ]; then
  INSTALACAO="$(realpath "$INSTALACAO")"
  for ent in 1 2 3; do
    copia="$PASTA/instalacao-$ent"
    rm -rf "$copia" && cp -a "$INSTALACAO" "$copia"
    # the copy's TAVO.INI names the copy's folder, not the original's
    sed -i "s|$INSTALACAO/|$(realpath "$copia")/|g" "$copia/TAVO.INI"
    saida="$PASTA/03-$ent"
    mkdir -p "$saida"
    gerar "$copia" "$saida" 03 "$ent" "$PASTA/logs-03-$ent.xml"
    rm -rf "$copia"
  done
  exit 0
fi

for ano in 2014 2018 2019; do
  demo="$PASTA/demo$ano"
  [ -f "$demo/TAVO.INI" ] || "$ZOMIR" demo "$demo" --ano "$ano" >/dev/null
  for mes in 01 03 12; do
    for ent in 1 2 3; do
      saida="$PASTA/$ano-$mes-$ent"
      mkdir -p "$saida"
      gerar "$demo" "$saida" "$mes" "$ent" "$PASTA/logs-$ano-$mes-$ent.xml"
    done
  done
done
