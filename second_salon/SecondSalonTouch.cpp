// The second salon's touch frame and its tool strip: the press, move and release steps, the
// strip's drag and pages, choosing a tool and its voice prompt, and the palette.
#include "second_salon/phase1_indianHairSaloon.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/PressPulse.hpp"
#include "common/TouchPoint.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "second_salon/SecondSalonContent.hpp"
#include "second_salon/SecondSalonLayout.hpp"
#include "ui/MenuItem.hpp"
#include "ui/ScrollView.hpp"
#include "widgets/MenuPanel.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {

using namespace second_salon;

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
        // The icons stand in their page's space, which on page 1 is the strip's resting place.
        if (showerIcon->boundingBox().containsPoint(touchPoint) && !showerActive) takeShower();
        if (towelIcon->boundingBox().containsPoint(touchPoint) && !towelActive &&
            towelIcon->opacity() == kTowelReadyOpacity)
            takeTowel();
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

void phase1_indianHairSaloon::promptIfDue(Tool tool) {
    if (promptPlayed[ToolIndex(tool)]) return;
    ItemTouchOff();
    scheduleOnce(&phase1_indianHairSaloon::onAllVocal, kPromptDelay);
}

void phase1_indianHairSaloon::takeShower() {
    if (m_drawer) m_drawer->tabtool();
    showerActive = true;
    showerIcon->setVisible(false);
    SetCurrentTool(Tool::Shower);
    startLoop(Tool::Shower);
    showerHead->setPosition(touchPoint.x, touchPoint.y - kShowerHeadBelowFinger * DesignScaleY());
    promptIfDue(Tool::Shower);
    eng::Audio::instance().playEffect(kTapSound, false);
    StopAllActionTool();
}

void phase1_indianHairSaloon::takeTowel() {
    if (m_drawer) m_drawer->tabtool();
    towelIcon->setVisible(false);
    towelActive = true;
    eng::Audio& audio = eng::Audio::instance();
    // Paused at once: the towel's move lets it play while the towel rubs her face.
    startLoop(Tool::Towel);
    audio.pauseEffect(soundIdOf(Tool::Towel));
    promptIfDue(Tool::Towel);
    audio.playEffect(kTapSound, false);
    towelInHand->setPosition(touchPoint);
}

void phase1_indianHairSaloon::pressTool() {
    const Tool tool = CurrentTool();
    // The towel and the shower are taken up from their icons instead.
    if (!IsTool(tool) || tool == Tool::Towel || tool == Tool::Shower) return;
    if (m_drawer) m_drawer->tabtool();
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
    putPropsBack();
    releaseStrip();
    oilParticle->setPosition(kProbeParkedRaw);
    for (Strand& strand : strands)
        if (strand.index >= hangingStrandLast) strand.hair->parent()->reorderChild(strand.hair, kUprightStrandZ);
    for (Strand& strand : strands) strand.hair->stopAllActions();
    releaseTool();
    strokeActive = false;
    eng::Audio& audio = eng::Audio::instance();
    for (const Tool tool : kLoopStopOrder) audio.stopEffect(soundIdOf(tool));
}

void phase1_indianHairSaloon::putPropsBack() {
    if (showerActive) {
        if (m_drawer) m_drawer->viewPannel();
        showerActive = false;
        showerIcon->setVisible(true);
        showerHead->setPosition(kPropParkedRaw);
        showerProbe->setPosition(kPropParkedRaw);
    }
    if (towelActive) {
        if (m_drawer) m_drawer->viewPannel();
        towelActive = false;
        towelIcon->setVisible(true);
        towelInHand->setPosition(kPropParkedRaw);
    }
}

void phase1_indianHairSaloon::releaseTool() {
    switch (CurrentTool()) {
        case Tool::Shampoo:
        case Tool::Scissor:
        case Tool::Oil:
        case Tool::Trimmer:
        case Tool::Curly:
        case Tool::Straightener:
        case Tool::Colour:
            if (m_drawer) m_drawer->viewPannel();
            break;
        case Tool::Comb:
            if (m_drawer) m_drawer->viewPannel();
            for (Strand& strand : strands)
                if (strand.index > hangingStrandLast) strand.hair->parent()->reorderChild(strand.hair, kUprightStrandZ);
            break;
        case Tool::Dryer:
            if (m_drawer) m_drawer->viewPannel();
            eyeOpen();
            scheduleOnce(&phase1_indianHairSaloon::onHappy, kDryerSmileAfter);
            break;
        default: break;
    }
}

void phase1_indianHairSaloon::touchesCancelled(const eng::TouchSet& touches) { touchesEnded(touches); }

// The salon stays: only the sounds stop.
void phase1_indianHairSaloon::backKeyPressed() { eng::Audio::instance().stopAllEffects(); }

// ---- choosing a tool -----------------------------------------------------------------------

namespace {

// What choosing each item does beside making its tool current and pulsing it.
struct ToolChoice {
    Tool tool = Tool::None;
    bool tap = true;                                       // "tap button.mp3" at once
    bool neutralFace = false;                              // NormalEXP
    bool phase1_indianHairSaloon::*strokeFresh = nullptr;  // set, or null
    bool rebuildsStyles = false;
    bool opensPalette = false;  // and taps last
};

// clang-format off
constexpr ToolChoice kToolChoices[] = {
    {.tool = Tool::Shampoo},
    {.tool = Tool::Comb, .neutralFace = true, .strokeFresh = &phase1_indianHairSaloon::combStrokeFresh},
    {.tool = Tool::Dryer, .strokeFresh = &phase1_indianHairSaloon::dryerStrokeFresh},
    {.tool = Tool::Scissor, .neutralFace = true},
    {.tool = Tool::Oil, .neutralFace = true},
    {.tool = Tool::Trimmer, .neutralFace = true},
    {.tool = Tool::Curly, .neutralFace = true, .rebuildsStyles = true},
    {.tool = Tool::Straightener, .strokeFresh = &phase1_indianHairSaloon::straightenerStrokeFresh, .rebuildsStyles = true},
    {.tool = Tool::Colour, .tap = false, .neutralFace = true, .strokeFresh = &phase1_indianHairSaloon::colorStrokeFresh,
     .opensPalette = true},
};
// clang-format on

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
    promptIfDue(choice->tool);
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

}  // namespace lumesca
