#!/usr/bin/env bash
# Checks that every C++ source of the tree keeps the style of .clang-format.
#   scripts/estilo.sh            lists the files that drift and fails when there is any
#   scripts/estilo.sh --corrigir rewrites them in place
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t fontes < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t fontes < <(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) | sort)
fi
mapfile -t fora < <(clang-format --dry-run "${fontes[@]}" 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ ${#fora[@]} -eq 0 ]; then
  echo "Estilo: ${#fontes[@]} fontes conferidos com .clang-format."
  exit 0
fi
if [ "${1:-}" = "--corrigir" ]; then
  clang-format -i "${fora[@]}"
  echo "Estilo: ${#fora[@]} fontes reformatados."
  exit 0
fi
echo "Estilo: ${#fora[@]} fontes fora do .clang-format (corrija com scripts/estilo.sh --corrigir):" >&2
printf '  %s\n' "${fora[@]}" >&2
exit 1
