// The second salon's construction: the background, the drawer and particle layer, the girl,
// the tool strip, the washing props, the palette, the probes, and her hair.
#include "second_salon/phase1_indianHairSaloon.hpp"

#include <cstddef>
#include <span>
#include <vector>

#include "action/Actions.hpp"
#include "base/Log.hpp"
#include "common/DesignNodes.hpp"
#include "common/DesignSpace.hpp"
#include "common/GirlId.hpp"
#include "common/Globals.hpp"
#include "input/TouchDispatcher.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "scene/WindowSize.hpp"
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

// Scales `node` by (x, y) on top of the design space's stretch.
void stretch(eng::Node* node, double x = 1, double y = 1) {
    node->setScaleX(Times(x, DesignScaleX()));
    node->setScaleY(Times(y, DesignScaleY()));
}

// A girl's picture in `girlLayer`, at her place and z, stretched over the design space.
eng::Sprite* addGirlPicture(eng::Layer* girlLayer, const SecondSalonPicture& p, int z, double scale = 1) {
    eng::Sprite* sprite = eng::Sprite::create(p.picture);
    sprite->setPosition(DesignPoint(p.at));
    stretch(sprite, scale, scale);
    girlLayer->addChild(sprite, z);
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
}  // namespace

eng::Scene* phase1_indianHairSaloon::scene() { return LayerCreate<phase1_indianHairSaloon>::scene(); }

phase1_indianHairSaloon::~phase1_indianHairSaloon() {
    // The drawer and the particle layer go with this layer; a pointer left behind would dangle.
    // A newer scene's (built before this one went) is left alone.
    if (phase1_SetingPannel == m_drawer) phase1_SetingPannel = nullptr;
    if (INDIAPatricle == m_particles) INDIAPatricle = nullptr;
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

    m_girl = SecondSalonGirlFor(SelectedGirl);
    if (!m_girl)
        eng::logf(kLog, "no girl %d: the salon is built without her, with one strand at the origin", SelectedGirl);

    buildBackground();
    buildHelpers();
    buildGirl();
    hangingHairLayer = eng::Layer::create();
    addChild(hangingHairLayer, kHangingHairZ);
    buildToolStrip();
    buildWashingProps();
    buildPalette();
    buildProbes();

    if (m_girl) {
        uprightStrandCount = m_girl->uprightStrandCount;
        hangingStrandLast = m_girl->hangingStrandLast;
        hairArea->setVisible(false);
        if (!m_girl->showsNose) noseSprite->setVisible(false);
    }
    setCharacterShortHair();
    setCharacterHair();

    schedule(&phase1_indianHairSaloon::onEyeBlink, kBlinkEvery);
    setTouchEnabled(true);
    schedule(&phase1_indianHairSaloon::onHideDubaiStrand);
    schedule(&phase1_indianHairSaloon::onCompletion);
    return true;
}

void phase1_indianHairSaloon::buildBackground() {
    if (!m_girl) return;
    backgroundSprite = eng::Sprite::create(m_girl->background);
    const eng::Size window = eng::windowSize();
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
    m_drawer = LayerCreate<SettingPannel>::layer();
    if (m_drawer) addChild(m_drawer, kDrawerZ);
    phase1_SetingPannel = m_drawer;
    m_particles = LayerCreate<ParticleCommon>::layer();
    if (m_particles) addChild(m_particles, kParticleLayerZ);
    INDIAPatricle = m_particles;
}

