// The hair salon's strokes: the touch handlers, the tool panel, the comb and the dryer.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "common/DesignSpace.hpp"
#include "common/PressPulse.hpp"
#include "common/Random.hpp"
#include "common/TouchPoint.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "render/Animate.hpp"
#include "render/Sprite.hpp"
#include "render/SpriteBatch.hpp"
#include "salon/HairSalon.hpp"
#include "salon/SalonStrand.hpp"
#include "scene/WindowSize.hpp"

namespace lumesca {
namespace {

// A move nearer than this to the last handled point is not handled.
constexpr float kMoveGate = 10;
// How far the eye leans toward the finger, as a share of the finger's offset from the centre.
constexpr float kEyeLean = 0.025f;
constexpr float kIdleEvery = 4.0f;
// The salon's own tap, on its page buttons, icons and bottles.
constexpr const char* kTapSound = "Tap sound.mp3";

// Where endStroke leaves the probe between strokes, far outside any window.
constexpr eng::Vec2 kProbeParkedAt{454564, 5454};

// The dryer's flutter: two pictures per style, each shown 0.05 to 0.2 s.
constexpr double kFlutterShortest = 0.05;
constexpr double kFlutterSpread = 0.15;
// Indexed by style - 1, so the rows must keep the order of the style values.
constexpr std::array<std::array<const char*, 2>, 3> kFlutterPictures{{
    {"Straight_Hair_1.png", "Straight_Hair_2.png"},
    {"Curl_Hair_1.png", "Curl_Hair_2.png"},
    {"Soft_Curl_Hair_1.png", "Soft_Curl_Hair_2.png"},
}};

// One row per tool, in the order a move asks the flags.
struct ToolMove {
    SalonTool tool;
    void (HairSalon::*run)(eng::Vec2);
    const char* sound;
    bool loops;
};

// The first row whose flag is set wins, and the rows follow the moveTurn column of kSalonTools,
// not the panel order: oil is fourth on the panel but is asked eighth.
constexpr std::array<ToolMove, kSalonToolCount> kToolMoves{{
    {SalonTool::shampoo, &HairSalon::Shampoo_Method, "shampoo.mp3", true},
    {SalonTool::towel, &HairSalon::Towel_Method, "towel.mp3", true},
    {SalonTool::shower, &HairSalon::Shower_Method, "shower.mp3", true},
    {SalonTool::comb, &HairSalon::CombMethod, "comb.mp3", true},
    {SalonTool::dryer, &HairSalon::DryerMethod, "hair dryer.mp3", true},
    {SalonTool::scissor, &HairSalon::SccisorMethod, "hair cut.mp3", true},
    {SalonTool::trimmer, &HairSalon::TrimmerMethod, "hair trimmer.mp3", true},
    {SalonTool::oil, &HairSalon::HairOilMethod, "hair grow.mp3", true},
    {SalonTool::straightener, &HairSalon::StraightMethod, "hair straiighner.mp3", true},
    {SalonTool::curl, &HairSalon::CurlMethod, "hair curl.mp3", true},
    {SalonTool::softCurl, &HairSalon::SoftCurlMethod, "hair curl.mp3", true},
    {SalonTool::colour, &HairSalon::ColorMethod, "spray.mp3", true},
    // The razor's buzz is short and plays once.
    {SalonTool::razor, &HairSalon::RazorMethod, "razer.mp3", false},
}};

// What each panel page shows and which tool it offers at once.
struct SalonPage {
    int featuredIcon;    // -1: a bottle page
    int featuredBottle;  // -1: a tool page
    SalonTool featured;
};

// Indexed by page - 1. A featured icon or bottle must belong to its own page, because enterPage
// animates it right after showing that page's items; icon 5, for example, is on page 2 in
// kSalonIcons.
constexpr std::array<SalonPage, 6> kSalonPages{{
    {0, -1, SalonTool::shampoo},
    {5, -1, SalonTool::dryer},
    {6, -1, SalonTool::scissor},
    {9, -1, SalonTool::softCurl},
    {-1, 0, SalonTool::colour},
    {-1, 6, SalonTool::colour},
}};
constexpr int kLastPage = 6;
constexpr int kFirstBottlePage = 5;
constexpr int kBottlesPerPage = 6;

constexpr float kBottleJumpSeconds = 0.8f;
constexpr float kBottleJumpHeight = 30;
constexpr Pulse kPageButtonPulse{0.15f, 0.9, 1.0, false};

// Integer division gives the page: bottles 0 to 5 land on page 5, and bottle 7 gives 5 + 7 / 6 =
// 6.
bool onPage(int bottle, int page) { return page == kFirstBottlePage + bottle / kBottlesPerPage; }

bool contains(const eng::Rect& r, eng::Vec2 p) {
    return p.x >= r.origin.x && p.x <= r.origin.x + r.size.width && p.y >= r.origin.y &&
           p.y <= r.origin.y + r.size.height;
}

// A panel item takes a tap only when it is seen, stands still and the finger ended on it.
bool takesTap(const eng::Node* item, eng::Vec2 p) {
    // A bottle set jumping by BottleJump has a running action, so it ignores further taps until
    // that action is stopped.
    return item->isVisible() && item->numberOfRunningActions() == 0 && contains(item->boundingBox(), p);
}

// Reads the first touch without a check, so the handlers return early on an empty set or a null
// touch before calling it.
eng::Vec2 touchPoint(const eng::Node& layer, const eng::TouchSet& touches) {
    return TouchPointIn(layer, *touches.front());
}

// Removes from `batch` every child tagged from `first` up to (not including) `next`. Every
// child is looked at, whatever its tag, over a copy of the list, since removing changes it.
template <class Remove>
void removeTagged(eng::SpriteBatch* batch, int first, int next, Remove remove) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<eng::Node*> kids = batch->children();
    for (eng::Node* kid : kids)
        if (kid->tag() >= first && kid->tag() < next) remove(kid);
}

}  // namespace

