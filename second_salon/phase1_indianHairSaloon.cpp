#include "second_salon/phase1_indianHairSaloon.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/GirlId.hpp"
#include "common/Globals.hpp"
#include "common/PressPulse.hpp"
#include "common/Random.hpp"
#include "common/TouchPoint.hpp"
#include "director/Director.hpp"
#include "input/TouchDispatcher.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "render/Animate.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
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
    made->setTag(ToolTag(item.tool));
    return made;
}

// The quadrant around `finger` that `p` stands in, counted clockwise from above right; -1 on
// either of the finger's axes, where no quadrant holds it.
int QuadrantAround(eng::Vec2 finger, eng::Vec2 p) {
    if (p.x > finger.x && p.y > finger.y) return 0;
    if (p.x > finger.x && p.y < finger.y) return 1;
    if (p.x < finger.x && p.y < finger.y) return 2;
    if (p.x < finger.x && p.y > finger.y) return 3;
    return -1;
}

// The first compass zone holding `at` (layer space), or null.
const CompassZone* ZoneHolding(eng::Vec2 at) {
    const float sx = DesignScaleX(), sy = DesignScaleY();
    for (const CompassZone& zone : kDryerCompass)
        if (at.x > zone.xAbove * sx && at.x < zone.xBelow * sx && at.y > zone.yAbove * sy && at.y < zone.yBelow * sy)
            return &zone;
    return nullptr;
}

}  // namespace

eng::Scene* phase1_indianHairSaloon::scene() { return LayerCreate<phase1_indianHairSaloon>::scene(); }

phase1_indianHairSaloon::~phase1_indianHairSaloon() {
    // The drawer and the particle layer go with this layer; a pointer left behind would dangle.
    // A newer scene's (built before this one went) is left alone.
    if (isChildOf(this, phase1_SetingPannel)) phase1_SetingPannel = nullptr;
    if (isChildOf(this, INDIAPatricle)) INDIAPatricle = nullptr;
}

void phase1_indianHairSaloon::registerTouchHandler() { eng::TouchDispatcher::instance().addMultiHandler(this, 1); }

