// The second salon's face (her blink and five expressions) and the completion check.
#include "second_salon/phase1_indianHairSaloon.hpp"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Animate.hpp"
#include "render/Sprite.hpp"
#include "second_salon/SecondSalonContent.hpp"
#include "second_salon/SecondSalonLayout.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {

using namespace second_salon;

namespace {

// What each expression puts on her face, by Mood; a part it leaves null (or the lids at -1)
// stays as it was. The happy lips are the smile's frames, which play on their own.
struct MoodRow {
    const char* logLine = nullptr;
    BrowPair SecondSalonGirl::*brows = nullptr;
    int lidFrame = -1;
    const char* SecondSalonGirl::*lips = nullptr;
};
// clang-format off
constexpr MoodRow kMoods[] = {
    {.logLine = "EyeEXP",     .brows = &SecondSalonGirl::browClosed,  .lidFrame = 2, .lips = &SecondSalonGirl::lipsClosed},
    {.logLine = "EyeOpemEXP",                                         .lidFrame = 0, .lips = &SecondSalonGirl::lipsNeutral},
    {.logLine = "HappyEXP",   .brows = &SecondSalonGirl::browHappy},
    {.logLine = "NormalEXP",  .brows = &SecondSalonGirl::browNeutral,                .lips = &SecondSalonGirl::lipsNeutral},
    {.logLine = "SADEXP",     .brows = &SecondSalonGirl::browSad,                    .lips = &SecondSalonGirl::lipsSad},
};
// clang-format on

// Each expression as the scheduler calls it, by Mood.
using Thunk = void (phase1_indianHairSaloon::*)(float);
constexpr Thunk kMoodThunks[] = {&phase1_indianHairSaloon::onEyeClose, &phase1_indianHairSaloon::onEyeOpen,
                                 &phase1_indianHairSaloon::onHappy, &phase1_indianHairSaloon::onNormal,
                                 &phase1_indianHairSaloon::onSad};
static_assert(std::size(kMoods) == std::size(kMoodThunks));

}  // namespace

void phase1_indianHairSaloon::onEyeBlink(float) { EyeBlink(); }
void phase1_indianHairSaloon::onEyeClose(float) { eyeClose(); }
void phase1_indianHairSaloon::onEyeOpen(float) { eyeOpen(); }
void phase1_indianHairSaloon::onHappy(float) { HappyEXP(); }
void phase1_indianHairSaloon::onNormal(float) { NormalEXP(); }
void phase1_indianHairSaloon::onSad(float) { SadEXP(); }
void phase1_indianHairSaloon::onIdle(float) { IdelExp(); }
void phase1_indianHairSaloon::onCompletion(float) { full_screen_partical(); }

void phase1_indianHairSaloon::EyeBlink() {
    if (!m_girl || !eyelidLeft || !eyelidRight) return;
    const auto& f = m_girl->lidFrames;
    const std::vector<std::string> blink{f[1], f[2], f[1], f[0]};
    eyelidLeft->runAction(eng::Animate::create(blink, kFaceFrameSeconds, eng::TextureFit::own));
    eyelidRight->runAction(eng::Animate::create(blink, kFaceFrameSeconds, eng::TextureFit::own));
}

void phase1_indianHairSaloon::cancelOtherMoods(Mood mood) {
    for (std::size_t k = 0; k < std::size(kMoodThunks); ++k) {
        const auto other = static_cast<Mood>(k);
        // Shutting the eyes leaves an opening that is due alone: they stay shut until then.
        if (other == mood || (mood == Mood::Closed && other == Mood::Open)) continue;
        unschedule(kMoodThunks[k]);
    }
    // Shut eyes do not blink.
    if (mood == Mood::Closed) unschedule(&phase1_indianHairSaloon::onEyeBlink);
}

void phase1_indianHairSaloon::showMood(Mood mood) {
    const MoodRow& row = kMoods[static_cast<std::size_t>(mood)];
    eng::logf(kLog, "%s", row.logLine);
    cancelOtherMoods(mood);
    if (!m_girl) return;
    if (row.brows) {
        const BrowPair& brows = m_girl->*row.brows;
        if (eyebrowLeft) eyebrowLeft->setTexture(brows.left, eng::TextureFit::own);
        if (eyebrowRight) eyebrowRight->setTexture(brows.right, eng::TextureFit::own);
    }
    if (row.lidFrame >= 0) {
        const char* lids = m_girl->lidFrames[static_cast<std::size_t>(row.lidFrame)];
        if (eyelidLeft) eyelidLeft->setTexture(lids, eng::TextureFit::own);
        if (eyelidRight) eyelidRight->setTexture(lids, eng::TextureFit::own);
    }
    if (row.lips && lipsSprite) lipsSprite->setTexture(m_girl->*row.lips, eng::TextureFit::own);
}

void phase1_indianHairSaloon::eyeClose() { showMood(Mood::Closed); }

void phase1_indianHairSaloon::eyeOpen() {
    showMood(Mood::Open);
    // A blink cycle still running keeps its beat.
    schedule(&phase1_indianHairSaloon::onEyeBlink, kBlinkEvery);
}

void phase1_indianHairSaloon::HappyEXP() {
    showMood(Mood::Happy);
    if (!m_girl || !lipsSprite) return;
    const auto frames = static_cast<std::size_t>(m_girl->lipsHappyFrames);
    const std::vector<std::string> smile(m_girl->lipsHappy.begin(), m_girl->lipsHappy.begin() + frames);
    lipsSprite->runAction(eng::Animate::create(smile, kFaceFrameSeconds, eng::TextureFit::own));
}

void phase1_indianHairSaloon::NormalEXP() { showMood(Mood::Normal); }
void phase1_indianHairSaloon::SadEXP() { showMood(Mood::Sad); }
void phase1_indianHairSaloon::IdelExp() {}

// ---- completion ---------------------------------------------------------------------------

void phase1_indianHairSaloon::full_screen_partical() {
    if (phaseDone) return;
    // The straightener is the one tool the celebration does not wait for.
    for (const Tool tool : kTools)
        if (tool != Tool::Straightener && !toolDone[ToolIndex(tool)]) return;
    phaseDone = true;
    addChild(eng::ParticleSystem::create(kCelebrationBurst), kCelebrationZ);
    eng::Audio::instance().playEffect(kCelebrationSound, false);
    if (m_drawer) m_drawer->AfterComletePhase();
}

}  // namespace lumesca