// ---- the handlers --------------------------------------------------------------------------

void HairSalon::touchesBegan(const eng::TouchSet& touches) {
    if (touches.empty() || !touches.front()) return;
    const eng::Vec2 p = touchPoint(*this, touches);
    // Stays fixed for the whole stroke: turnStrandsUnder measures the direction of travel from
    // here, while lastHandledPoint moves along with the finger.
    strokeStartPoint = p;
    lastHandledPoint = p;
    unschedule(&HairSalon::onRandomAnimation);
    // The flutter begins with the press itself, before the finger has moved; stopStrands ends it
    // on release or cancel.
    if (isToolSelected(SalonTool::dryer)) flutterStrands();
    if (isToolSelected(SalonTool::comb)) toolProbe->setPosition(p);
}

void HairSalon::touchesMoved(const eng::TouchSet& touches) {
    if (touches.empty() || !touches.front()) return;
    const eng::Vec2 p = touchPoint(*this, touches);
    if (lastHandledPoint.distance(p) < kMoveGate) return;
    lastHandledPoint = p;

    if (!isToolSelected(SalonTool::dryer)) {
        const eng::Size window = eng::windowSize();
        const eng::Vec2 centre{window.width / 2, window.height / 2};
        eyeballSprite->stopAllActions();
        eyeballSprite->setPosition(eyeBase + (p - centre) * kEyeLean);
    }

    const auto row = std::find_if(kToolMoves.begin(), kToolMoves.end(),
                                  [this](const ToolMove& m) { return isToolSelected(m.tool); });
    if (row != kToolMoves.end()) {
        (this->*row->run)(p);
        toolUsedInStroke = true;
        if (toolSoundArmed) {
            toolSoundId = eng::Audio::instance().playEffect(row->sound, row->loops);
            toolSoundArmed = false;
        }
    }
    if (toolUsedInStroke) {
        hintEnabled = false;
        hintHand->stopAllActions();
        hintHand->setPosition(kResetHintHandAt);
        hintHand->setVisible(false);
    }
}

void HairSalon::touchesEnded(const eng::TouchSet& touches) {
    if (touches.empty() || !touches.front()) return;
    const eng::Vec2 p = touchPoint(*this, touches);
    schedule(&HairSalon::onRandomAnimation, kIdleEvery);
    eyeballSprite->setPosition(eyeBase);
    stopStrands();
    // The panel is asked first because endStroke clears toolUsedInStroke, which panelTap relies
    // on. A tap the panel takes must skip endStroke, whose stopAllEffects would cut off the tap
    // sound just started.
    if (panelTap(p)) return;
    endStroke();
}

