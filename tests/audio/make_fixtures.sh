#!/usr/bin/env bash
# Makes the audio tests' MP3 fixtures in fixtures/ (committed; run again only to change them):
# a tone and a click at 44,100 Hz mono and a two-note stereo clip at 22,050 Hz, a fraction of
# a second each. Needs sox and lame (Debian's packages of those names).
set -euo pipefail
cd "$(dirname "$0")/fixtures"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
sox -n -r 44100 -c 1 -b 16 "$tmp/tone.wav" synth 0.25 sine 440 vol 0.4
sox -n -r 44100 -c 1 -b 16 "$tmp/click.wav" synth 0.03 square 1000 vol 0.5 fade 0 0.03 0.02
sox -n -r 22050 -c 2 -b 16 "$tmp/stereo22k.wav" synth 0.3 sine 330 sine 550 vol 0.3
lame --quiet -b 64 --cbr "$tmp/tone.wav" tone.mp3
lame --quiet -b 64 --cbr "$tmp/click.wav" click.mp3
lame --quiet -b 48 "$tmp/stereo22k.wav" stereo22k.mp3