bool phase1_indianHairSaloon::init() {
    clearMakeupChoices();
    // This salon has no share of its own: a flag left by another scene must not make the
    // drawer capture or share it.
    isSharing = false;
    isHairView = false;

    SetCurrentTool(Tool::None);

    eng::logf(kLog, "Selected Girl %d", SelectedGirl);
    setBackKeyEnabled(true);
    setTouchEnabled(true);

    const SecondSalonGirl* girl = SecondSalonGirlFor(SelectedGirl);
    if (!girl)
        eng::logf(kLog, "no girl %d: the salon is built without her, with one strand at the origin", SelectedGirl);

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

phase1_indianHairSaloon::Strand* phase1_indianHairSaloon::strandAt(int index) {
    if (index < 0 || index % 2 != 0) return nullptr;
    const auto at = static_cast<std::size_t>(index / 2);
    return at < strands.size() ? &strands[at] : nullptr;
}

void phase1_indianHairSaloon::setCharacterShortHair() {
    strands.assign(static_cast<std::size_t>(lastStrandIndex() / 2 + 1), {});
    int index = 0;
    for (Strand& strand : strands) {
        strand.index = index;
        index += 2;
        strand.root = eng::Sprite::create(kRootPicture);
        stretch(strand.root);
        addChild(strand.root, kRootZ);
        strand.root->setColor(kStartHairTint);
    }
    for (const HairRoot& r : HairRootTable(SelectedGirl))
        if (Strand* strand = strandAt(r.index)) strand->root->setPosition(DesignPoint(r.x, r.y));
}

void phase1_indianHairSaloon::setCharacterHair() {
    for (Strand& strand : strands) {
        eng::Sprite* hair = eng::Sprite::create(kStrandPicture);
        strand.hair = hair;
        hair->setAnchorPoint(kStrandAnchor);
        hair->setPosition(strand.root->position());
        if (strand.index <= hangingStrandLast) {
            hair->setRotation(kHangingRotation);
            hair->setScaleX(DesignScaleX());
            hair->setScaleY(Times(kHangingLength, DesignScale()));
            hangingHairLayer->addChild(hair);
        } else {
            // The US's hanging group ends on an odd index: her first upright strand is the next even one.
            hair->setScaleX(Times(kUprightWidth, DesignScaleX()));
            hair->setScaleY(DesignScale());
            addChild(hair, kUprightStrandZ);
        }
        strand.previousRotation = hair->rotation();
        strand.colourRow = 0;
        hair->setColor(kStartHairTint);
    }
}

void phase1_indianHairSaloon::onHideDubaiStrand(float) {
    // The global is read each frame, as the salon always has; another girl's scene has no such
    // strand, so it is looked for first.
    if (SelectedGirl != static_cast<int>(GirlId::Dubai)) return;
    if (Strand* strand = strandAt(kDubaiHiddenStrand)) strand->hair->setVisible(false);
}

// ---- touches, tools and the palette: the play itself --------------------------------------

void phase1_indianHairSaloon::moveProbes() {
    toolProbe->setPosition(touchPoint);
    largeToolProbe->setPosition(touchPoint);
}

void phase1_indianHairSaloon::logPosition() {
    eng::logf(kLog, "#define Char6_Hair%d_X %3.0f", 0, static_cast<double>(touchPoint.x));
    eng::logf(kLog, "#define Char6_Hair%d_Y %3.0f", 0, static_cast<double>(touchPoint.y));
}

void phase1_indianHairSaloon::stopBottlePulses() {
    for (eng::MenuItem* bottle : colorBottles) bottle->stopAllActions();
    for (eng::MenuItem* cap : colorBottleCaps) cap->stopAllActions();
}

void phase1_indianHairSaloon::startLoop(Tool tool) {
    eng::Audio& audio = eng::Audio::instance();
    unsigned& id = soundIdOf(tool);
    if (id != 0) audio.stopEffect(id);
    id = audio.playEffect(SoundsOf(tool).loop, true);
}

void phase1_indianHairSaloon::touchesBegan(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    RefreshTouchPoint(touchPoint, *this, touches);
    unschedule(&phase1_indianHairSaloon::onIdle);
    if (CurrentTool() == Tool::None) {
        StopAllActionTool();
        stopBottlePulses();
    }
    if (paletteOpen && paletteCloseButton->boundingBox().containsPoint(touchPoint)) closePalette();
    moveProbes();
    unschedule(&phase1_indianHairSaloon::onIdle);
    if (!paletteOpen && toolStrip->boundingBox().containsPoint(touchPoint)) {
        dragState = StripDrag::Dragging;
        lockedLeft = false;
        lockedRight = false;
        dragStartX = static_cast<int>(touchPoint.x);
    }
    if (stripPage == 1) {
        eng::Audio& audio = eng::Audio::instance();
        // The icons stand in their page's space, which on page 1 is the strip's resting place.
        if (showerIcon->boundingBox().containsPoint(touchPoint) && !showerActive) {
            if (phase1_SetingPannel) phase1_SetingPannel->tabtool();
            showerActive = true;
            showerIcon->setVisible(false);
            SetCurrentTool(Tool::Shower);
            startLoop(Tool::Shower);
            showerHead->setPosition(touchPoint.x, touchPoint.y - kShowerHeadBelowFinger * DesignScaleY());
            if (!promptPlayed[ToolIndex(Tool::Shower)]) {
                ItemTouchOff();
                scheduleOnce(&phase1_indianHairSaloon::onAllVocal, kPromptDelay);
            }
            audio.playEffect(kTapSound, false);
            StopAllActionTool();
        }
        if (towelIcon->boundingBox().containsPoint(touchPoint) && !towelActive &&
            towelIcon->opacity() == kTowelReadyOpacity) {
            if (phase1_SetingPannel) phase1_SetingPannel->tabtool();
            towelIcon->setVisible(false);
            towelActive = true;
            startLoop(Tool::Towel);
            audio.pauseEffect(soundIdOf(Tool::Towel));
            if (!promptPlayed[ToolIndex(Tool::Towel)]) {
                ItemTouchOff();
                scheduleOnce(&phase1_indianHairSaloon::onAllVocal, kPromptDelay);
            }
            audio.playEffect(kTapSound, false);
            towelInHand->setPosition(touchPoint);
        }
    }
    if (!toolPanel->boundingBox().containsPoint(touchPoint)) {
        strokeActive = true;
        strokeStart = touchPoint;
        moveProbes();
        pressTool();
    }
    if (strokeActive && CurrentTool() == Tool::Dryer) {
        eyeClose();
        if (dryerStrokeFresh) {
            dryerStrokeFresh = false;
            startLoop(Tool::Dryer);
        }
    }
    logPosition();
}

void phase1_indianHairSaloon::pressTool() {
    const Tool tool = CurrentTool();
    // The towel and the shower are taken up from their icons instead.
    if (!IsTool(tool) || tool == Tool::Towel || tool == Tool::Shower) return;
    if (phase1_SetingPannel) phase1_SetingPannel->tabtool();
    switch (tool) {
        case Tool::Shampoo:
            startLoop(Tool::Shampoo);
            eng::Audio::instance().pauseEffect(soundIdOf(Tool::Shampoo));
            break;
        case Tool::Comb:
            combStrokeFresh = true;
            combPick();
            break;
        case Tool::Dryer:
            dryerStrokeFresh = true;
            Curly_Stright_Blow_Animation();
            dryerBlow(false);
            break;
        case Tool::Scissor: scissorStrokeFresh = true; break;
        case Tool::Oil: oilStrokeFresh = true; break;
        case Tool::Trimmer: trimmerStrokeFresh = true; break;
        case Tool::Curly: curlyStrokeFresh = true; break;
        case Tool::Straightener: straightenerStrokeFresh = true; break;
        case Tool::Colour:
            colorStrokeFresh = true;
            colourPress();
            break;
        default: break;
    }
}

void phase1_indianHairSaloon::combPick() {
    const eng::Rect probe = toolProbe->boundingBox();
    for (Strand& strand : strands) {
        strand.combPicked = probe.intersects(strand.hair->boundingBox());
        if (!strand.combPicked) continue;
        if (strand.index >= hangingStrandLast) strand.hair->parent()->reorderChild(strand.hair, kLiftedStrandZ);
        // The count runs on from press to press: a press ends at the fourth pick since the last end.
        if (++combPickCount == 4) {
            combPickCount = 0;
            return;
        }
    }
}

bool phase1_indianHairSaloon::anyColourPicked() const {
    return std::find(colorPicked.begin(), colorPicked.end(), true) != colorPicked.end();
}

void phase1_indianHairSaloon::paint(Strand& strand) {
    strand.hair->setColor(selectedColor);
    strand.root->setColor(selectedColor);
    strand.colourRow = selectedColorIndex;
}

void phase1_indianHairSaloon::colourPress() {
    if (!anyColourPicked()) return;
    const eng::Rect probe = toolProbe->boundingBox();
    for (Strand& strand : strands)
        if (probe.intersects(strand.hair->boundingBox())) paint(strand);
}

void phase1_indianHairSaloon::touchesMoved(const eng::TouchSet& touches) {
    if (touches.empty()) return;
    RefreshTouchPoint(touchPoint, *this, touches);
    logPosition();
    unschedule(&phase1_indianHairSaloon::onIdle);
    moveProbes();
    dragStrip();
    if (showerActive) showerMove();
    if (towelActive) towelMove();
    if (strokeActive) {
        if (CurrentTool() == Tool::Shampoo) shampooMove();
        lastMovePoint = touchPoint;
        switch (CurrentTool()) {
            case Tool::Comb: combMove(); break;
            case Tool::Dryer: dryerMove(); break;
            case Tool::Scissor: scissorMove(); break;
            case Tool::Oil: oilMove(); break;
            case Tool::Trimmer: trimmerMove(); break;
            case Tool::Curly: styleMove(true); break;
            case Tool::Straightener: styleMove(false); break;
            case Tool::Colour: colourMove(); break;
            default: break;
        }
    }
    if (!toolPanel->boundingBox().containsPoint(touchPoint)) strokeActive = true;
}

void phase1_indianHairSaloon::shampooMove() {
    const eng::Rect probe = largeToolProbe->boundingBox();
    bool foamed = false;
    for (std::size_t i = 0; i < kBubbleHomes.size(); ++i) {
        eng::Sprite* bubble = shampooBubbles[i];
        if (bubble->opacity() != 0 || !probe.intersects(bubble->boundingBox())) continue;
        foamed = true;
        toolDone[ToolIndex(Tool::Shampoo)] = true;
        // Soaped hair is not wet hair: the towel waits for the shower.
        for (std::size_t d = 0; d < kDropHomes.size(); ++d) waterDrops[d]->setOpacity(0);
        dropCounter = kDropCounterStart;
        towelIcon->setOpacity(kTowelIconOpacity);
        dropsPresent = false;
        bubblesPresent = true;
        --bubbleCounter;
        bubble->setOpacity(255);
        if (bubbleCounter == 0 && INDIAPatricle) INDIAPatricle->particleShow(false, {kFoamDoneAt.x, kFoamDoneAt.y});
    }
    eng::Audio& audio = eng::Audio::instance();
    if (foamed) {
        audio.resumeEffect(soundIdOf(Tool::Shampoo));
    } else {
        audio.pauseEffect(soundIdOf(Tool::Shampoo));
    }
}

void phase1_indianHairSaloon::showDrops() {
    towelIcon->setOpacity(kTowelReadyOpacity);
    for (std::size_t d = 0; d < kDropHomes.size(); ++d) {
        dropsPresent = true;
        --dropCounter;
        waterDrops[d]->setOpacity(255);
    }
}

void phase1_indianHairSaloon::showerMove() {
    showerHead->setPosition(touchPoint.x, touchPoint.y - kShowerHeadAboveFinger * DesignScaleY());
    const eng::Rect head = showerHead->boundingBox();
    showerProbe->setPosition(head.midX() - kShowerNozzleInset.x * DesignScaleX(),
                             head.maxY() - kShowerNozzleInset.y * DesignScaleY());
    // The water follows the finger; the picture never stands higher than its top place.
    const float limit = (isIphone5 ? kShowerLimitTall : kShowerLimit) * DesignScaleY();
    if (touchPoint.y > limit)
        showerHead->setPosition(touchPoint.x, (isIphone5 ? kShowerTopAtTall : kShowerTopAt) * DesignScaleY());

    const eng::Rect water = showerProbe->boundingBox();
    if (hairArea && water.intersects(hairArea->boundingBox())) {
        for (Strand& strand : strands) {
            if (!water.intersects(strand.hair->boundingBox())) continue;
            toolDone[ToolIndex(Tool::Shower)] = true;
            strand.hair->setRotation(kWetRotation);
            if (!dropsPresent && !bubblesPresent) showDrops();
        }
    }
    if (!bubblesPresent) return;
    for (std::size_t i = 0; i < kBubbleHomes.size(); ++i) {
        eng::Sprite* bubble = shampooBubbles[i];
        if (bubble->opacity() != 255 || !water.intersects(bubble->boundingBox())) continue;
        bubble->setOpacity(0);
        ++bubbleCounter;
        if (bubbleCounter > kRinsedAbove) {
            showDrops();
            bubblesPresent = false;
            if (INDIAPatricle) INDIAPatricle->particleShow(false, {kFoamDoneAt.x, kFoamDoneAt.y});
        }
    }
}

void phase1_indianHairSaloon::towelMove() {
    towelInHand->setPosition(touchPoint);
    const eng::Rect towel = towelInHand->boundingBox();
    eng::Audio& audio = eng::Audio::instance();
    if (faceSprite && towel.intersects(faceSprite->boundingBox())) {
        audio.resumeEffect(soundIdOf(Tool::Towel));
    } else {
        audio.pauseEffect(soundIdOf(Tool::Towel));
    }
    for (std::size_t d = 0; d < kDropHomes.size(); ++d) {
        eng::Sprite* drop = waterDrops[d];
        if (drop->opacity() != 255 || !towel.intersects(drop->boundingBox())) continue;
        toolDone[ToolIndex(Tool::Towel)] = true;
        ++dropCounter;
        drop->setOpacity(0);
        eng::logf(kLog, "WaterDropsCNT %d", dropCounter);
        if (dropCounter > kDropsDryAbove) {
            dropsPresent = false;
            for (std::size_t k = 0; k < kDropHomes.size(); ++k) waterDrops[k]->setOpacity(0);
            dropCounter = kDropCounterStart;
            if (phase1_SetingPannel) phase1_SetingPannel->viewPannel();
            if (INDIAPatricle) INDIAPatricle->particleShow(false, {kDryDoneAt.x, kDryDoneAt.y});
            audio.stopEffect(soundIdOf(Tool::Towel));
            towelActive = false;
            towelIcon->setVisible(true);
            towelIcon->setOpacity(kTowelIconOpacity);
            towelInHand->setPosition(kPropParkedRaw);
            return;
        }
    }
}

void phase1_indianHairSaloon::combMove() {
    if (combStrokeFresh) {
        combStrokeFresh = false;
        startLoop(Tool::Comb);
    }
    const eng::Vec2 travel = lastMovePoint - strokeStart;
    const float angle = std::atan2(travel.x, travel.y) * kDegreesPerRadian;
    for (Strand& strand : strands) {
        if (!strand.combPicked) continue;
        toolDone[ToolIndex(Tool::Comb)] = true;
        if (strand.index >= hangingStrandLast) strand.hair->parent()->reorderChild(strand.hair, kCombedStrandZ);
        const float turned = strand.hair->rotation() + angle - strand.previousRotation;
        strand.hair->setRotation(turned);
        strand.previousRotation = turned;
    }
}

void phase1_indianHairSaloon::dryerMove() {
    eyeClose();
    if (dryerStrokeFresh) {
        dryerStrokeFresh = false;
        startLoop(Tool::Dryer);
    }
    // The press set the strands' blow animations going; a move only turns them.
    strokeMoving = true;
    dryerBlow(true);
    strokeMoving = false;
    frontHangingStrands();
}

void phase1_indianHairSaloon::rerun(eng::Sprite* strand, eng::Action* action) {
    if (!strand || !action) return;
    strand->stopAction(action);
    strand->runAction(action);
}

void phase1_indianHairSaloon::Curly_Stright_Blow_Animation() {
    std::vector<std::string> frames;
    eng::RefPtr<eng::Action> Strand::*family = nullptr;
    switch (CurrentTool()) {
        case Tool::Dryer:
            frames = {kBlowFrames[0], kBlowFrames[1]};
            family = &Strand::blow;
            break;
        case Tool::Straightener:
            frames = {kStrandPicture};
            family = &Strand::straighten;
            break;
        case Tool::Curly:
            frames = {kCurlFrame};
            family = &Strand::curl;
            break;
        default: return;
    }
    // The family's earlier actions go: a strand still running one keeps it until stopped.
    for (Strand& strand : strands)
        strand.*family =
            eng::RepeatForever::create(eng::Animate::create(frames, kStyleFrameSeconds, eng::TextureFit::own));
}

void phase1_indianHairSaloon::firstMove(Tool tool, bool& fresh, bool sad) {
    if (!fresh) return;
    fresh = false;
    if (SoundsOf(tool).loop) startLoop(tool);
    scheduleOnce(sad ? &phase1_indianHairSaloon::onSad : &phase1_indianHairSaloon::onHappy, kFirstMoveFaceAfter);
}

void phase1_indianHairSaloon::cutStrand(eng::Sprite* strand) {
    const int n = static_cast<int>(lastMovePoint.distance(strand->position()));
    if (n < 1) return;
    const double length = strand->scaleY();
    if (!(length > kUncutBelow)) return;
    for (const CutBand& band : kCutBands) {
        if (n > band.upTo) continue;
        if (length >= band.threshold) strand->setScaleY(band.kept);
        return;
    }
}

void phase1_indianHairSaloon::choosePiece(const Strand& strand) {
    const int row = std::clamp(strand.colourRow, 0, kPaletteRows - 1);
    const PictureFormat& piece = strand.curly ? kCurlyPiece : kStraightPiece;
    cutPieceTexture = eng::TextureCache::instance().textureForFile(eng::format(piece.c_str(), row));
}

void phase1_indianHairSaloon::cutBurst() {
    if (arc4random() % 5 != 2) return;
    cutParticle = eng::ParticleSystem::create(kCutBurst);
    cutParticle->setScaleX(DesignScaleX());
    cutParticle->setScaleY(DesignScaleY());
    addChild(cutParticle, kCutBurstZ);
    cutParticle->setTexture(cutPieceTexture);
    cutParticle->setTag(cutParticleTag);
    cutParticle->setPosition(toolProbe->position());
    ++cutParticleTag;
    // At most the last 39 bursts stay.
    const int oldest = cutParticleTag - 1 - kCutBurstsAlive;
    if (getChildByTag(oldest)) removeChildByTag(oldest);
}

void phase1_indianHairSaloon::scissorMove() {
    firstMove(Tool::Scissor, scissorStrokeFresh, true);
    const eng::Rect probe = toolProbe->boundingBox();
    for (Strand& strand : strands) {
        if (!probe.intersects(strand.hair->boundingBox())) continue;
        toolDone[ToolIndex(Tool::Scissor)] = true;
        cutStrand(strand.hair);
        choosePiece(strand);
        const double length = strand.hair->scaleY();
        if (strand.hair->isVisible() && length > kUncutBelow) cutBurst();
    }
}

void phase1_indianHairSaloon::trimmerMove() {
    firstMove(Tool::Trimmer, trimmerStrokeFresh, true);
    const eng::Rect probe = toolProbe->boundingBox();
    for (Strand& strand : strands) {
        if (!strand.hair->isVisible() || !probe.intersects(strand.hair->boundingBox())) continue;
        toolDone[ToolIndex(Tool::Trimmer)] = true;
        cutStrand(strand.hair);
        const double length = strand.hair->scaleY();
        if (length < kUncutBelow) strand.root->setVisible(true);
        choosePiece(strand);
        cutBurst();
        if (length <= kUncutBelow) {
            strand.hair->setVisible(false);
            strand.root->setOpacity(kShavedRootOpacity);
        }
    }
}

void phase1_indianHairSaloon::oilMove() {
    firstMove(Tool::Oil, oilStrokeFresh, false);
    oilParticle->setPosition(touchPoint);
    const eng::Rect probe = toolProbe->boundingBox();
    const double longest = kOilGrowsUpTo * DesignScaleY();
    for (Strand& strand : strands) {
        if (!probe.intersects(strand.hair->boundingBox())) continue;
        toolDone[ToolIndex(Tool::Oil)] = true;
        const double length = strand.hair->scaleY();
        if (length < longest) {
            strand.hair->setVisible(true);
            strand.root->setVisible(true);
            strand.hair->setScaleY(strand.hair->scaleY() + kOilGrowth);
        }
    }
    frontHangingStrands();
}

void phase1_indianHairSaloon::styleMove(bool curl) {
    const Tool tool = curl ? Tool::Curly : Tool::Straightener;
    firstMove(tool, curl ? curlyStrokeFresh : straightenerStrokeFresh, false);
    if (rebuildStyleActions) {
        Curly_Stright_Blow_Animation();
        rebuildStyleActions = false;
    }
    const auto family = curl ? &Strand::curl : &Strand::straighten;
    const eng::Rect probe = toolProbe->boundingBox();
    for (Strand& strand : strands) {
        strand.hair->stopAllActions();
        if (!probe.intersects(strand.hair->boundingBox())) continue;
        toolDone[ToolIndex(tool)] = true;
        // A family never built (the tool set from outside) has nothing to run.
        if (eng::Action* action = (strand.*family).get()) strand.hair->runAction(action);
        strand.curly = curl;
    }
}

void phase1_indianHairSaloon::colourMove() {
    firstMove(Tool::Colour, colorStrokeFresh, false);
    if (!anyColourPicked()) return;
    const eng::Rect probe = toolProbe->boundingBox();
    for (Strand& strand : strands) {
        if (!probe.intersects(strand.hair->boundingBox())) continue;
        toolDone[ToolIndex(Tool::Colour)] = true;
        paint(strand);
    }
}

// Over the hair the strands fan out around the finger, elsewhere they follow the compass. A
// move counts as drying only over the hair; the press does not count.
void phase1_indianHairSaloon::dryerBlow(bool counts) {
    if (hairArea && largeToolProbe->boundingBox().intersects(hairArea->boundingBox())) {
        if (counts) toolDone[ToolIndex(Tool::Dryer)] = true;
        QuadrantFan(touchPoint);
    } else {
        DryerCompass(largeToolProbe->position());
    }
}

void phase1_indianHairSaloon::QuadrantFan(eng::Vec2 finger) {
    float running[4] = {0, 90, 180, 270};
    for (Strand& strand : strands) {
        strand.curly = false;
        if (const int quadrant = QuadrantAround(finger, strand.hair->position()); quadrant >= 0) {
            float& a = running[quadrant];
            const float start = 90.0f * static_cast<float>(quadrant);
            if (a <= start + 90) {
                strand.hair->setRotation(a);
                a += kFanStep;
                strand.previousRotation = a;
            } else {
                a = start;
            }
        }
        if (!strokeMoving) rerun(strand.hair, strand.blow.get());
    }
}

void phase1_indianHairSaloon::DryerCompass(eng::Vec2 at) {
    const CompassZone* zone = ZoneHolding(at);
    if (!zone) return;
    for (Strand& strand : strands) {
        strand.hair->setRotation(zone->angle);
        if (!strokeMoving) rerun(strand.hair, strand.blow.get());
        strand.previousRotation = zone->angle;
    }
}

void phase1_indianHairSaloon::frontHangingStrands() {
    for (Strand& strand : strands) {
        if (strand.index > kFrontHangingLast) break;
        strand.hair->parent()->reorderChild(strand.hair, 0);
    }
}

void phase1_indianHairSaloon::dragStrip() {
    if (dragState != StripDrag::Dragging || paletteOpen || strokeActive) return;
    if (!toolStrip->boundingBox().containsPoint(touchPoint)) return;
    const float x = touchPoint.x;
    const float s = x - static_cast<float>(dragStartX);
    const auto follow = [this, s, x] {
        dragDistance = static_cast<int>(static_cast<float>(dragStartX) - x);
        const float pageX = stripPage == 1 ? 0 : static_cast<float>(pageWidth * (stripPage - 1)) * DesignScaleX();
        // The finger holds the strip now: a slide still running would pull it away.
        toolStrip->stopAllActions();
        toolStrip->setPosition(s - pageX, 0);
    };
    if (s > 0 && !lockedLeft) {
        follow();
        movedRight = true;
        lockedRight = true;
    } else if (s < 0 && !lockedRight) {
        follow();
        movedLeft = true;
        lockedLeft = true;
    }
}

void phase1_indianHairSaloon::moveStripTo(int page) {
    // A move still running (the slide-in, an earlier turn) would end on the wrong page.
    toolStrip->stopAllActions();
    const float x = -static_cast<float>(pageWidth * (page - 1)) * DesignScaleX();
    toolStrip->runAction(eng::MoveTo::create(kPageTurnSeconds, {x, 0}));
}

void phase1_indianHairSaloon::turnPage(int page) {
    moveStripTo(page);
    stripPage = page;
    SetCurrentTool(Tool::None);
    NormalEXP();
}

void phase1_indianHairSaloon::resetPageOne() {
    showerActive = false;
    for (std::size_t i = 0; i < kBubbleHomes.size(); ++i) shampooBubbles[i]->setOpacity(0);
    for (std::size_t i = 0; i < kDropHomes.size(); ++i) waterDrops[i]->setOpacity(0);
    bubbleCounter = kBubbleCounterStart;
    dropCounter = kPage1DropCounter;
    towelIcon->setOpacity(kTowelIconOpacity);
    dropsPresent = false;
    // The foam is gone: left set, it would hold back wetting and rinsing until foamed again.
    bubblesPresent = false;
}

void phase1_indianHairSaloon::releaseStrip() {
    if (paletteOpen) return;
    const float turn = kPageTurnDistance * DesignScaleX();
    const float dragged = static_cast<float>(dragDistance);
    if (movedLeft) {
        if (dragged < turn) {
            moveStripTo(stripPage);
        } else if (stripPage == 1) {
            StopAllActionTool();
            Com_Vocal();
            turnPage(2);
            resetPageOne();
        } else if (stripPage < kPages) {
            StopAllActionTool();
            turnPage(stripPage + 1);
        } else {
            NormalEXP();
            moveStripTo(stripPage);
        }
        movedLeft = false;
        dragState = StripDrag::Resting;
    }
    if (movedRight) {
        const bool far = dragged <= -turn;
        if (stripPage == 1) {
            moveStripTo(1);
        } else if (far) {
            if (stripPage == 4) StopAllActionTool();
            turnPage(stripPage - 1);
        } else {
            if (stripPage != 4) StopAllActionTool();
            moveStripTo(stripPage);
        }
        movedRight = false;
        dragState = StripDrag::Resting;
    }
}

void phase1_indianHairSaloon::touchesEnded(const eng::TouchSet& touches) {
    RefreshTouchPoint(touchPoint, *this, touches);
    schedule(&phase1_indianHairSaloon::onIdle, kIdleEvery);
    if (showerActive) {
        if (phase1_SetingPannel) phase1_SetingPannel->viewPannel();
        showerActive = false;
        showerIcon->setVisible(true);
        showerHead->setPosition(kPropParkedRaw);
        showerProbe->setPosition(kPropParkedRaw);
    }
    if (towelActive) {
        if (phase1_SetingPannel) phase1_SetingPannel->viewPannel();
        towelActive = false;
        towelIcon->setVisible(true);
        towelInHand->setPosition(kPropParkedRaw);
    }
    releaseStrip();
    oilParticle->setPosition(kProbeParkedRaw);
    for (Strand& strand : strands)
        if (strand.index >= hangingStrandLast) strand.hair->parent()->reorderChild(strand.hair, kUprightStrandZ);
    for (Strand& strand : strands) strand.hair->stopAllActions();
    switch (CurrentTool()) {
        case Tool::Shampoo:
        case Tool::Scissor:
        case Tool::Oil:
        case Tool::Trimmer:
        case Tool::Curly:
        case Tool::Straightener:
        case Tool::Colour:
            if (phase1_SetingPannel) phase1_SetingPannel->viewPannel();
            break;
        case Tool::Comb:
            if (phase1_SetingPannel) phase1_SetingPannel->viewPannel();
            for (Strand& strand : strands)
                if (strand.index > hangingStrandLast) strand.hair->parent()->reorderChild(strand.hair, kUprightStrandZ);
            break;
        case Tool::Dryer:
            if (phase1_SetingPannel) phase1_SetingPannel->viewPannel();
            eyeOpen();
            scheduleOnce(&phase1_indianHairSaloon::onHappy, 0.2f);
            break;
        default: break;
    }
    strokeActive = false;
    eng::Audio& audio = eng::Audio::instance();
    for (const Tool tool : kLoopStopOrder) audio.stopEffect(soundIdOf(tool));
}

void phase1_indianHairSaloon::touchesCancelled(const eng::TouchSet& touches) { touchesEnded(touches); }

// The salon stays: only the sounds stop.
void phase1_indianHairSaloon::backKeyPressed() { eng::Audio::instance().stopAllEffects(); }

// ---- choosing a tool -----------------------------------------------------------------------

namespace {

// What choosing each item does beside making its tool current and pulsing it.
struct ToolChoice {
    Tool tool;
    bool tap;                                    // "tap button.mp3" at once
    bool neutralFace;                            // NormalEXP
    bool phase1_indianHairSaloon::*strokeFresh;  // set, or null
    bool rebuildsStyles;
    bool opensPalette;  // and taps last
};

constexpr ToolChoice kToolChoices[] = {
    {Tool::Shampoo, true, false, nullptr, false, false},
    {Tool::Comb, true, true, &phase1_indianHairSaloon::combStrokeFresh, false, false},
    {Tool::Dryer, true, false, &phase1_indianHairSaloon::dryerStrokeFresh, false, false},
    {Tool::Scissor, true, true, nullptr, false, false},
    {Tool::Oil, true, true, nullptr, false, false},
    {Tool::Trimmer, true, true, nullptr, false, false},
    {Tool::Curly, true, true, nullptr, true, false},
    {Tool::Straightener, true, false, &phase1_indianHairSaloon::straightenerStrokeFresh, true, false},
    {Tool::Colour, false, true, &phase1_indianHairSaloon::colorStrokeFresh, false, true},
};

const ToolChoice* choiceFor(int tag) {
    for (const ToolChoice& c : kToolChoices)
        if (ToolTag(c.tool) == tag) return &c;
    return nullptr;
}

}  // namespace

std::array<eng::MenuItem*, 9> phase1_indianHairSaloon::toolItems() const {
    return {shampooItem, combItem,  dryerItem,        scissorItem, oilItem,
            trimmerItem, curlyItem, straightenerItem, colorItem};
}

void phase1_indianHairSaloon::Button_Action(eng::MenuItem* item) {
    const ToolChoice* choice = item ? choiceFor(item->tag()) : nullptr;
    if (!choice) {
        eng::logf(kLog, "a tool item with tag %d is no tool of the strip; ignored", item ? item->tag() : -1);
        return;
    }
    SetCurrentTool(choice->tool);
    if (!promptPlayed[ToolIndex(choice->tool)]) {
        ItemTouchOff();
        scheduleOnce(&phase1_indianHairSaloon::onAllVocal, kPromptDelay);
    }
    eng::Audio& audio = eng::Audio::instance();
    if (choice->tap) audio.playEffect(kTapSound, false);
    if (choice->neutralFace) NormalEXP();
    StopAllActionTool();
    PressPulse(item, Pulse{kItemPulseSeconds, kItemPulsePeak, 1.0, true});
    if (choice->strokeFresh) this->*(choice->strokeFresh) = true;
    if (choice->rebuildsStyles) rebuildStyleActions = true;
    if (choice->opensPalette) {
        openPalette();
        audio.playEffect(kTapSound, false);
    }
}

void phase1_indianHairSaloon::openPalette() {
    paletteOpen = true;
    bottleMenu->setEnabled(true);
    // A move still under way (the slide-in) would fight this one.
    toolStrip->stopAllActions();
    toolStrip->runAction(eng::MoveTo::create(kPaletteMoveSeconds, {kStripBeyondLastPage * DesignScaleX(), 0}));
    paletteLayer->runAction(eng::MoveTo::create(kPaletteMoveSeconds, {0, 0}));
    paletteScroll->runAction(eng::MoveTo::create(kPaletteMoveSeconds, DesignPoint(kPaletteOpenScrollAt)));
    bottleMenu->runAction(eng::MoveTo::create(kPaletteRowsSeconds, kBottleRowOpenRaw));
    capMenu->runAction(eng::MoveTo::create(kPaletteRowsSeconds, kCapRowOpenRaw));
}

void phase1_indianHairSaloon::closePalette() {
    eng::Audio::instance().playEffect(kTapSound, false);
    bottleMenu->setEnabled(false);
    paletteOpen = false;
    SetCurrentTool(Tool::None);
    toolStrip->stopAllActions();
    toolStrip->runAction(eng::MoveTo::create(kPaletteMoveSeconds, {kPaletteClosedStrip * DesignScaleX(), 0}));
    paletteLayer->runAction(eng::MoveTo::create(kPaletteMoveSeconds, {kPaletteClosedAt.x * DesignScaleX(), 0}));
    paletteScroll->stopAllActions();
    paletteScroll->setPosition(kPropParkedRaw);
}

void phase1_indianHairSaloon::StopAllActionTool() {
    for (eng::MenuItem* item : toolItems()) item->stopAllActions();
}

void phase1_indianHairSaloon::ItemTouchOff() {
    for (eng::MenuItem* item : toolItems()) item->setEnabled(false);
}

void phase1_indianHairSaloon::Com_Vocal() {
    for (eng::MenuItem* item : toolItems()) item->setEnabled(true);
}

void phase1_indianHairSaloon::onAllVocal(float) { AllVocal(); }
void phase1_indianHairSaloon::onComVocal(float) { Com_Vocal(); }

void phase1_indianHairSaloon::AllVocal() {
    // The towel and the shower are in hand while taken from their icons, whatever `obj_tag` says.
    for (const Tool tool : kTools) {
        const bool atHand = tool == Tool::Towel    ? towelActive
                            : tool == Tool::Shower ? showerActive
                                                   : CurrentTool() == tool;
        bool& played = promptPlayed[ToolIndex(tool)];
        if (!atHand || played) continue;
        played = true;
        eng::Audio::instance().playEffect(SoundsOf(tool).prompt, false);
    }
    // The items come back even when nothing played (the tool was put down within the delay):
    // else they would stay dead.
    scheduleOnce(&phase1_indianHairSaloon::onComVocal, kItemsBackAfter);
}

// ---- the palette --------------------------------------------------------------------------

void phase1_indianHairSaloon::Color_Selection_Action(eng::MenuItem* item) {
    const int row = item ? item->tag() - kFirstBottleTag : -1;
    if (row < 0 || row >= kBottles) {
        eng::logf(kLog, "a bottle with tag %d is no row of the palette; ignored", item ? item->tag() : -1);
        return;
    }
    SetCurrentTool(Tool::Colour);
    eng::Audio::instance().playEffect(kColourPickSound, false);
    stopBottlePulses();
    const float grow = Times(kBottlePulseGrowth, DesignScale());
    const auto pulse = [grow] {
        return eng::RepeatForever::create(eng::Sequence::create(
            eng::ScaleTo::create(kBottlePulseSeconds, DesignScaleX() + grow, DesignScaleY() + grow),
            eng::ScaleTo::create(kBottlePulseSeconds, DesignScaleX(), DesignScaleY())));
    };
    const auto at = static_cast<std::size_t>(row);
    colorBottleCaps[at]->runAction(pulse());
    colorBottles[at]->runAction(pulse());
    selectedColorIndex = row;
    colorPicked[at] = true;
    selectedColor = kHairPalette[at];
}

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
    // The straightener is the one tool the celebration does not wait for.
    for (const Tool tool : kTools)
        if (tool != Tool::Straightener && !toolDone[ToolIndex(tool)]) return;
    phaseDone = true;
    addChild(eng::ParticleSystem::create(kCelebrationBurst), kCelebrationZ);
    eng::Audio::instance().playEffect(kCelebrationSound, false);
    if (phase1_SetingPannel) phase1_SetingPannel->AfterComletePhase();
}

}  // namespace lumesca
