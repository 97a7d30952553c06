#include "salon/HairSalon.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/Random.hpp"
#include "common/ScreenChange.hpp"
#include "common/ScreenRegistry.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "render/Sprite.hpp"
#include "render/SpriteBatch.hpp"
#include "salon/SalonRoots.hpp"
#include "salon/SalonStrand.hpp"
#include "scene/WindowSize.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {
namespace {

// Drawing order among the salon layer's children.
constexpr int kProbeZ = -1000;
// The container takes one place in this order. The depths BlowerMethod gives to strands inside it,
// up to 768, are compared only with each other and never with the numbers here.
constexpr int kHairContainerZ = 1;
constexpr int kPanelZ = 12;
constexpr int kDropBatchZ = 1002;
constexpr int kBubbleBatchZ = 1003;
constexpr int kDrawerZ = 1005;
constexpr int kToolZ = 1010;
constexpr int kHintZ = 1011;
constexpr int kPageButtonZ = 1012;
// ... and inside the hair container.
constexpr int kBackStrandZ = 0;
// The eyes lie between the back strands and the girl's own pictures, so her body picture is drawn
// over them.
constexpr int kEyeZ = 1;
constexpr int kCharacterZ = 2;
constexpr int kFrontStrandZ = 2;

constexpr int kBatchCapacity = 500;

constexpr const char* kStrandPicture = "Straight_Hair_1.png";
constexpr eng::Vec2 kStrandAnchor{0.5f, 0.04f};
// The front strands' depth: nearer the blow point, drawn higher.
constexpr float kBlowDepth = 768;

constexpr float kRandomAnimationEvery = 3.0f;
constexpr float kMainSoundAfter = 1.5f;
constexpr float kResetAllFlagAfter = 0.5f;
constexpr float kShowHintEvery = 6.0f;
constexpr float kHairContainerScaleY = 0.9f;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 1.0f;
constexpr float kExpressionSeconds = 1.0f;
constexpr float kHintParticleRaise = 50;

// The starting hairdo: one blow low under the head, then five a little higher, which win.
constexpr eng::Vec2 kFirstBlowAt{384, 100};
// A blow sets each rotation outright from the strand's position. Nothing adds up from one blow to
// the next, so the last point decides the shape.
constexpr eng::Vec2 kStartingBlowAt{384, 250};
constexpr int kStartingBlows = 5;

constexpr const char* kWelcomeVoice = "time to visit the hair salon.mp3";

void stretch(eng::Node* node, float x = 1, float y = 1) {
    node->setScaleX(x * DesignScaleX());
    node->setScaleY(y * DesignScaleY());
}

// On a tall screen the salon keeps its girl's ordinary picture, blown up to cover the taller
// window, and squeezes its own layer instead of moving anything up.
void FitSalonBackground(eng::Layer* salon, eng::Sprite* background) {
    if (isIphone5) {
        stretch(background, 2.4f, 2.25f);
        salon->addChild(background);
        // The squeeze applies on top of the picture's own scale: 2.25 times 0.8 leaves a height of
        // 1.8 design scales, while the width stays at 2.4. It reaches the salon's other children
        // too, so layer and world points differ, and the tools convert the finger before they test
        // strands.
        salon->setScaleY(0.8f);
    } else {
        stretch(background);
        salon->addChild(background);
    }
}

}  // namespace

eng::Scene* HairSalon::scene() { return LayerCreate<HairSalon>::scene(); }

HairSalon::~HairSalon() {
    // The drawer goes with this layer; a pointer to it left behind would dangle. A newer
    // salon's drawer (one built before this one went) is left alone.
    if (m_drawer && hairSpaSetting == m_drawer) hairSpaSetting = nullptr;
}

bool HairSalon::init() {
    m_girlNumber = SelectedGirl;
    m_girl = &SalonGirl(m_girlNumber);
    setBackKeyEnabled(true);
    m_drawer = LayerCreate<SettingPannel>::layer();
    // The global mirrors the drawer for the host and the drawer's own buttons.
    hairSpaSetting = m_drawer;
    if (m_drawer) addChild(m_drawer, kDrawerZ);
    setTouchEnabled(true);

    buildCharacter();
    buildToolPanel();
    buildToolProps();
    fillStrandPositions();
    buildStrands();
    startSalon();
    return true;
}

