#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/dependencias.sh
scripts/compilar.sh
# A Firebird server for the server-mode tests, ended on the way out.
RAIZ="$(pwd)"
scripts/servidor-firebird.sh iniciar
trap '"$RAIZ/scripts/servidor-firebird.sh" parar' EXIT
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" --timeout 600
