#include "second_salon/phase1_indianHairSaloon.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/GirlId.hpp"
#include "common/Globals.hpp"
#include "director/Director.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Animate.hpp"
#include "render/Sprite.hpp"
#include "second_salon/HairRootTables.hpp"
#include "second_salon/SecondSalonContent.hpp"
#include "second_salon/SecondSalonLayout.hpp"
#include "ui/MenuItemImage.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuPanel.hpp"
#include "widgets/ParticleCommon.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {

using namespace second_salon;

namespace {

constexpr const char* kLog = "second salon";

void stretch(eng::Node* node, double x = 1, double y = 1) {
    node->setScaleX(Times(x, DesignScaleX()));
    node->setScaleY(Times(y, DesignScaleY()));
}

bool isChildOf(const eng::Node* parent, const eng::Node* child) {
    if (!child) return false;
    const auto& kids = parent->children();
    return std::find(kids.begin(), kids.end(), child) != kids.end();
}

// A girl's picture in `girlLayer`, at her place and z, stretched over the design space.
eng::Sprite* addGirlPicture(eng::Layer* girlLayer, const SecondSalonPicture& p, double scale = 1) {
    eng::Sprite* sprite = eng::Sprite::create(p.picture);
    sprite->setPosition(DesignPoint(p.at));
    stretch(sprite, scale, scale);
    girlLayer->addChild(sprite, p.z);
    return sprite;
}

eng::MenuItem* stripItem(phase1_indianHairSaloon* salon, const StripItem& item) {
    eng::MenuItemImage* made =
        eng::MenuItemImage::create(item.picture, item.picture, salon, &phase1_indianHairSaloon::Button_Action);
    made->setPosition(DesignPoint(item.at));
    made->setScale(DesignScale());
    made->setTag(item.tag);
    return made;
}

}  // namespace

eng::Scene* phase1_indianHairSaloon::scene() { return LayerCreate<phase1_indianHairSaloon>::scene(); }

phase1_indianHairSaloon::~phase1_indianHairSaloon() {
    // The drawer and the particle layer go with this layer; a pointer left behind would dangle.
    // A newer scene's (built before this one went) is left alone.
    if (isChildOf(this, phase1_SetingPannel)) phase1_SetingPannel = nullptr;
    if (isChildOf(this, INDIAPatricle)) INDIAPatricle = nullptr;
}

bool phase1_indianHairSaloon::init() {
    clearMakeupChoices();
    // This salon has no share of its own: a flag left by another scene must not make the
    // drawer capture or share it.
    isSharing = false;
    isHairView = false;

    bubbleCounter = kBubbleCounterStart;
    dropCounter = kDropCounterStart;
    stripPage = 1;
    dragState = 1;
    obj_tag = 0;

    eng::logf(kLog, "Selected Girl %d", SelectedGirl);
    setBackKeyEnabled(true);
    setTouchEnabled(true);

    const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl);
    if (!girl) eng::logf(kLog, "no girl %d: the salon is built without her, with one strand at the origin", SelectedGirl);

    buildBackground(girl);
    buildHelpers();
    buildGirl(girl);
    hangingHairLayer = eng::Layer::create();
    addChild(hangingHairLayer, kHangingHairZ);
    buildToolStrip();
    buildWashingProps();
    buildPalette();
    buildProbes();

    if (girl) {
        uprightStrandCount = girl->uprightStrandCount;
        hangingStrandLast = girl->hangingStrandLast;
        hairArea->setVisible(false);
        if (!girl->showsNose) noseSprite->setVisible(false);
    }
    setCharacterShortHair();
    setCharacterHair();

    schedule(&phase1_indianHairSaloon::onEyeBlink, kBlinkEvery);
    setTouchEnabled(true);
    schedule(&phase1_indianHairSaloon::onHideDubaiStrand);
    schedule(&phase1_indianHairSaloon::onCompletion);
    cutParticleTag = kFirstCutParticleTag;
    return true;
}

