// The hair salon's washing, cutting, styling, oil and colour tools, each run once per handled
// move at the finger's point (salon layer space).
#include <cmath>
#include <cstdint>
#include <vector>

#include "action/Actions.hpp"
#include "common/DesignSpace.hpp"
#include "common/Random.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "render/SpriteBatch.hpp"
#include "salon/HairSalon.hpp"
#include "salon/SalonStrand.hpp"

namespace lumesca {
namespace {

// A strand this short (times DesignScaleY) is past cutting: the scissor leaves it, the
// trimmer shaves it and the razor takes it away.
constexpr double kShortBound = 0.2;
constexpr double kShavedSize = 0.04;
constexpr double kOilStep = 0.1;

constexpr float kPieceSeconds = 0.5f;
constexpr float kPieceDrop = 100;
constexpr float kSpraySeconds = 0.15f;

// 0.3 to 0.6 s, for a bubble's or drop's swell.
float durationDraw() { return static_cast<float>(0.3 + 0.3 * (arc4random() / kRandomMax)); }
// 0 to 1, taken in single precision.
float fractionDraw() { return static_cast<float>(arc4random()) / 4294967296.0f; }
bool coinDraw() { return (arc4random() & 1u) == 1u; }

eng::Vec2 offset(eng::Vec2 p, float x, float y) { return {p.x + x * DesignScaleX(), p.y + y * DesignScaleY()}; }

bool boxesMeet(const eng::Rect& a, const eng::Rect& b) {
    // Edges count as meeting: a box that ends at 10 meets one that begins at 10.
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}

bool pastCutting(const eng::Sprite& strand) {
    return static_cast<double>(strand.scaleY()) <= kShortBound * static_cast<double>(DesignScaleY());
}

// The root-to-finger distance, in whole units, over the strand's picture height: the length
// that makes the strand end at the finger. A picture without height has no such length.
bool cutRatio(const eng::Sprite& strand, eng::Vec2 p, float& ratio) {
    const float height = strand.contentSize().height;
    // Put as a negation so that a height that is not a number is refused along with zero. The
    // caller's ratio is then left as it was.
    if (!(height > 0)) return false;
    // With the finger 150.7 units from the root and a picture 500 high, this is 150 / 500, or 0.3.
    // Less than one unit from the root it is 0.
    ratio = std::trunc(strand::rootDistance(strand, p)) / height;
    return true;
}

// Every child of `batch` tagged from `first` up to `next` whose box meets `area`, oldest first.
std::vector<eng::Node*> taggedUnder(const eng::SpriteBatch* batch, int first, int next, const eng::Rect& area) {
    // The matches are copied into a list of their own, so a caller can remove them from the batch
    // without disturbing a walk over its children.
    std::vector<eng::Node*> found;
    for (eng::Node* kid : batch->children())
        if (kid->tag() >= first && kid->tag() < next && boxesMeet(kid->boundingBox(), area)) found.push_back(kid);
    return found;
}

}  // namespace

// ---- washing ---------------------------------------------------------------------------------

void HairSalon::Shampoo_Method(eng::Vec2 p) {
    shampooHand->setPosition(p);
    // The hand follows the finger anywhere, but bubbles are made only below 1024 design units.
    if (!(p.y < 1024 * DesignScaleY())) return;
    const eng::Vec2 world = fingerInWorld(p);
    for (std::size_t i = 0; i < frontStrandPositions.size(); ++i) {
        // The first front strand under the finger is enough. The return at the end of the loop
        // body keeps it to one bubble per move, however many strands overlap there.
        if (!strand::underFinger(*frontStrandSprites[i], world)) continue;
        eng::Sprite* bubble = bubbleBatch->createSprite();
        bubble->setPosition(p);
        bubbleBatch->addChild(bubble, 0, bubbleTag);
        bubble->setScale(0);
        const float swell = durationDraw();
        const float shrink = durationDraw();
        // The bubble grows once from 0 to 0.9, then pulses between 0.7 and 0.9 until it is taken
        // out. Its two times are drawn once, so neighbouring bubbles fall out of step.
        bubble->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::ScaleTo::create(swell, Times(0.9, DesignScale())),
                                                             eng::ScaleTo::create(shrink, Times(0.7, DesignScale())))));
        // Raised only after the tag is used, so bubbleTag remains the excluded upper end that
        // taggedUnder expects.
        ++bubbleTag;
        return;
    }
}

