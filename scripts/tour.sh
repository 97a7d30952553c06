#!/usr/bin/env bash
# Installs the build's packages, builds the host stand-in and walks the game with it: the tour
# script (tour/tour.script) runs from a fresh data folder and leaves a screenshot of every
# screen it passes, with everything the host printed (tour.jsonl), in the tour folder. Then the
# second salon's walk (tour/second_salon_walk.script) plays girl 1's salon through in a run of
# its own (walk.jsonl): with the given --assets, else with plain pictures in its tests' sizes
# (scripts/tour_fixture_pictures.py), since the placeholders are too small to reach its icons.
#   ./scripts/tour.sh [lumesca-host options...]    e.g. --assets ~/art   (default: placeholders)
# The folder is build/tour, or $LUMESCA_TOUR_DIR; the build is the dev preset's, in build/dev
# or $LUMESCA_BUILD_DIR.
set -euo pipefail
start="$(pwd)"
cd "$(dirname "$0")/.."
root="$(pwd)"
./scripts/install-deps.sh
build="$(realpath -m -- "${LUMESCA_BUILD_DIR:-$root/build/dev}")"  # the host is run from elsewhere
cmake --preset dev -B "$build"
cmake --build "$build" --target lumesca-host

out="${LUMESCA_TOUR_DIR:-$root/build/tour}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
rm -rf "$out/data" "$out"/*.png
host="$build/host/lumesca-host"
# The host runs inside the tour folder, so folders named relative to where the tour was
# started are made absolute first.
args=()
while (($#)); do
  case "$1" in
    --assets | --data)
      args+=("$1")
      shift
      if (($#)); then
        args+=("$(cd "$start" && realpath -m -- "$1")")
        shift
      fi
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done
# A fixed clock and seed make every tour the same; options given on the command line come
# later and win.
status=0
(cd "$out" && "$host" --data "$out/data" --clock 2026-01-01T09:00:00 --seed 1 ${args[@]+"${args[@]}"} \
  "$root/tour/tour.script") >"$out/tour.jsonl" || status=$?

given_assets=0
for a in ${args[@]+"${args[@]}"}; do [[ "$a" == --assets ]] && given_assets=1; done
walk_args=(${args[@]+"${args[@]}"})
if ((given_assets == 0)); then
  rm -rf "$out/walk-pictures"
  python3 "$root/scripts/tour_fixture_pictures.py" "$out/walk-pictures"
  walk_args+=(--assets "$out/walk-pictures")
fi
rm -rf "$out/walk-data"
(cd "$out" && "$host" --data "$out/walk-data" --clock 2026-01-01T09:00:00 --seed 1 ${walk_args[@]+"${walk_args[@]}"} \
  "$root/tour/second_salon_walk.script") >"$out/walk.jsonl" || status=$?

ls -1 "$out"/*.png 2>/dev/null | sed 's/^/  /' || true
if ((status != 0)); then
  echo "tour: lumesca-host reported problems (exit $status); see above and $out/tour.jsonl" >&2
fi
echo "Screenshots: $out"
exit "$status"
