#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# As root it installs them with apt-get; any other user is told which
# packages are missing and how to install them, and the script fails (a
# fresh machine may have no sudo). Does nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsqlite3-dev libwxgtk3.2-dev libcairo2-dev libpango1.0-dev
  # The online services: their HTTPS requests (curl), the XML of their
  # answers (pugixml) and the TLS server their tests talk to (OpenSSL).
  libcurl4-openssl-dev libpugixml-dev libssl-dev
  libboost-dev zlib1g-dev libpng-dev
  libicu-dev libgtest-dev libgmock-dev googletest libbenchmark-dev libsodium-dev
  xvfb xauth fonts-liberation2 libxml2-utils
  fontconfig libfreetype-dev fonts-dejavu-core poppler-utils
  locales wx3.2-i18n xdg-utils xdotool
  # make fuzz: libFuzzer and the sanitizers of clang 14.
  clang-14
)

# The user interface is German whatever the system's locale: dates, month and
# day names of the toolkit's pickers come from a German locale of the C
# library, generated here when the machine lacks it.
german_locale() {
  locale -a 2>/dev/null | grep -qi '^de_AT\.utf-\?8$' && return 0
  [[ -f /etc/locale.gen ]] || return 0
  command -v locale-gen >/dev/null || return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "Note: the locale de_AT.UTF-8 is missing; generate it as root with:" >&2
    echo "  sed -i 's/^# *\(de_AT\.UTF-8 UTF-8\)/\1/' /etc/locale.gen && locale-gen" >&2
    return 0
  fi
  sed -i 's/^# *\(de_AT\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_AT\.UTF-8 UTF-8' /etc/locale.gen || echo 'de_AT.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null || true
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

if [[ $(id -u) -ne 0 ]]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
german_locale
