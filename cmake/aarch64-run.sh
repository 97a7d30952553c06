#!/bin/sh
# Runs a 64-bit ARM program on this machine under qemu's user-mode emulator:
#   aarch64-run.sh PROGRAM [ARGS...]
# A program that starts itself again (GoogleTest's threadsafe death tests exec their own
# argv[0]) would hand the kernel an ARM file it cannot run here. So the program is given this
# script as its argv[0], and the program's path travels in the environment: started again
# with only the program's own arguments, the script runs the same program under qemu once more.
set -eu
if [ -n "${LUMESCA_EMULATED_PROGRAM-}" ] && [ ! -f "${1-}" ]; then
  program=$LUMESCA_EMULATED_PROGRAM
else
  program=$1
  shift
fi
LUMESCA_EMULATED_PROGRAM=$program
export LUMESCA_EMULATED_PROGRAM
qemu=$(command -v qemu-aarch64 || command -v qemu-aarch64-static) || {
  echo "aarch64-run.sh: qemu-aarch64 is not installed (scripts/install-deps.sh --arm64)" >&2
  exit 127
}
exec "$qemu" -0 "$0" "$program" "$@"
