#!/usr/bin/env bash
# Installs the Debian packages Quelvar builds and runs with; only what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev
  libfreetype-dev libfontconfig-dev fonts-noto-cjk fonts-dejavu-core
  libopenal-dev libsqlite3-dev nlohmann-json3-dev libstb-dev libimgui-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgl1-mesa-dri libegl-mesa0 libgles-dev libegl-dev
  clang libclang-rt-dev python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || true
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