void phase1_indianHairSaloon::buildBackground(const SecondSalonGirl* girl) {
    if (!girl) return;
    backgroundSprite = eng::Sprite::create(girl->background);
    const eng::Size window = eng::Director::instance().windowSize();
    backgroundSprite->setPosition(window.width / 2, window.height / 2);
    if (isIphone5) {
        stretch(backgroundSprite, 2.4, 2.25);
        addChild(backgroundSprite, kBackgroundZ);
        setScaleY(0.8f);
    } else {
        stretch(backgroundSprite);
        addChild(backgroundSprite, kBackgroundZ);
    }
}

void phase1_indianHairSaloon::buildHelpers() {
    phase1_SetingPannel = LayerCreate<SettingPannel>::layer();
    if (phase1_SetingPannel) addChild(phase1_SetingPannel, kDrawerZ);
    INDIAPatricle = LayerCreate<ParticleCommon>::layer();
    if (INDIAPatricle) addChild(INDIAPatricle, kParticleLayerZ);
}

void phase1_indianHairSaloon::buildGirl(const SecondSalonGirl* girl) {
    girlLayer = eng::Layer::create();
    addChild(girlLayer, kGirlZ);
    if (!girl) return;
    irisHome[0] = DesignPoint(girl->irisHome[0]);
    irisHome[1] = DesignPoint(girl->irisHome[1]);

    bodySprite = addGirlPicture(girlLayer, girl->body);
    faceSprite = addGirlPicture(girlLayer, girl->face);
    earLeft = addGirlPicture(girlLayer, girl->earLeft);
    earRight = addGirlPicture(girlLayer, girl->earRight);
    eyeWhiteLeft = addGirlPicture(girlLayer, girl->eyeWhiteLeft);
    if (girl->eyeWhiteRight.picture) {
        eyeWhiteRight = addGirlPicture(girlLayer, girl->eyeWhiteRight);
        eyeWhiteRight->setFlipX(girl->eyeWhiteRightMirrored);
    }
    eyebrowLeft = addGirlPicture(girlLayer, girl->eyebrowLeft);
    eyebrowRight = addGirlPicture(girlLayer, girl->eyebrowRight);
    irisLeft = addGirlPicture(girlLayer, {girl->iris, girl->irisHome[0], 2}, girl->irisScale);
    irisRight = addGirlPicture(girlLayer, {girl->iris, girl->irisHome[1], 2}, girl->irisScale);
    eyelidLeft = addGirlPicture(girlLayer, girl->eyelidLeft);
    eyelidLeft->setFlipX(true);
    eyelidRight = addGirlPicture(girlLayer, girl->eyelidRight);
    noseSprite = addGirlPicture(girlLayer, girl->nose);
    lipsSprite = addGirlPicture(girlLayer, girl->lips);

    hairArea = DesignSprite(girl->hairArea.picture, girl->hairArea.at);
    addChild(hairArea, girl->hairArea.z);
}