void HairSalon::buildCharacter() {
    const SalonGirlArt& girl = *m_girl;
    if (girl.background) {
        salonBackground = eng::Sprite::create(girl.background);
        const eng::Size window = eng::windowSize();
        salonBackground->setPosition(window.width / 2, window.height / 2);
        FitSalonBackground(this, salonBackground);
    } else {
        eng::logf("salon", "no girl %d: the salon is built without a background", m_girlNumber);
    }

    toolPanel = DesignSprite("INDpanel.png", 382, 79);
    addChild(toolPanel, kPanelZ);

    hairContainer = eng::Layer::create();
    hairContainer->setAnchorPoint({0.5f, 0});
    addChild(hairContainer, kHairContainerZ);

    const int number = m_girlNumber;
    bodySprite = DesignSprite(eng::format("Character%d_Body.png", number).c_str(), kSalonBodyAt.x, kSalonBodyAt.y);
    hairContainer->addChild(bodySprite, kCharacterZ);
    dressSprite = DesignSprite(eng::format("Character%d_Dress.png", number).c_str(), kSalonDressAt.x, kSalonDressAt.y);
    hairContainer->addChild(dressSprite, kCharacterZ);
    if (girl.lips) {
        lipsSprite = DesignSprite(girl.lips, girl.lipsAt.x, girl.lipsAt.y);
        hairContainer->addChild(lipsSprite, kCharacterZ);
    }

    whitePartSprite = eng::Sprite::create(eng::format("Character%d_WhitePart.png", number));
    whitePartSprite->setPosition(DesignPoint(girl.whitePartAt.x, girl.whitePartAt.y));
    stretch(whitePartSprite, girl.whitePartScaleX, girl.whitePartScaleY);
    hairContainer->addChild(whitePartSprite, kEyeZ);

    // Every girl looks through the same eyeball picture.
    eyeballSprite = eng::Sprite::create(eng::format("Character%d_EyeBall.png", kSalonEyeballPictureGirl));
    eyeballSprite->setPosition(DesignPoint(girl.eyeballAt.x, girl.eyeballAt.y));
    stretch(eyeballSprite, girl.eyeballScaleX, girl.eyeballScaleY);
    hairContainer->addChild(eyeballSprite, kEyeZ);
    eyeBase = eyeballSprite->position();
}

void HairSalon::buildToolPanel() {
    dropBatch = eng::SpriteBatch::create("sprywater.png", kBatchCapacity);
    dropBatch->setPosition(0, 0);
    addChild(dropBatch, kDropBatchZ);
    bubbleBatch = eng::SpriteBatch::create("ShampooBubble.png", kBatchCapacity);
    bubbleBatch->setPosition(0, 0);
    addChild(bubbleBatch, kBubbleBatchZ);

    nextButton = eng::Sprite::create("Nxt_Button.png");
    stretch(nextButton);
    addChild(nextButton, kPageButtonZ);
    prevButton = eng::Sprite::create("Prev_Button.png");
    stretch(prevButton);
    addChild(prevButton, kPageButtonZ);
    prevButton->setVisible(false);
    const eng::Size window = eng::windowSize();
    nextButton->setPosition(window.width > window.height ? DesignPoint(994, 193) : DesignPoint(736, 199));
    prevButton->setPosition(DesignPoint(30, 199));

    for (const int i : kSalonIconAddOrder) {
        const SalonIcon& icon = kSalonIcons[static_cast<std::size_t>(i)];
        toolIcons[i] = DesignSprite(icon.picture, icon.startAt.x, icon.startAt.y);
        toolIcons[i]->setVisible(icon.page == kSalonFirstPage);
        addChild(toolIcons[i], kToolZ);
    }

    hintHand = eng::Sprite::create("HairSalonHand.png");
    hintHand->setPosition(DesignPoint(kSalonHintHandAt.x, kSalonHintHandAt.y));
    stretch(hintHand, 0.7f, 0.7f);
    hintHand->setRotation(20);
    hintHand->setVisible(false);
    addChild(hintHand, kHintZ);

    for (eng::Sprite*& bottle : colourBottles) {
        bottle = eng::Sprite::create(kSalonBottlePicture);
        const eng::Vec2 at = DesignPoint(kSalonBottleStartAt.x, kSalonBottleStartAt.y);
        bottle->setPosition(at.x, at.y - kSalonBottleStartDrop);
        stretch(bottle, kSalonBottleScale, kSalonBottleScale);
        bottle->setVisible(false);
        addChild(bottle, kToolZ);
    }
    for (int i = 0; i < kSalonBottleCount; ++i)
        colourBottles[i]->setColor(kSalonBottleTints[static_cast<std::size_t>(i)]);
}

