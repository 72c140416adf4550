#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
scripts/compilar.sh
# Every source keeps the style of .clang-format.
scripts/estilo.sh
# A Firebird server for the server-mode tests, ended on the way out. Without one (a machine
# where it cannot be installed or started) those tests are reported as skipped.
RAIZ="$(pwd)"
if scripts/servidor-firebird.sh iniciar; then
  trap '"$RAIZ/scripts/servidor-firebird.sh" parar' EXIT
else
  echo "AVISO: servidor Firebird indisponível; os testes do modo servidor serão pulados." >&2
fi
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600