void HairSalon::Shower_Method(eng::Vec2 p) {
    // With both scales at 1 and the finger at (400, 300), the head's anchor goes to (1080, 269),
    // the probe to (280, 351) and the spray to (330, 445).
    showerHead->setPosition(offset(p, 680, -31));
    toolProbe->setPosition(offset(p, -120, 51));
    toolProbe->setScale(Times(2, DesignScale()));
    showerParticle->setPosition(offset(p, -70, 145));

    const eng::Rect probe = toolProbe->boundingBox();
    const std::vector<eng::Node*> rinsed = taggedUnder(bubbleBatch, kFirstBubbleTag, bubbleTag, probe);
    // One bubble goes per move, the oldest under the probe, so the foam thins out gradually; the
    // towel takes all it covers.
    if (!rinsed.empty()) RemoveChildBubble(rinsed.front());

    // One strand of each set hangs down under the spray, now and then with a drop on it. A
    // strand at exactly 180, the very value set below, already hangs and is passed over; one
    // turned merely near it by another tool hangs afresh, so the comparison is exact on purpose.
    const auto hangOne = [this](eng::Sprite* const* strands, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            eng::Sprite* strand = strands[i];
            // A strand already at exactly 180 is passed over, so the next move reaches the next
            // strand. Without that test the first match would be chosen again every time.
            if (!strand::boxMeetsProbe(*strand, *toolProbe) || !strand::usable(*strand) || strand->rotation() == 180)
                continue;
            strand->setRotation(180);
            if (arc4random() % 3 == 1) addDrop(*strand);
            return;
        }
    };
    hangOne(frontStrandSprites, frontStrandPositions.size());
    hangOne(backStrandSprites, backStrandPositions.size());
    // The hanging angles become the start of the next comb or towel turn, which would otherwise
    // begin from the angles before the shower.
    SetPreviousRotation();
}

void HairSalon::addDrop(const eng::Sprite& strand) {
    eng::Sprite* drop = dropBatch->createSprite();
    const float along = fractionDraw();
    // The rule: the strand's container numbers are used as layer numbers, unconverted, so the
    // drop stands in the layer where its strand's root stands in the container.
    const eng::Vec2 root = strand.position();
    // The distance is subtracted because the strand has just been turned to hang down. With a root
    // at y 600, a picture 400 high, a scale of 1 and a draw of 0.5, the drop sits at 400.
    drop->setPosition(root.x, root.y - along * (strand.contentSize().height * DesignScaleY()));
    dropBatch->addChild(drop, 0, dropTag);
    drop->setScale(0);
    const float swell = durationDraw();
    const float settle = durationDraw();
    const float size = fractionDraw();
    drop->runAction(eng::Sequence::create(eng::ScaleTo::create(swell, Times(0.9, DesignScale())),
                                          eng::ScaleTo::create(settle, size * DesignScale())));
    ++dropTag;
}

void HairSalon::Towel_Method(eng::Vec2 p) {
    towelSprite->setPosition(p);
    turnStrandsUnder(p);
    // Read after the towel has moved, so the box is the one at the finger's present point.
    const eng::Rect towel = towelSprite->boundingBox();
    for (eng::Node* bubble : taggedUnder(bubbleBatch, kFirstBubbleTag, bubbleTag, towel)) RemoveChildBubble(bubble);
    for (eng::Node* drop : taggedUnder(dropBatch, kFirstDropTag, dropTag, towel)) RemoveChildDrop(drop);
}

// ---- cutting ---------------------------------------------------------------------------------

