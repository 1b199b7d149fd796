#!/usr/bin/env bash
# Installs the Debian packages the build and every test need (python3 runs the include-layer
# check, ccache keeps rebuilds of unchanged files cheap), and any packages named as arguments (what one script alone needs, such as the fuzzing
# compiler), when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsqlite3-dev zlib1g-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libssl-dev ca-certificates libpng-dev libcpp-httplib-dev libpugixml-dev
  libsdl2-dev libsdl2-ttf-dev libsndfile1-dev libmimalloc-dev fonts-dejavu-core xvfb xauth python3
  ccache
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