void phase1_indianHairSaloon::buildToolStrip() {
    toolPanel = DesignSprite(kPanelPicture, kPanelAt);
    addChild(toolPanel, kPanelZ);

    stripWidth = kStripWidth;
    pageWidth = kPageWidth;
    toolStrip = eng::Layer::create();
    toolStrip->setContentSize({kStripSize.x * DesignScaleX(), kStripSize.y * DesignScaleY()});
    addChild(toolStrip, kStripZ);
    for (int k = 0; k < kPages; ++k) {
        eng::Layer* page = eng::Layer::create();
        page->setContentSize({kPageSize.x * DesignScaleX(), kPageSize.y * DesignScaleY()});
        if (k > 0) page->setPosition(static_cast<float>(pageWidth * k) * DesignScaleX(), 0);
        toolStrip->addChild(page, kPageZ);
        stripPageLayers[static_cast<std::size_t>(k)] = page;
    }
    toolStrip->setPosition(DesignPoint(kStripStart));
    toolStrip->runAction(eng::MoveTo::create(kStripSlideSeconds, DesignPoint(0, 0)));

    const auto page = [this](int number) { return stripPageLayers[static_cast<std::size_t>(number - 1)]; };
    const auto addMenu = [&page](int number, MenuPanel* menu) {
        menu->setPosition(0, 0);
        page(number)->addChild(menu, kPageItemZ);
        return menu;
    };

    shampooItem = stripItem(this, kShampooItem);
    towelIcon = eng::Sprite::create(kTowelIconPicture);
    towelIcon->setPosition(DesignPoint(kTowelIconAt));
    towelIcon->setScale(DesignScale());
    towelIcon->setOpacity(kTowelIconOpacity);
    page(1)->addChild(towelIcon, kPageItemZ);
    showerIcon = eng::Sprite::create(kShowerIconPicture);
    showerIcon->setPosition(DesignPoint(kShowerIconAt));
    showerIcon->setScale(DesignScale());
    page(1)->addChild(showerIcon, kPageItemZ);
    page1Menu = addMenu(1, MenuPanel::create(shampooItem, nullptr));

    combItem = stripItem(this, kCombItem);
    dryerItem = stripItem(this, kDryerItem);
    page2Menu = addMenu(2, MenuPanel::create(combItem, dryerItem, nullptr));
    scissorItem = stripItem(this, kScissorItem);
    oilItem = stripItem(this, kOilItem);
    page3Menu = addMenu(3, MenuPanel::create(scissorItem, oilItem, nullptr));
    trimmerItem = stripItem(this, kTrimmerItem);
    curlyItem = stripItem(this, kCurlyItem);
    page4Menu = addMenu(4, MenuPanel::create(trimmerItem, curlyItem, nullptr));
    straightenerItem = stripItem(this, kStraightenerItem);
    colorItem = stripItem(this, kColorItem);
    page5Menu = addMenu(5, MenuPanel::create(straightenerItem, colorItem, nullptr));
}

void phase1_indianHairSaloon::buildWashingProps() {
    for (std::size_t i = 0; i < kBubbleHomes.size(); ++i) {
        bubbleHome[i] = DesignPoint(kBubbleHomes[i]);
        eng::Sprite* bubble = eng::Sprite::create(kBubblePicture);
        stretch(bubble);
        bubble->setPosition(bubbleHome[i]);
        addChild(bubble, kWashZ);
        bubble->setOpacity(0);
        shampooBubbles[i] = bubble;
    }
    for (std::size_t i = 0; i < kDropHomes.size(); ++i) {
        dropHome[i] = DesignPoint(kDropHomes[i]);
        eng::Sprite* drop = eng::Sprite::create(kDropPicture);
        stretch(drop);
        const eng::Vec2 home = dropHome[i];
        drop->setPosition(home);
        addChild(drop, kWashZ);
        drop->setOpacity(0);
        // Unseen while transparent: the washing makes the drops show, already trickling.
        const float stagger = static_cast<float>(i) * kDropStagger;
        drop->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(kDropFallSeconds, {home.x, home.y - kDropFall * DesignScaleY()}), eng::Hide::create(),
            eng::DelayTime::create(stagger), eng::MoveTo::create(stagger, home), eng::Show::create())));
        waterDrops[i] = drop;
    }

    showerHead = eng::Sprite::create(kShowerHeadPicture);
    stretch(showerHead);
    showerHead->setPosition(kPropParkedRaw);
    addChild(showerHead, kPropZ);
    showerProbe = eng::Sprite::create(kLargeProbePicture);
    stretch(showerProbe);
    showerProbe->setPosition(kPropParkedRaw);
    showerProbe->setVisible(false);
    addChild(showerProbe, kPropZ);
    towelInHand = eng::Sprite::create(kTowelPicture);
    stretch(towelInHand);
    towelInHand->setPosition(kPropParkedRaw);
    addChild(towelInHand, kPropZ);
    // The spray runs on with the parked head, where nobody sees it.
    showerParticle = eng::ParticleSystem::create(kShowerSpray);
    showerParticle->setPosition(kShowerSprayAtRaw);
    showerHead->addChild(showerParticle, kShowerSprayZ);
}

