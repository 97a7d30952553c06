#!/usr/bin/env bash
# Installs what the build needs from Debian's packages (a fresh machine has only its image).
#   ./scripts/install-deps.sh            the native build: GCC and clang, libraries, GoogleTest, the JDK,
#                                        EGL and OpenGL ES with Mesa's software rasteriser, SDL2 and Xvfb
#   ./scripts/install-deps.sh --arm64    also the 64-bit ARM cross build: the aarch64 compiler, the
#                                        arm64 libraries from Debian's multiarch packages, and qemu
#                                        to run its tests
set -euo pipefail
arm64=0
for arg in "$@"; do
  case "$arg" in
    --arm64) arm64=1 ;;
    *) echo "install-deps: unknown option $arg" >&2; exit 2 ;;
  esac
done

sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

pkgs=(cmake ninja-build g++ clang pkg-config libpng-dev libdeflate-dev libhwy-dev zlib1g-dev libxml2-dev libmpg123-dev
      libgtest-dev libgmock-dev libbenchmark-dev openjdk-17-jdk-headless
      libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri libsdl2-dev xvfb)
# The library itself needs only <jni.h>, the NDK's own header packaged by Debian (the arm64 build
# uses it too); the JDK above is for the JVM test alone. clang-tidy is CI's static check.
pkgs+=(android-libnativehelper-dev clang-tidy)
if ((arm64)); then
  # The arm64 packages are only found once the foreign architecture is known to dpkg.
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
    need_update=1
  fi
  pkgs+=(g++-aarch64-linux-gnu binutils-aarch64-linux-gnu qemu-user
         libpng-dev:arm64 libdeflate-dev:arm64 libhwy-dev:arm64 zlib1g-dev:arm64 libxml2-dev:arm64 libmpg123-dev:arm64
         libgtest-dev:arm64 libgmock-dev:arm64 libegl-dev:arm64 libgles-dev:arm64 libsdl2-dev:arm64)
fi

missing=()
for p in "${pkgs[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
if ((${#missing[@]})) || ((${need_update:-0})); then
  $sudo apt-get update -qq
fi
if ((${#missing[@]})); then
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
