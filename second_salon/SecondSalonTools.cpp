// The second salon's tools on the hair, each run from the touch frame: the washing cycle, the
// comb and the dryer, the cutting tools and the oil, the stylers and the colour.
#include "second_salon/phase1_indianHairSaloon.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "action/Actions.hpp"
#include "audio/Audio.hpp"
#include "base/Log.hpp"
#include "common/DesignSpace.hpp"
#include "common/Globals.hpp"
#include "common/Random.hpp"
#include "particle/ParticleSystem.hpp"
#include "platform/Format.hpp"
#include "render/Animate.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "second_salon/SecondSalonContent.hpp"
#include "second_salon/SecondSalonLayout.hpp"
#include "widgets/ParticleCommon.hpp"
#include "widgets/SettingPannel.hpp"

namespace lumesca {

using namespace second_salon;

namespace {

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

void phase1_indianHairSaloon::startLoop(Tool tool) {
    eng::Audio& audio = eng::Audio::instance();
    unsigned& id = soundIdOf(tool);
    if (id != 0) audio.stopEffect(id);
    id = audio.playEffect(SoundsOf(tool).loop, true);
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
        if (bubbleCounter == 0 && m_particles) m_particles->particleShow(false, {kFoamDoneAt.x, kFoamDoneAt.y});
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
            if (m_particles) m_particles->particleShow(false, {kFoamDoneAt.x, kFoamDoneAt.y});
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
            if (m_drawer) m_drawer->viewPannel();
            if (m_particles) m_particles->particleShow(false, {kDryDoneAt.x, kDryDoneAt.y});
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

}  // namespace lumesca
