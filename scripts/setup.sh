#!/usr/bin/env bash
# Installs the Debian packages the project needs to build, test and play,
# only those that are missing. Quiet when there is nothing to do.
set -euo pipefail

packages=(
  build-essential g++ clang cmake ninja-build pkg-config
  # libFuzzer, for scripts/build-fuzzer.sh.
  libclang-rt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsqlite3-dev libicu-dev libcurl4-openssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  # A virtual display for the tests that open a window.
  xvfb xauth
  # Opens addresses (links in the game) with the desktop's handler.
  xdg-utils
  # The reference ads-data server (zentharox ads-server).
  libcpp-httplib-dev
  # Desktop notifications for the local-notification service in the window.
  libnotify-dev
)

is_installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed$'
}

missing=()
for package in "${packages[@]}"; do
  is_installed "$package" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup.sh: apt-get not found; install these packages by hand: ${missing[*]}" >&2
  exit 1
fi

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup.sh: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi

echo "setup.sh: installing ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q)
if ! { "${apt_get[@]}" update && "${apt_get[@]}" install --no-install-recommends "${missing[@]}"; } >"$log" 2>&1 </dev/null; then
  tail -n 40 "$log" >&2
  echo "setup.sh: installing packages failed" >&2
  exit 1
fi

still_missing=()
for package in "${missing[@]}"; do
  is_installed "$package" || still_missing+=("$package")
done
if [[ ${#still_missing[@]} -gt 0 ]]; then
  echo "setup.sh: still missing after install: ${still_missing[*]}" >&2
  exit 1
fi
