// The audio thread's side of the mixer allocates nothing: every command the game can send,
// voices ending by themselves, a stop of more voices than the ring back has room for, and
// the music replaced, all while mix() runs under an allocation counter of this thread.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "AudioFixtures.hpp"
#include "audio/Mixer.hpp"
#include "audio/Resampling.hpp"

namespace {

thread_local bool t_counting = false;
thread_local int t_allocations = 0;

void* allocate(std::size_t bytes) {
    if (t_counting) ++t_allocations;
    if (void* p = std::malloc(bytes ? bytes : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Every allocation of this test program goes through here.
void* operator new(std::size_t bytes) { return allocate(bytes); }
void* operator new[](std::size_t bytes) { return allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace eng {
namespace {

TEST(MixerThread, MixingAllocatesNothingWhateverCommandsItApplies) {
    const AudioFormat format;
    Mixer mixer(format);
    auto click = std::make_shared<const Clip>(testing::decodedFixture("click.mp3"));
    auto stereo = std::make_shared<const Clip>(testing::decodedFixture("stereo22k.mp3"));
    std::vector<std::unique_ptr<Voice>> voices;
    std::string reason;
    std::vector<std::unique_ptr<MusicFeed>> feeds;
    for (int i = 0; i < 3; ++i) {
        feeds.push_back(std::make_unique<MusicFeed>(Mp3Decoder::openFile(testing::audioFixture("tone.mp3"), reason),
                                                    true, format));
        ASSERT_FALSE(feeds.back()->fill().has_value());
    }
    std::vector<float> out(441 * 2);
    int handedBack = 0;
    const auto mixCounted = [&](int blocks) {
        for (int b = 0; b < blocks; ++b) {
            t_counting = true;
            mixer.mix(out.data(), 441);
            t_counting = false;
        }
    };
    const auto play = [&](unsigned id, const std::shared_ptr<const Clip>& clip, bool loop) {
        voices.push_back(std::make_unique<Voice>(Voice{id, clip, loop, resampling::step(clip->rate, format.rate)}));
        mixer.send({MixerCommand::Kind::Play, id, 0, voices.back().get()});
    };
    const auto collect = [&] { mixer.collect([&](Voice*) { ++handedBack; }, [&](MusicFeed*) { ++handedBack; }); };

    using Kind = MixerCommand::Kind;
    mixer.send({Kind::PlayMusic, 0, 0, nullptr, feeds[0].get()});
    for (unsigned id = 1; id <= 1500; ++id) play(id, id % 2 ? click : stereo, id % 3 == 0);
    mixCounted(2);
    for (const Kind kind : {Kind::Pause, Kind::Resume, Kind::Stop}) mixer.send({kind, 3});
    for (const Kind kind : {Kind::PauseAll, Kind::ResumeAll, Kind::PauseMusic, Kind::ResumeMusic})
        mixer.send({kind});
    mixer.send({Kind::EffectsVolume, 0, 0.5f});
    mixer.send({Kind::MusicVolume, 0, 0.25f});
    mixer.send({Kind::PlayMusic, 0, 0, nullptr, feeds[1].get()});
    mixCounted(10);  // the one-shots end: more than the ring back holds at once
    mixer.send({Kind::StopAll});
    mixer.send({Kind::PlayMusic, 0, 0, nullptr, feeds[2].get()});
    mixer.send({Kind::StopMusic});
    mixCounted(3);
    collect();
    mixCounted(3);
    collect();
    mixer.send({Kind::Clear});
    mixCounted(1);
    collect();

    EXPECT_EQ(t_allocations, 0);
    EXPECT_EQ(handedBack, 1500 + 3);  // every voice and every feed, once
}

}  // namespace
}  // namespace eng
