#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need,
# only when some are missing, so a ready machine starts building at once.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config ninja-build ccache lld
  qt6-base-dev qt6-base-dev-tools qt6-httpserver-dev qt6-websockets-dev
  qt6-charts-dev libqt6opengl6-dev qt6-multimedia-dev qt6-svg-dev
  libsqlite3-dev libzip-dev zipcmp zipmerge ziptool libssl-dev
  rapidjson-dev libqrencode-dev libzbar-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation libxkbcommon-dev
  qt6-translations-l10n
  xvfb xauth zbar-tools poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg -s "$p" >/dev/null 2>&1; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