void phase1_indianHairSaloon::buildPalette() {
    paletteLayer = eng::Layer::create();
    paletteLayer->setPosition(DesignPoint(kPaletteClosedAt));
    addChild(paletteLayer, kPaletteZ);
    paletteCloseButton = DesignSprite(kCloseButtonPicture, kCloseButtonAt);
    paletteLayer->addChild(paletteCloseButton, kCloseButtonZ);

    std::vector<eng::MenuItem*> bottles;
    std::vector<eng::MenuItem*> caps;
    for (int i = 0; i < kBottles; ++i) {
        eng::MenuItemImage* bottle = eng::MenuItemImage::create(kBottlePicture, kBottlePicture, this,
                                                                &phase1_indianHairSaloon::Color_Selection_Action);
        bottle->setTag(200 + i);
        stretch(bottle);
        colorBottles[static_cast<std::size_t>(i)] = bottle;
        bottles.push_back(bottle);
        eng::MenuItemImage* cap = eng::MenuItemImage::create(kCapPicture, kCapPicture);
        stretch(cap);
        colorBottleCaps[static_cast<std::size_t>(i)] = cap;
        caps.push_back(cap);
    }
    bottleMenu = MenuPanel::createWithArray(bottles);
    bottleMenu->alignItemsHorizontallyWithPadding(kBottleGap);
    bottleMenu->setEnabled(false);
    bottleMenu->setPosition(kBottleMenuAtRaw);
    capMenu = MenuPanel::createWithArray(caps);
    capMenu->setEnabled(false);
    capMenu->alignItemsHorizontallyWithPadding(kBottleGap);
    capMenu->setPosition(kCapMenuAtRaw);

    const float viewWidth = isIphone5 ? kPaletteViewWidthTall : kPaletteView.x;
    paletteScroll = eng::ScrollView::create({viewWidth * DesignScaleX(), kPaletteView.y * DesignScaleY()});
    paletteScroll->container()->addChild(bottleMenu, kBottleMenuZ);
    paletteScroll->container()->addChild(capMenu, kCapMenuZ);
    // A menu is a window-sized layer, so the row's height is the window's.
    const float rowHeight = bottleMenu->contentSize().height;
    if (isIphone) {
        paletteScroll->setContainerSize({kPaletteContentWidthRaw, rowHeight});
    } else {
        paletteScroll->setContainerSize({kPaletteContentWidth * DesignScaleX(), DesignScaleY() * rowHeight});
    }
    paletteScroll->setPosition(DesignPoint(kPaletteScrollAt));
    paletteScroll->setDirection(eng::ScrollDirection::Horizontal);
    paletteLayer->addChild(paletteScroll, kPaletteScrollZ);

    for (int i = 0; i < kBottles; ++i)
        colorBottles[static_cast<std::size_t>(i)]->setColor(kHairPalette[static_cast<std::size_t>(i)]);
}

void phase1_indianHairSaloon::buildProbes() {
    toolProbe = eng::Sprite::create(kSmallProbePicture);
    toolProbe->setPosition(kProbeParkedRaw);
    toolProbe->setVisible(false);
    addChild(toolProbe, kProbeZ);
    largeToolProbe = eng::Sprite::create(kLargeProbePicture);
    largeToolProbe->setPosition(kProbeParkedRaw);
    largeToolProbe->setVisible(false);
    addChild(largeToolProbe, kProbeZ);
    oilParticle = DesignParticle(kOilSpray);
    oilParticle->setPosition(DesignPoint(kOilParked));
    addChild(oilParticle, kOilZ);
}

// ---- hair ---------------------------------------------------------------------------------

void phase1_indianHairSaloon::setCharacterShortHair() {
    const int last = hangingStrandLast + uprightStrandCount;
    for (int i = 0; i <= last && i < kMaxStrands; i += 2) {
        eng::Sprite* root = eng::Sprite::create(kRootPicture);
        stretch(root);
        addChild(root, kRootZ);
        strandRoots[static_cast<std::size_t>(i)] = root;
    }
    for (const HairRoot& r : HairRootTable(SelectedGirl)) {
        if (r.index < 0 || r.index > last || r.index % 2 != 0) continue;
        strandRoots[static_cast<std::size_t>(r.index)]->setPosition(DesignPoint(r.x, r.y));
    }
    for (int i = 0; i <= last && i < kMaxStrands; i += 2) {
        const auto at = static_cast<std::size_t>(i);
        strandPrevRotation[at] = strandRoots[at]->rotation();
        strandColorIndex[at] = 0;
        strandRoots[at]->setColor(kStartHairTint);
    }
}