void HairSalon::SccisorMethod(eng::Vec2 p) {
    toolProbe->setPosition(p);
    const eng::Vec2 world = fingerInWorld(p);
    forEachStrand([&](eng::Sprite* strand, bool, std::size_t) {
        float r = 0;
        if (!strand::underFinger(*strand, world) || !strand->isVisible() || !cutRatio(*strand, p, r)) return;
        const float length = strand->scaleY();
        if (pastCutting(*strand) || !(length > r)) return;
        // The piece is made before the strand is shortened, because ParticleGenerator takes its
        // length from the strand's present scale.
        if (coinDraw()) ParticleGenerator(strand, p, r);
        strand->setScaleY(DesignScale() * r);
    });
}

void HairSalon::TrimmerMethod(eng::Vec2 p) {
    toolProbe->setPosition(p);
    const eng::Vec2 world = fingerInWorld(p);
    forEachStrand([&](eng::Sprite* strand, bool, std::size_t) {
        float r = 0;
        if (!strand->isVisible()) return;
        // A root inside the probe's box counts as well, so the trimmer can work at the scalp where
        // the finger misses the strand's picture.
        if (!strand::underFinger(*strand, world) && !strand::rootInProbeBox(*strand, *toolProbe)) return;
        if (!cutRatio(*strand, p, r)) return;
        if (pastCutting(*strand) || !(strand->scaleY() > r)) {
            // Both axes shrink, so the strand becomes thin as well as short. RazorMethod
            // recognises a stub by its scaleX, and HairOilMethod has to give the width back.
            strand->setScale(Times(kShavedSize, DesignScale()));
            ParticleGenerator(strand, p, r);
            return;
        }
        if (coinDraw()) ParticleGenerator(strand, p, r);
        strand->setScaleY(DesignScale() * r);
    });
}

void HairSalon::RazorMethod(eng::Vec2 p) {
    toolProbe->setPosition(p);
    const eng::Vec2 world = fingerInWorld(p);
    const auto cut = [&](eng::Sprite* strand) {
        float r = 0;
        if (!cutRatio(*strand, p, r)) return;
        // At scale 1, a strand of 0.8 with the finger at 0.5 is cut to 0.5. With the finger at
        // 0.9, past the tip, it goes on to be hidden.
        if (!pastCutting(*strand) && strand->scaleY() > DesignScaleY() * r) {
            if (coinDraw()) ParticleGenerator(strand, p, r);
            strand->setScaleY(DesignScaleY() * r);
            return;
        }
        // The sprite is hidden and not removed, so the arrays keep their indices and HairOilMethod
        // can bring the strand back.
        strand->setVisible(false);
        ParticleGenerator(strand, p, r);
    };
    forEachStrand([&](eng::Sprite* strand, bool back, std::size_t) {
        if (strand->scaleX() < DesignScale()) {
            // A stub is too small to be touched: the razor finds it with a probe three times
            // as large.
            toolProbe->setScale(Times(3, DesignScale()));
            toolProbe->setPosition(p);
            if (strand::boxMeetsProbe(*strand, *toolProbe) && strand->isVisible()) cut(strand);
            // The size is put back before the next strand, since the root test below uses the same
            // probe.
            toolProbe->setScale(DesignScale());
            return;
        }
        if (!strand->isVisible()) return;
        if (strand::underFinger(*strand, world) || (back && strand::rootInProbeBox(*strand, *toolProbe))) cut(strand);
    });
}

void HairSalon::ParticleGenerator(eng::Sprite* strand, eng::Vec2 p, float ratio) {
    eng::Sprite* piece = eng::Sprite::createWithTexture(strand->texture());
    piece->setPosition(p);
    piece->setScaleX(strand->scaleX());
    // At scale 1, a strand of length 1 cut at 0.3 drops a piece of 0.7.
    piece->setScaleY(strand->scaleY() - ratio * DesignScale());
    piece->setColor(strand->color());
    // The strand's depth inside the container is used here among the salon's own children.
    // BlowerMethod gives at most 768, so such a piece stays below the bubbles and the tools.
    addChild(piece, strand->zOrder());
    const auto angle = static_cast<float>(arc4random() % 360);
    piece->runAction(eng::FadeOut::create(kPieceSeconds));
    piece->runAction(eng::MoveTo::create(kPieceSeconds, {p.x, p.y - kPieceDrop * DesignScaleY()}));
    piece->runAction(eng::RotateTo::create(kPieceSeconds, angle));
    // The four actions run side by side. This one waits as long as the fade, the fall and the turn
    // last, then passes the piece itself to RemoveChildSeq.
    piece->runAction(eng::Sequence::create(eng::DelayTime::create(kPieceSeconds),
                                           eng::CallFuncN::create(this, &HairSalon::RemoveChildSeq)));
}

