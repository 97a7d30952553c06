// AudioDevice: the one seam between the mixer and whatever plays its sound. A device pulls
// the mix from its source in blocks, on its own audio thread; the source prepares on the
// engine thread what that thread will read (streamed music; it also takes back the voices
// that ended). Three devices fit it: the null device (audio/NullAudioDevice.hpp), which pulls
// on the engine thread as frames step, for the tests and the headless host; the SDL device
// (audio/SdlAudioDevice.hpp) for the Linux window; and the phone's, an AAudio stream, which
// would be one more file here but is not built (there is no Android NDK on these machines).
// The facade (audio/Audio.hpp) owns its device; a device borrows its source between open()
// and close().
#pragma once

#include <cstddef>

namespace eng {

struct AudioFormat {
    int rate = 44100;  // frames per second, > 0
    int channels = 2;  // 1 or 2, interleaved
};

class AudioSource {
public:
    // The device's audio thread: `frames` frames of the mix into `out` (frames * channels
    // floats, in [-1, 1]). Takes no lock and allocates nothing.
    virtual void mix(float* out, std::size_t frames) = 0;
    // The engine thread: tops up what mix() will read next.
    virtual void prepare() = 0;

protected:
    ~AudioSource() = default;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // What mix() is asked for: the rate and channel count the device plays.
    virtual AudioFormat format() const = 0;
    // Starts pulling from `source`, which outlives the device's use of it, until close().
    // false (logged) when there is no device to play on.
    [[nodiscard]] virtual bool open(AudioSource& source) = 0;
    // Stops pulling; once it returns, mix() is not running and will not run again.
    virtual void close() = 0;
    // The app went to the background and came back: the output holds and goes on.
    virtual void pause() = 0;
    virtual void resume() = 0;
    // The engine's time moved on by `seconds` (>= 0), on the engine thread. The null device
    // pulls each block that time covers, preparing the source before each; a device with a
    // clock of its own has nothing to do. The facade prepares the source once more after.
    virtual void advance(double seconds) = 0;
};

}  // namespace eng