void phase1_indianHairSaloon::buildGirl() {
    girlLayer = eng::Layer::create();
    addChild(girlLayer, kGirlZ);
    if (!m_girl) return;
    const SecondSalonGirl* girl = m_girl;
    irisHome[0] = DesignPoint(girl->irisHome[0]);
    irisHome[1] = DesignPoint(girl->irisHome[1]);

    bodySprite = addGirlPicture(girlLayer, girl->body, kBodyZ);
    faceSprite = addGirlPicture(girlLayer, girl->face, kFaceZ);
    earLeft = addGirlPicture(girlLayer, girl->earLeft, kEarZ);
    earRight = addGirlPicture(girlLayer, girl->earRight, kEarZ);
    eyeWhiteLeft = addGirlPicture(girlLayer, girl->eyeWhiteLeft, kEyeWhiteZ);
    if (girl->eyeWhiteRight.picture) {
        eyeWhiteRight = addGirlPicture(girlLayer, girl->eyeWhiteRight, kEyeWhiteZ);
        eyeWhiteRight->setFlipX(girl->eyeWhiteRightMirrored);
    }
    eyebrowLeft = addGirlPicture(girlLayer, girl->eyebrowLeft, kEyebrowZ);
    eyebrowRight = addGirlPicture(girlLayer, girl->eyebrowRight, kEyebrowZ);
    irisLeft = addGirlPicture(girlLayer, {girl->iris, girl->irisHome[0]}, kIrisZ, girl->irisScale);
    irisRight = addGirlPicture(girlLayer, {girl->iris, girl->irisHome[1]}, kIrisZ, girl->irisScale);
    eyelidLeft = addGirlPicture(girlLayer, girl->eyelidLeft, kEyelidZ);
    eyelidLeft->setFlipX(true);
    eyelidRight = addGirlPicture(girlLayer, girl->eyelidRight, kEyelidZ);
    noseSprite = addGirlPicture(girlLayer, girl->nose, kNoseZ);
    lipsSprite = addGirlPicture(girlLayer, girl->lips, kLipsZ);

    hairArea = DesignSprite(girl->hairArea.picture, girl->hairArea.at);
    addChild(hairArea, girl->hairAreaZ);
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

// The bubbles and drops are all created now, and their opacity is their state from here on: 0
// means absent and 255 present. The washing handlers test for exactly those two values, so a fade
// to something in between would leave a bubble or drop that no handler picks up.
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
        // One cycle falls, hides, waits, returns home unseen and shows again. The wait and the
        // return both take i × kDropStagger, so drop 0 starts over at once while drop 3 spends
        // three staggers on each, and the drops fall out of step. Hiding works on visibility and
        // the washing on opacity, so the two do not disturb each other.
        drop->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(kDropFallSeconds, {home.x, home.y - kDropFall * DesignScaleY()}), eng::Hide::create(),
            eng::DelayTime::create(stagger), eng::MoveTo::create(stagger, home), eng::Show::create())));
        waterDrops[i] = drop;
    }

    showerHead = eng::Sprite::create(kShowerHeadPicture);
    stretch(showerHead);
    showerHead->setPosition(kPropParkedRaw);
    addChild(showerHead, kPropZ);
    // An unseen sprite whose box stands for the water. It is kept apart from the head because the
    // head's picture stops at a top limit while the water goes on following the finger.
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
    // As a child of the head the spray moves along with it, and its position is in the head's own
    // space.
    showerHead->addChild(showerParticle, kShowerSprayZ);
}

// Builds the row of colour bottles inside a sideways scroll view, on a layer that waits at its
// closed place until openPalette slides it in. The bottles and their caps are two parallel rows,
// and index i in both belongs to row i of kHairPalette.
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
        // Color_Selection_Action subtracts kFirstBottleTag from this tag to get the palette row,
        // so the two numbers must stay in step.
        bottle->setTag(200 + i);
        stretch(bottle);
        colorBottles[static_cast<std::size_t>(i)] = bottle;
        bottles.push_back(bottle);
        // A cap has no callback and its menu stays disabled, so it is just a picture and the touch
        // is the bottle's to take.
        eng::MenuItemImage* cap = eng::MenuItemImage::create(kCapPicture, kCapPicture);
        stretch(cap);
        colorBottleCaps[static_cast<std::size_t>(i)] = cap;
        caps.push_back(cap);
    }
    bottleMenu = MenuPanel::createWithArray(bottles);
    bottleMenu->alignItemsHorizontallyWithPadding(kBottleGap);
    // Off until the palette opens, so that bottles in the closed palette cannot take a touch.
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

    // The bottles share one picture and differ by tint, taken from the same table the hair colour
    // comes from. That table needs at least kBottles rows.
    for (int i = 0; i < kBottles; ++i)
        colorBottles[static_cast<std::size_t>(i)]->setColor(kHairPalette[static_cast<std::size_t>(i)]);
}

// The probes are invisible sprites that are moved to the finger; their bounding boxes are the
// working areas of the tools. The large one serves the shampoo and the dryer, the small one the
// tools that work on single strands.
void phase1_indianHairSaloon::buildProbes() {
    toolProbe = eng::Sprite::create(kSmallProbePicture);
    toolProbe->setPosition(kProbeParkedRaw);
    toolProbe->setVisible(false);
    addChild(toolProbe, kProbeZ);
    largeToolProbe = eng::Sprite::create(kLargeProbePicture);
    largeToolProbe->setPosition(kProbeParkedRaw);
    largeToolProbe->setVisible(false);
    addChild(largeToolProbe, kProbeZ);
    // A single emitter serves the whole scene. It is moved to the finger while oiling and parked
    // again when the finger lifts.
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
    // The roots of the girl the salon was built for; without one, every root stays at the origin.
    const std::span<const HairRoot> roots =
        m_girl ? HairRootTable(static_cast<int>(m_girl->girl)) : std::span<const HairRoot>{};
    for (const HairRoot& r : roots)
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
    // Read fresh, every frame: the strand hides whenever the girl chosen now is Dubai, whoever
    // the salon was built for. Another girl's salon may have no such strand, so it is looked for.
    if (SelectedGirl != static_cast<int>(GirlId::Dubai)) return;
    if (Strand* strand = strandAt(kDubaiHiddenStrand)) strand->hair->setVisible(false);
}

}  // namespace lumesca