void HairSalon::RemoveChildSeq(eng::Node* node) {
    if (node) removeChild(node, false);
}

// ---- styling ---------------------------------------------------------------------------------

void HairSalon::restyle(eng::Vec2 p, const char* picture, int style) {
    toolProbe->setPosition(p);
    const eng::Vec2 world = fingerInWorld(p);
    forEachStrand([&](eng::Sprite* strand, bool back, std::size_t i) {
        if (!strand::underFinger(*strand, world) || !strand::usable(*strand)) return;
        strand->setTexture(picture);
        // Picture and style change together so that the record matches what is shown. Back strand
        // 5 is recorded in slot 705.
        strandStyles[back ? kMaxStrands + i : i] = style;
    });
}

void HairSalon::StraightMethod(eng::Vec2 p) { restyle(p, "Straight_Hair_1.png", HairStraight); }
void HairSalon::CurlMethod(eng::Vec2 p) { restyle(p, "Curl_Hair_1.png", HairCurl); }
void HairSalon::SoftCurlMethod(eng::Vec2 p) { restyle(p, "Soft_Curl_Hair_1.png", HairSoftCurl); }

// ---- oil and colour --------------------------------------------------------------------------

void HairSalon::HairOilMethod(eng::Vec2 p) {
    oilParticle->setPosition(p);
    toolProbe->setPosition(p);
    const eng::Vec2 world = fingerInWorld(p);
    forEachStrand([&](eng::Sprite* strand, bool, std::size_t) {
        if (!strand::underFinger(*strand, world) && !strand::rootInProbeBox(*strand, *toolProbe)) return;
        // Growth stops once the length reaches the design scale, but the last step may pass it: at
        // scale 1 a shaved strand goes from 0.04 to 0.94 in nine moves and to 1.04 in the tenth.
        if (!(strand->scaleY() < DesignScale())) return;
        strand->setScaleX(DesignScaleX());
        strand->setScaleY(strand->scaleY() + Times(kOilStep, DesignScale()));
        // Visibility is not tested above, unlike in the cutting tools, so a strand the razor hid
        // can grow again.
        strand->setVisible(true);
    });
}

void HairSalon::ColorMethod(eng::Vec2 p) {
    const eng::Vec2 world = fingerInWorld(p);
    const eng::Color3 dye{static_cast<std::uint8_t>(selectedColour.r), static_cast<std::uint8_t>(selectedColour.g),
                          static_cast<std::uint8_t>(selectedColour.b)};
    forEachStrand([&](eng::Sprite* strand, bool, std::size_t) {
        if (!strand::underFinger(*strand, world) || !strand::usable(*strand)) return;
        strand->setColor(dye);
        eng::Sprite* spray = eng::Sprite::create("HairParticleImage.png");
        spray->setPosition(p);
        spray->setScale(DesignScale());
        // Read from the strand after it is dyed, so the spray shows the new colour. Each dyed
        // strand adds its own spray at the finger, and each spray is removed after 0.15 seconds.
        spray->setColor(strand->color());
        addChild(spray, strand->zOrder() + 1);
        spray->runAction(eng::FadeOut::create(kSpraySeconds));
        spray->runAction(eng::Sequence::create(eng::DelayTime::create(kSpraySeconds),
                                               eng::CallFuncN::create(this, &HairSalon::RemoveChildSeq)));
    });
}

}  // namespace lumesca