void HairSalon::buildToolProps() {
    // The probe the tools hit-test with stays behind everything, the background included.
    toolProbe = DesignSprite("Black_Dot.png", 650, 100);
    addChild(toolProbe, kProbeZ);

    const eng::Vec2 parked = kSalonPropParkedAt;
    shampooHand = DesignSprite("ShampooHand.png", parked.x, parked.y);
    addChild(shampooHand, kToolZ);
    towelSprite = DesignSprite("INDface_towel.png", parked.x, parked.y);
    addChild(towelSprite, kToolZ);

    showerParticle = eng::ParticleSystem::create("shower2.plist");
    showerParticle->setPosition(DesignPoint(parked.x, parked.y));
    showerParticle->setScale(DesignScale());
    showerParticle->setStartSize(showerParticle->startSize() * DesignScaleY());
    showerParticle->setEndSize(showerParticle->endSize() * DesignScaleY());
    showerParticle->setStartSizeVariance(showerParticle->startSizeVariance() * DesignScaleY());
    showerParticle->setEndSizeVariance(showerParticle->endSizeVariance() * DesignScaleY());
    showerParticle->setRotation(-20);
    addChild(showerParticle, kToolZ);

    showerHead = DesignSprite("INDface_shower.png", parked.x, parked.y);
    showerHead->setAnchorPoint({0.7f, 0.85f});
    addChild(showerHead, kToolZ);

    // The particle systems go on emitting while parked; nobody sees them there.
    dryerParticle = DesignParticle("drier.plist");
    dryerParticle->setPosition(DesignPoint(kSalonParticleParkedAt.x, kSalonParticleParkedAt.y));
    addChild(dryerParticle, kToolZ);
    oilParticle = DesignParticle("magic.plist");
    oilParticle->setPosition(DesignPoint(kSalonParticleParkedAt.x, kSalonParticleParkedAt.y));
    addChild(oilParticle, kToolZ);
}

void HairSalon::fillStrandPositions() {
    const int girl = m_girlNumber;
    const SalonRootLists roots = SalonRoots(girl);
    // The sprite and style arrays hold kMaxStrands strands a set: a longer table would write
    // past them, so its extra roots are left out.
    const auto fill = [girl](std::vector<eng::Vec2>& list, const std::vector<TablePoint>& table, const char* set) {
        for (const TablePoint& p : table) {
            if (list.size() == kMaxStrands) {
                eng::logf("salon", "girl %d has %zu %s roots; only the first %d get strands", girl, table.size(), set,
                          kMaxStrands);
                return;
            }
            list.push_back(DesignPoint(p));
        }
    };
    fill(frontStrandPositions, roots.front, "front");
    fill(backStrandPositions, roots.back, "back");
}

void HairSalon::buildStrands() {
    const SalonGirlArt& girl = *m_girl;
    const auto makeStrand = [&girl](eng::Vec2 at) {
        eng::Sprite* strand = eng::Sprite::create(kStrandPicture);
        strand->setPosition(at);
        stretch(strand);
        strand->setAnchorPoint(kStrandAnchor);
        if (girl.tintsHair) strand->setColor(girl.hairTint);
        return strand;
    };

    for (std::size_t i = 0; i < frontStrandPositions.size(); ++i) {
        const eng::Vec2 root = frontStrandPositions[i];
        eng::Sprite* strand = makeStrand(root);
        if (static_cast<int>(i) <= girl.frontShiftLast)
            strand->setPosition(root.x, root.y + girl.frontShift * DesignScaleY());
        hairContainer->addChild(strand, kFrontStrandZ);
        frontStrandSprites[i] = strand;
        strandStyles[i] = HairStraight;
    }
    for (std::size_t i = 0; i < backStrandPositions.size(); ++i) {
        eng::Sprite* strand = makeStrand(backStrandPositions[i]);
        hairContainer->addChild(strand, kBackStrandZ);
        backStrandSprites[i] = strand;
        strandStyles[kMaxStrands + i] = HairStraight;
    }
}

