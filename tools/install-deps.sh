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
  fontconfig libfreetype-dev fonts-dejavu-core poppler-utils
  locales wx3.2-i18n
)

# The user interface is German whatever the system's locale: dates, month and
# day names of the toolkit's pickers come from a German locale of the C
# library, generated here when the machine lacks it.
german_locale() {
  locale -a 2>/dev/null | grep -qi '^de_AT\.utf-\?8$' && return 0
  [[ -f /etc/locale.gen ]] || return 0
  command -v locale-gen >/dev/null || return 0
  local sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" sed -i 's/^# *\(de_AT\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_AT\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_AT.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo[@]}" locale-gen >/dev/null || true
}

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -eq 0 ]]; then
  german_locale
  exit 0
fi

echo "Installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
german_locale
