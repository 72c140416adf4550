#!/usr/bin/env bash
# Configures and builds into build/ with every core: the two programs only, or with
# --testes the tests and the benchmarks as well.
#   scripts/compilar.sh            zomir and ZOMIR2018 (what ./run.sh and an installation need)
#   scripts/compilar.sh --testes   everything (./test.sh)
# ZOMIR_SO_CONFIGURAR=1 stops after configuring.
set -euo pipefail
cd "$(dirname "$0")/.."
TESTES=OFF
case "${1:-}" in
  --testes) TESTES=ON ;;
  "") ;;
  *) echo "Uso: scripts/compilar.sh [--testes]" >&2; exit 2 ;;
esac
# A build folder configured for another copy of the tree (the tree was copied or moved) is
# configured afresh for this one; CMake would otherwise refuse it.
if [ -f build/CMakeCache.txt ]; then
  origem="$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' build/CMakeCache.txt)"
  if [ -n "$origem" ] && [ "$(cd "$origem" 2>/dev/null && pwd -P || echo "$origem")" != "$(pwd -P)" ]; then
    echo "A pasta build/ era de $origem; configurando de novo para $(pwd)."
    rm -rf build/CMakeCache.txt build/CMakeFiles
  fi
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOMIR_TESTS=$TESTES -DZOMIR_BENCH=$TESTES >/dev/null
[ "${ZOMIR_SO_CONFIGURAR:-0}" = 1 ] && exit 0
cmake --build build -j"$(nproc)"
