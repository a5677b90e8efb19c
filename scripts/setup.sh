#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need, when they are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config clang-format
  qt6-base-dev qt6-tools-dev libfreetype-dev libfontconfig-dev libespeak-ng-dev espeak-ng-data libmp3lame-dev sox libsox-fmt-mp3
  rapidjson-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth iproute2
  fonts-wqy-zenhei fonts-dejavu-core fonts-urw-base35
  libcups2-dev cups zlib1g-dev
  libpng-dev libjpeg62-turbo-dev libtiff-dev libgif-dev imagemagick lame lprint
  libzint-dev zbar-tools dmtx-utils zxing-cpp-tools
  clang-14 clang libclang-rt-14-dev
  python3 dpkg-dev file desktop-file-utils
)

# The engines the fleet tests drive (the Ansible collection, the Prometheus exporter). Installed
# without their recommendations; when they cannot be installed those tests are skipped, not failed.
optional=(ansible-core prometheus)

missing_of() {
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      echo "$p"
    fi
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_optional < <(missing_of "${optional[@]}")
if [ ${#missing[@]} -eq 0 ] && [ ${#missing_optional[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -qq
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
if [ ${#missing_optional[@]} -gt 0 ]; then
  echo "Installing: ${missing_optional[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing_optional[@]}" || echo "Could not install ${missing_optional[*]}; their tests will be skipped." >&2
fi