void phase1_indianHairSaloon::setCharacterHair() {
    const auto makeStrand = [this](int i) {
        eng::Sprite* strand = eng::Sprite::create(kStrandPicture);
        longStrands[static_cast<std::size_t>(i)] = strand;
        strand->setAnchorPoint(kStrandAnchor);
        strand->setPosition(strandRoots[static_cast<std::size_t>(i)]->position());
        return strand;
    };
    for (int i = 0; i <= hangingStrandLast && i < kMaxStrands; i += 2) {
        eng::Sprite* strand = makeStrand(i);
        strand->setRotation(kHangingRotation);
        strand->setScaleX(DesignScaleX());
        strand->setScaleY(Times(kHangingLength, DesignScale()));
        hangingHairLayer->addChild(strand);
    }
    const int last = hangingStrandLast + uprightStrandCount;
    // Even indices only: the US's hanging group ends on an odd index.
    for (int j = hangingStrandLast + 1; j <= last && j < kMaxStrands; ++j) {
        if (j % 2 != 0) continue;
        eng::Sprite* strand = makeStrand(j);
        strand->setScaleX(Times(kUprightWidth, DesignScaleX()));
        strand->setScaleY(DesignScale());
        addChild(strand, kUprightStrandZ);
    }
    for (int i = 0; i <= last && i < kMaxStrands; i += 2) {
        const auto at = static_cast<std::size_t>(i);
        strandPrevRotation[at] = longStrands[at]->rotation();
        strandColorIndex[at] = 0;
        longStrands[at]->setColor(kStartHairTint);
    }
}

void phase1_indianHairSaloon::onHideDubaiStrand(float) {
    // The global is read each frame, as the salon always has; another girl's scene has no such
    // strand, so it is looked for first.
    if (SelectedGirl != static_cast<int>(GirlId::Dubai)) return;
    if (eng::Sprite* strand = longStrands[kDubaiHiddenStrand]) strand->setVisible(false);
}

// ---- touches, tools and the palette: the play itself --------------------------------------

void phase1_indianHairSaloon::touchesBegan(const eng::TouchSet&) {}
void phase1_indianHairSaloon::touchesMoved(const eng::TouchSet&) {}
void phase1_indianHairSaloon::touchesEnded(const eng::TouchSet&) {}
void phase1_indianHairSaloon::Button_Action(eng::MenuItem*) {}
void phase1_indianHairSaloon::Color_Selection_Action(eng::MenuItem*) {}

// The salon stays: only the sounds stop.
void phase1_indianHairSaloon::backKeyPressed() { eng::Audio::instance().stopAllEffects(); }

// ---- the face -----------------------------------------------------------------------------

void phase1_indianHairSaloon::showBrows(const char* left, const char* right) {
    if (eyebrowLeft) eyebrowLeft->setTexture(left, eng::TextureFit::own);
    if (eyebrowRight) eyebrowRight->setTexture(right, eng::TextureFit::own);
}

void phase1_indianHairSaloon::showLids(const char* picture) {
    if (eyelidLeft) eyelidLeft->setTexture(picture, eng::TextureFit::own);
    if (eyelidRight) eyelidRight->setTexture(picture, eng::TextureFit::own);
}

void phase1_indianHairSaloon::showLips(const char* picture) {
    if (lipsSprite) lipsSprite->setTexture(picture, eng::TextureFit::own);
}

void phase1_indianHairSaloon::onEyeBlink(float) { EyeBlink(); }
void phase1_indianHairSaloon::onEyeClose(float) { eyeClose(); }
void phase1_indianHairSaloon::onEyeOpen(float) { eyeOpen(); }
void phase1_indianHairSaloon::onHappy(float) { HappyEXP(); }
void phase1_indianHairSaloon::onNormal(float) { NormalEXP(); }
void phase1_indianHairSaloon::onSad(float) { SadEXP(); }
void phase1_indianHairSaloon::onIdle(float) { IdelExp(); }
void phase1_indianHairSaloon::onCompletion(float) { full_screen_partical(); }