void HairSalon::startSalon() {
    schedule(&HairSalon::onRandomAnimation, kRandomAnimationEvery);
    // The reset below runs at 0.5 seconds and stops all effects, so the voice waits until 1.5.
    // Started before the reset, it would be cut off.
    scheduleOnce(&HairSalon::onMainSound, kMainSoundAfter);
    scheduleOnce(&HairSalon::onResetAllFlag, kResetAllFlagAfter);
    hairContainer->setScaleY(kHairContainerScaleY);
    // The blows need the strands in the container. Besides turning them, they replace the front
    // strands' common starting depth with one taken from the distance.
    BlowerMethod(DesignPoint(kFirstBlowAt.x, kFirstBlowAt.y));
    for (int i = 0; i < kStartingBlows; ++i) BlowerMethod(DesignPoint(kStartingBlowAt.x, kStartingBlowAt.y));
    // The shampoo is chosen and its icon wobbles at once; the reset scheduled above ends both half
    // a second later.
    toolSelected[SalonToolFlag(SalonTool::shampoo)] = true;
    ToolWobble(toolIcons[SalonToolOf(SalonTool::shampoo).icon]);
    schedule(&HairSalon::onShowHint, kShowHintEvery);
}

// ---- the back key ------------------------------------------------------------------------

void HairSalon::backKeyPressed() {
    // Effects are played by the shared Audio instance and not by this layer, so a looping tool
    // sound is stopped here before the screen changes.
    eng::Audio::instance().stopAllEffects();
    // A failure is logged on the way; staying in the salon is all that is left then.
    static_cast<void>(ShowScreenNamed(screen_names::kLevelChoice));
}

// ---- timers --------------------------------------------------------------------------------

void HairSalon::onRandomAnimation(float) { Random_Animation(); }
void HairSalon::onMainSound(float) { mainSound(); }
void HairSalon::onResetAllFlag(float) { ResetAllFlag(); }
void HairSalon::onShowHint(float) { ShowHint(); }

// Actions are stopped before anything is put in place, because a wobble or jump still running
// would write its own rotation or position again on a later frame.
void HairSalon::ResetAllFlag() {
    eng::Audio::instance().stopAllEffects();
    hintHand->stopAllActions();
    hintHand->setPosition(kResetHintHandAt);
    hintHand->setVisible(false);
    parkToolImages();
    for (eng::Sprite* icon : toolIcons) {
        icon->stopAllActions();
        icon->setRotation(0);
    }
    for (eng::Sprite* bottle : colourBottles) bottle->stopAllActions();
    for (int i = 0; i < kSalonIconCount; ++i) {
        const eng::Vec2 slot = kSalonIcons[static_cast<std::size_t>(i)].slotAt;
        toolIcons[i]->setPosition(DesignPoint(slot.x, slot.y));
    }
    // The slots repeat every six bottles, so index 7 takes the same place as index 1. This loop
    // sets places only, not which bottles are visible.
    for (int i = 0; i < kSalonBottleCount; ++i)
        colourBottles[i]->setPosition(DesignPoint(kSalonBottleX[static_cast<std::size_t>(i % 6)], kSalonBottleY));
    std::fill(std::begin(toolSelected), std::end(toolSelected), false);
}

void HairSalon::mainSound() { eng::Audio::instance().playEffect(kWelcomeVoice, false); }

void HairSalon::Random_Animation() { static_cast<void>(arc4random()); }

