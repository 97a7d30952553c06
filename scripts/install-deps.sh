#!/usr/bin/env bash
# Installs what the build needs from Debian's packages (a fresh machine has only its image).
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config libpng-dev zlib1g-dev libxml2-dev libgtest-dev libgmock-dev
      libbenchmark-dev openjdk-17-jdk-headless)
missing=()
for p in "${pkgs[@]}"; do dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p"); done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
