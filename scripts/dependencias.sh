#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing.
#   scripts/dependencias.sh              to build and test (compilers, libraries, test tools)
#   scripts/dependencias.sh --execucao   only what the installed programs need to run
set -euo pipefail
if [ "${1:-}" = "--execucao" ]; then
  PACOTES=(
    libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6sql6 libqt6sql6-ibase
    libfbclient2 firebird3.0-server-core
    fonts-dejavu-core qt6-translations-l10n xdg-utils
  )
elif [ $# -gt 0 ]; then
  echo "Uso: scripts/dependencias.sh [--execucao]" >&2
  exit 2
else
  PACOTES=(
    build-essential cmake pkg-config clang-format
    qt6-base-dev libqt6sql6-ibase libgl-dev
    firebird3.0-server-core firebird3.0-utils libfbclient2 firebird-dev
    libinih-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth poppler-utils time fonts-dejavu-core desktop-file-utils man-db
    qt6-translations-l10n
  )
fi
faltam=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltam+=("$p")
done
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando pacotes: ${faltam[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltam[@]}"
fi