void HairSalon::ShowHint() {
    if (!hintEnabled) return;
    // One walk lasts about 1.8 seconds, well within the 6 seconds between calls. The first move
    // takes 0.001 seconds, so the hand is in place before it is shown. Each callback reads the
    // hand's position when it runs, which puts one sparkle at either end of the walk.
    hintHand->runAction(eng::Sequence::create(
        eng::MoveTo::create(0.001f, DesignPoint(kSalonHintFrom.x, kSalonHintFrom.y)), eng::Show::create(),
        eng::Blink::create(0.8f, 3), eng::CallFunc::create(this, &HairSalon::ParticleOnHint),
        eng::MoveTo::create(1.0f, DesignPoint(kSalonHintTo.x, kSalonHintTo.y)),
        eng::CallFunc::create(this, &HairSalon::ParticleOnHint), eng::Hide::create()));
}

void HairSalon::ParticleOnHint() {
    hintParticle = DesignParticle("TapPartical.plist");
    const eng::Vec2 hand = hintHand->position();
    hintParticle->setPosition(hand.x, hand.y + kHintParticleRaise * DesignScaleY());
    addChild(hintParticle, kHintZ);
}

// ---- the dryer's blow ------------------------------------------------------------------------

float HairSalon::changingAngleAccordingToCoordinateSystem(eng::Vec2, eng::Vec2, float angle) { return angle + 270; }

void HairSalon::BlowerMethod(eng::Vec2 p) {
    // The rule: a strand's container position and the layer point p are compared as plain
    // numbers, neither converted into the other's space.
    const auto turnAway = [this, p](eng::Sprite* strand, eng::Vec2 root) {
        if (!strand::usable(*strand)) return;
        const eng::Vec2 at = strand->position();
        const float theta = std::atan2(p.y - at.y, p.x - at.x) * eng::kDegreesPerRadian;
        strand->setRotation(changingAngleAccordingToCoordinateSystem(root, p, -theta));
    };
    for (std::size_t i = 0; i < frontStrandPositions.size(); ++i) {
        eng::Sprite* strand = frontStrandSprites[i];
        turnAway(strand, frontStrandPositions[i]);
        const float depth = kBlowDepth - strand->position().distance(p);
        hairContainer->reorderChild(strand, static_cast<int>(depth));
    }
    for (std::size_t i = 0; i < backStrandPositions.size(); ++i) turnAway(backStrandSprites[i], backStrandPositions[i]);
}

// Call this once the rotations are final, as Shower_Method does at its end. Hidden strands are
// recorded too, so there is a value for every strand index.
void HairSalon::SetPreviousRotation() {
    for (std::size_t i = 0; i < frontStrandPositions.size(); ++i)
        frontPreviousRotations[i] = frontStrandSprites[i]->rotation();
    for (std::size_t i = 0; i < backStrandPositions.size(); ++i)
        backPreviousRotations[i] = backStrandSprites[i]->rotation();
}

void HairSalon::ToolWobble(eng::Node* icon) {
    // RotateTo aims at absolute angles: the first leg from upright covers 10 degrees, each later
    // one 20 in the same second. It never ends by itself; ResetAllFlag stops it and sets the
    // rotation back to 0.
    icon->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::RotateTo::create(kWobbleSeconds, -kWobbleDegrees),
                                                         eng::RotateTo::create(kWobbleSeconds, kWobbleDegrees))));
}

// ---- expressions, kept for a face that has eyebrows ----------------------------------------

void HairSalon::EyeAnimation() {}

void HairSalon::showExpression(const char* mood) {
    if (leftBrowSprite) leftBrowSprite->setTexture(eng::format("Character1_EyeBrow_L_%s.png", mood));
    if (rightBrowSprite) rightBrowSprite->setTexture(eng::format("Character1_EyeBrow_R_%s.png", mood));
    if (lipsSprite) lipsSprite->setTexture(eng::format("Character1_Lips_%s.png", mood));
}

void HairSalon::holdExpression(const char* mood) {
    showExpression(mood);
    // This drops the return to normal still pending from an earlier mood. With Happy at 0 seconds
    // and Sad at 0.6, the face turns normal at 1.6 and not at 1.0.
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(kExpressionSeconds),
                                    eng::CallFunc::create(this, &HairSalon::Normal_Animation)));
}

void HairSalon::Normal_Animation() { showExpression("Normal"); }
void HairSalon::Happy_Animation() { holdExpression("Happy"); }
void HairSalon::Angry_Animation() { holdExpression("Angry"); }
void HairSalon::Sad_Animation() { holdExpression("Sad"); }

}  // namespace lumesca