void HairSalon::touchesCancelled(const eng::TouchSet&) {
    // The finger is gone but the stroke is not over: its release may still come, and a tool
    // that ran keeps the next release from counting as a panel tap.
    if (toolSoundId) eng::Audio::instance().stopEffect(toolSoundId);
    // Zero means no sound is held, so a second cancel stops nothing. With the sound armed, a
    // further move starts it afresh.
    toolSoundId = 0;
    toolSoundArmed = true;
    stopStrands();
}

void HairSalon::endStroke() {
    parkToolImages();
    toolUsedInStroke = false;
    toolSoundArmed = true;
    toolSoundId = 0;
    // Must come before Appreciation_Sound, or the voice clip would be silenced as soon as it
    // began.
    eng::Audio::instance().stopAllEffects();
    // Appreciation_Sound draws one in three again, so about one stroke in nine is praised.
    if (arc4random() % 3 == 1) Appreciation_Sound();
    toolProbe->setScale(DesignScale());
    toolProbe->setPosition(kProbeParkedAt);
}

void HairSalon::parkToolImages() {
    shampooHand->setPosition(kResetShampooHandAt);
    towelSprite->setPosition(kResetTowelAt);
    showerHead->setPosition(kResetShowerHeadAt);
    showerParticle->setPosition(kResetShowerParticleAt);
    dryerParticle->setPosition(kResetDryerParticleAt);
    oilParticle->setPosition(kResetOilParticleAt);
}

void HairSalon::Appreciation_Sound() {
    if (arc4random() % 3 != 1) return;
    // The remainder is 0 to 24, so the clip number runs from 1 to 25.
    const unsigned clip = arc4random() % 25 + 1;
    eng::Audio::instance().playEffect(eng::format("Vocal_Hair_Salon%u.mp3", clip), false);
}

void HairSalon::flutterStrands() {
    forEachStrand([this](eng::Sprite* strand, bool back, std::size_t i) {
        if (!strand::unshaved(*strand)) return;
        // One array holds both sets of styles: front strands from index 0, back strands from
        // kMaxStrands on.
        const int style = strandStyles[back ? kMaxStrands + i : i];
        if (style < HairStraight || style > HairSoftCurl) return;  // no picture family to flutter
        const auto& pictures = kFlutterPictures[static_cast<std::size_t>(style - 1)];
        // r runs from 0 to 1, both included; 0.5 gives 0.05 + 0.15 * 0.5 = 0.125 s. Each strand
        // draws its own delay, so they do not flutter in step.
        const double r = arc4random() / kRandomMax;
        const auto delay = static_cast<float>(kFlutterShortest + kFlutterSpread * r);
        strand->runAction(eng::RepeatForever::create(eng::Animate::create({pictures[0], pictures[1]}, delay)));
    });
}

void HairSalon::stopStrands() {
    // The lengths of the position lists say how many sprites are in use. Every action on those
    // strands stops, not just the flutter.
    for (std::size_t i = 0; i < backStrandPositions.size(); ++i) backStrandSprites[i]->stopAllActions();
    for (std::size_t i = 0; i < frontStrandPositions.size(); ++i) frontStrandSprites[i]->stopAllActions();
}

// ---- the panel -------------------------------------------------------------------------------

bool HairSalon::panelTap(eng::Vec2 p) {
    if (toolUsedInStroke) return false;
    if (panelPage <= kLastPage - 1 && takesTap(nextButton, p)) {
        flipPage(true);
        return true;
    }
    if (panelPage >= 2 && takesTap(prevButton, p)) {
        flipPage(false);
        return true;
    }
    for (const SalonToolRow& row : kSalonTools) {
        if (row.icon < 0 || !takesTap(toolIcons[row.icon], p)) continue;
        ResetAllFlag();
        eng::Audio::instance().playEffect(kTapSound, false);
        toolSelected[row.flag] = true;
        ToolWobble(toolIcons[row.icon]);
        return true;
    }
    for (eng::Sprite* bottle : colourBottles) {
        if (!takesTap(bottle, p)) continue;
        ResetAllFlag();
        eng::Audio::instance().playEffect(kTapSound, false);
        BottleJump(bottle);
        toolSelected[SalonToolFlag(SalonTool::colour)] = true;
        const eng::Color3 tint = bottle->color();
        selectedColour = {tint.r, tint.g, tint.b};
        return true;
    }
    return false;
}

