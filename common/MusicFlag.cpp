/*
 * Brings effects and music of the audio player in line with the global `music`; every value but 1,
 * negative ones included, counts as off.
 */
#include "common/MusicFlag.hpp"

#include "audio/Audio.hpp"
#include "common/Globals.hpp"

namespace lumesca {

bool ApplyMusicFlag() {
    eng::Audio& audio = eng::Audio::instance();
    if (music == 1) {
        audio.resumeAllEffects();
        audio.resumeMusic();
        audio.setEffectsVolume(1);
        audio.setMusicVolume(1);
        return true;
    }
    audio.pauseAllEffects();
    audio.pauseMusic();
    audio.setEffectsVolume(0);
    audio.setMusicVolume(0);
    return false;
}

}  // namespace lumesca
