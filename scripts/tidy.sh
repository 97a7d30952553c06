#!/usr/bin/env bash
# The static check (.clang-tidy) over the sources of the engine, the game and the host, with the
# compile commands of a configured clang build. Any finding fails the run.
#   ./scripts/tidy.sh               every source: what CI runs, since a fresh clone has no earlier
#                                   run to compare with (about 150 files, a minute or two)
#   ./scripts/tidy.sh --base REF    the sources changed since REF, committed or not: a changed
#                                   source, and for a changed header its own source and every
#                                   source that includes it; every source when a .clang-tidy
#                                   changed, or when REF is not here
#   --build DIR                     the configured build whose compile commands to use
#                                   (build/ci-clang: `cmake --preset ci-clang` first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/ci-clang
base=""
while (($#)); do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --base) base=$2; shift 2 ;;
    *) echo "tidy: unknown option $1" >&2; exit 2 ;;
  esac
done
commands="$build/compile_commands.json"
[ -f "$commands" ] || { echo "tidy: no $commands; configure that build first" >&2; exit 2; }

folders=(engine common widgets makeup salon second_salon screens app host)
# Only what the build compiles: a source the configured build leaves out has no flags to check with.
mapfile -t all < <(git ls-files -- "${folders[@]/%//*.cpp}" | while read -r f; do
  grep -qF "\"file\": \"$PWD/$f\"" "$commands" && echo "$f"
done)

files=("${all[@]}")
if [ -n "$base" ]; then
  if git rev-parse --verify -q "$base^{commit}" >/dev/null; then
    mapfile -t changed < <(git diff --name-only "$base" -- "${folders[@]}" .clang-tidy '*/.clang-tidy')
    wanted=()
    for f in "${changed[@]}"; do
      case "$f" in
        *.cpp) wanted+=("$f") ;;
        *.hpp | *.def)
          wanted+=("${f%.*}.cpp")
          name="$f"
          # A game or engine header is included by its one spelling: its path below the layer's folder.
          case "$f" in engine/*) name="${f#engine/}" ;; esac
          mapfile -t -O "${#wanted[@]}" wanted < <(git grep -lF "#include \"$name\"" -- "${folders[@]/%//*.cpp}" || true)
          ;;
      esac
    done
    files=()
    # A changed check set holds for every source.
    for f in "${changed[@]}"; do
      case "$f" in *.clang-tidy) wanted=("${all[@]}") ;; esac
    done
    for f in "${all[@]}"; do
      for w in "${wanted[@]}"; do
        if [ "$f" = "$w" ]; then files+=("$f"); break; fi
      done
    done
  else
    echo "tidy: no commit $base here; checking every source"
  fi
fi

if ((${#files[@]} == 0)); then
  echo "tidy: nothing to check"
  exit 0
fi
echo "tidy: checking ${#files[@]} sources with $(clang-tidy --version | grep -o 'version [0-9.]*')"
# clang-tidy counts the warnings it suppressed on standard error; the findings come on standard output.
if ! printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
     2> >(grep -vE "^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing" >&2); then
  echo "tidy: findings above (.clang-tidy says which checks run and why)" >&2
  exit 1
fi
echo "tidy: no findings"