void HairSalon::flipPage(bool forward) {
    ResetAllFlag();
    eng::Audio::instance().playEffect("other sound.mp3", false);
    // Bubbles and drops left by the tools of the old page are taken away before the new page is
    // shown.
    removeTagged(bubbleBatch, kFirstBubbleTag, bubbleTag, [this](eng::Node* n) { RemoveChildBubble(n); });
    removeTagged(dropBatch, kFirstDropTag, dropTag, [this](eng::Node* n) { RemoveChildDrop(n); });
    eng::Sprite* pressed = forward ? nextButton : prevButton;
    PressPulse(pressed, kPageButtonPulse);
    (forward ? prevButton : nextButton)->setVisible(true);
    enterPage(panelPage + (forward ? 1 : -1));
}

// Shows one page and selects its featured tool at once, without a tap. `page` must be 1 to 6, as
// it indexes kSalonPages unchecked; the bounds in panelTap keep flips within that. It sets a flag
// but clears none, so flipPage calls ResetAllFlag first.
void HairSalon::enterPage(int page) {
    panelPage = page;
    for (int i = 0; i < kSalonIconCount; ++i)
        toolIcons[i]->setVisible(kSalonIcons[static_cast<std::size_t>(i)].page == page);
    for (int i = 0; i < kSalonBottleCount; ++i) colourBottles[i]->setVisible(onPage(i, page));
    if (page == kLastPage) nextButton->setVisible(false);
    if (page == 1) prevButton->setVisible(false);
    const SalonPage& entry = kSalonPages[static_cast<std::size_t>(page - 1)];
    toolSelected[SalonToolFlag(entry.featured)] = true;
    if (entry.featuredIcon >= 0) ToolWobble(toolIcons[entry.featuredIcon]);
    if (entry.featuredBottle >= 0) {
        eng::Sprite* bottle = colourBottles[entry.featuredBottle];
        BottleJump(bottle);
        const eng::Color3 tint = bottle->color();
        selectedColour = {tint.r, tint.g, tint.b};
    }
}

void HairSalon::BottleJump(eng::Node* bottle) {
    // With no displacement each jump lands where it started, so the endless repeat does not make
    // the bottle drift.
    bottle->runAction(eng::RepeatForever::create(
        eng::JumpBy::create(kBottleJumpSeconds, {0, 0}, kBottleJumpHeight * DesignScaleY(), 1)));
}

void HairSalon::RemoveChildBubble(eng::Node* bubble) {
    if (bubble) bubbleBatch->removeChild(bubble, false);
}

void HairSalon::RemoveChildDrop(eng::Node* drop) {
    if (drop) dropBatch->removeChild(drop, false);
}

// ---- comb and dryer ------------------------------------------------------------------------

void HairSalon::turnStrandsUnder(eng::Vec2 p) {
    // underFinger converts from world space into the strand's own space, so the layer point has to
    // be turned into a world point first.
    const eng::Vec2 world = fingerInWorld(p);
    forEachStrand([&](eng::Sprite* strand, bool back, std::size_t i) {
        if (!strand::underFinger(*strand, world) || !strand::usable(*strand)) return;
        const float theta = strand::travelAngle(strokeStartPoint, p);
        float* previous = back ? backPreviousRotations : frontPreviousRotations;
        // With the strand at 10 degrees, its previous rotation also 10 and a travel angle of 30,
        // the result is 30 - 10 + 10 = 30.
        strand->setRotation(strand::turnedRotation(strand->rotation(), theta, previous[i]));
        (back ? backCombAngles : frontCombAngles)[i] = theta;
        SetPreviousRotation();
    });
}

void HairSalon::CombMethod(eng::Vec2 p) {
    // The probe only follows the finger here; which strands turn is decided from the finger point
    // itself.
    toolProbe->setPosition(p);
    turnStrandsUnder(p);
}

void HairSalon::DryerMethod(eng::Vec2 p) {
    dryerParticle->setPosition(p);
    // The air stream leans with the second front strand; a head with fewer keeps its lean.
    if (frontStrandPositions.size() >= 2) dryerParticle->setRotation(frontStrandSprites[1]->rotation());
    BlowerMethod(p);
}

}  // namespace lumesca
