#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Uses apt-get as root and sudo otherwise; does nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev libwxgtk3.2-dev libcairo2-dev libpango1.0-dev
  libcurl4-openssl-dev libpugixml-dev libboost-dev zlib1g-dev libpng-dev
  libicu-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xauth fonts-liberation2 libxml2-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