void phase1_indianHairSaloon::EyeBlink() {
    const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl);
    if (!girl || !eyelidLeft || !eyelidRight) return;
    const auto& f = girl->lidFrames;
    const std::vector<std::string> blink{f[1], f[2], f[1], f[0]};
    eyelidLeft->runAction(eng::Animate::create(blink, kFaceFrameSeconds, eng::TextureFit::own));
    eyelidRight->runAction(eng::Animate::create(blink, kFaceFrameSeconds, eng::TextureFit::own));
}

void phase1_indianHairSaloon::eyeClose() {
    eng::logf(kLog, "EyeEXP");
    unschedule(&phase1_indianHairSaloon::onEyeBlink);
    unschedule(&phase1_indianHairSaloon::onHappy);
    unschedule(&phase1_indianHairSaloon::onNormal);
    unschedule(&phase1_indianHairSaloon::onSad);
    if (const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl)) {
        showBrows(girl->browClosed.left, girl->browClosed.right);
        showLids(girl->lidFrames[2]);
        showLips(girl->lipsClosed);
    }
}

void phase1_indianHairSaloon::eyeOpen() {
    eng::logf(kLog, "EyeOpemEXP");
    unschedule(&phase1_indianHairSaloon::onEyeClose);
    unschedule(&phase1_indianHairSaloon::onHappy);
    unschedule(&phase1_indianHairSaloon::onNormal);
    unschedule(&phase1_indianHairSaloon::onSad);
    // A blink cycle still running keeps its beat.
    schedule(&phase1_indianHairSaloon::onEyeBlink, kBlinkEvery);
    if (const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl)) {
        showLids(girl->lidFrames[0]);
        showLips(girl->lipsNeutral);
    }
}

void phase1_indianHairSaloon::HappyEXP() {
    eng::logf(kLog, "HappyEXP");
    unschedule(&phase1_indianHairSaloon::onEyeOpen);
    unschedule(&phase1_indianHairSaloon::onEyeClose);
    unschedule(&phase1_indianHairSaloon::onNormal);
    unschedule(&phase1_indianHairSaloon::onSad);
    const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl);
    if (!girl) return;
    showBrows(girl->browHappy.left, girl->browHappy.right);
    if (!lipsSprite) return;
    const std::vector<std::string> smile(girl->lipsHappy.begin(), girl->lipsHappy.begin() + girl->lipsHappyFrames);
    lipsSprite->runAction(eng::Animate::create(smile, kFaceFrameSeconds, eng::TextureFit::own));
}

void phase1_indianHairSaloon::NormalEXP() {
    unschedule(&phase1_indianHairSaloon::onEyeOpen);
    unschedule(&phase1_indianHairSaloon::onHappy);
    unschedule(&phase1_indianHairSaloon::onEyeClose);
    unschedule(&phase1_indianHairSaloon::onSad);
    eng::logf(kLog, "NormalEXP");
    if (const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl)) {
        showBrows(girl->browNeutral.left, girl->browNeutral.right);
        showLips(girl->lipsNeutral);
    }
}

void phase1_indianHairSaloon::SadEXP() {
    unschedule(&phase1_indianHairSaloon::onEyeOpen);
    unschedule(&phase1_indianHairSaloon::onHappy);
    unschedule(&phase1_indianHairSaloon::onNormal);
    unschedule(&phase1_indianHairSaloon::onEyeClose);
    eng::logf(kLog, "SADEXP");
    if (const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl)) {
        showBrows(girl->browSad.left, girl->browSad.right);
        showLips(girl->lipsSad);
    }
}

void phase1_indianHairSaloon::IdelExp() {}

// ---- completion ---------------------------------------------------------------------------

void phase1_indianHairSaloon::full_screen_partical() {
    if (phaseDone) return;
    constexpr int kStraightener = 19 - kFirstToolTag;
    for (int i = 0; i < kToolCount; ++i)
        if (i != kStraightener && !toolDone[i]) return;
    phaseDone = true;
    addChild(eng::ParticleSystem::create(kCelebrationBurst), kCelebrationZ);
    eng::Audio::instance().playEffect(kCelebrationSound, false);
    if (phase1_SetingPannel) phase1_SetingPannel->AfterComletePhase();
}

}  // namespace lumesca
