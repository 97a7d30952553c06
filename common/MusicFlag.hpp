// The sound flag as the front screens apply it while they are built, the title's sound
// button once it has flipped the flag, and the return to the foreground with sound on: with
// `music` at 1 every effect and the background music resume at volume 1; at any other value
// they pause at volume 0. The settings drawer and the makeup scenes apply the flag in their
// own ways.
#pragma once

namespace lumesca {

// Applies `music` to the audio player; true when sound is on (the title picks its sound
// button's picture from it).
bool ApplyMusicFlag();

}  // namespace lumesca
