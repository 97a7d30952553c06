// HairSalon: the hair salon, phase 1 of every girl, opened by the level choice for the girl in
// `SelectedGirl`. One layer per visit: `scene()` builds it in one pass (the girl, the tool panel,
// the parked tool props, her hair as two sets of strand sprites on her root tables, blown into
// a starting shape) and starts its four timers; from then on its touches, back key, timers and
// end-of-action callbacks act on the members below until the scene is replaced.
//
// Ownership: the scene owns the layer; the layer owns every node it makes through the scene
// graph, as children of itself or of `hairContainer`. Every node member is a plain pointer that
// does not own. The only storage the salon owns itself is its two root lists. The salon reaches
// its drawer through its own member; the global `hairSpaSetting` mirrors it for the host while
// the salon lives and is cleared when it goes. The girl is read once, as the salon is built.
//
// Strand index: front strand i stands on `frontStrandPositions`[i], its sprite is
// `frontStrandSprites`[i], its style `strandStyles`[i]; back strand j likewise with the back
// arrays and `strandStyles`[kMaxStrands + j]. The list lengths are the strand counts; they never
// exceed kMaxStrands and never change after construction.
#pragma once

#include <vector>

#include "base/Math.hpp"
#include "common/LayerCreate.hpp"
#include "input/Touch.hpp"
#include "salon/SalonTables.hpp"
#include "scene/Layer.hpp"

namespace eng {
class Node;
class ParticleSystem;
class Sprite;
class SpriteBatch;
}  // namespace eng

namespace lumesca {

class SettingPannel;

// The value in `strandStyles`: which picture family a strand shows. 0 marks an index
// without a strand.
enum HairStyle : int { HairNone = 0, HairStraight = 1, HairCurl = 2, HairSoftCurl = 3 };

// The colour the colour tool paints with: the tint of the bottle last chosen, 0..255 each.
struct SalonColour {
    int r = 0;
    int g = 0;
    int b = 0;
};

class HairSalon final : public eng::Layer {
    LUMESCA_GAME_CLASS(HairSalon)

    static constexpr int kMaxStrands = 700;
    // The tags the bubbles and drops are numbered from, one up per piece added: a tool finds
    // the pieces under it by walking its batch's tags from the first to the next.
    static constexpr int kFirstBubbleTag = 5000;
    static constexpr int kFirstDropTag = 2000;

    // A new scene holding one new salon layer, built for `SelectedGirl`.
    static eng::Scene* scene();
    // Construction, run once by the factory. Always succeeds: the layer's own set-up cannot fail.
    bool init();

    void backKeyPressed() override;

    // ---- the stroke: every touch is one (two fingers share it)
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // A touch the system took away: the stroke stays open (its release is still to come), but
    // its looping sound and the hair's flutter stop with the finger.
    void touchesCancelled(const eng::TouchSet& touches) override;

    // ---- the tools, each run once per handled move at the finger's point (layer space)
    void Shampoo_Method(eng::Vec2 p);
    void Towel_Method(eng::Vec2 p);
    void Shower_Method(eng::Vec2 p);
    void HairOilMethod(eng::Vec2 p);
    void CombMethod(eng::Vec2 p);
    void SccisorMethod(eng::Vec2 p);
    void TrimmerMethod(eng::Vec2 p);
    void RazorMethod(eng::Vec2 p);
    void StraightMethod(eng::Vec2 p);
    void CurlMethod(eng::Vec2 p);
    void SoftCurlMethod(eng::Vec2 p);
    void ColorMethod(eng::Vec2 p);
    // The dryer's move: its air stream follows the finger, then the blow.
    void DryerMethod(eng::Vec2 p);

    // A falling piece of `strand` at p: its picture, tint and depth, as long as the part a cut
    // of `ratio` takes off; it fades, drops and turns for half a second and removes itself.
    void ParticleGenerator(eng::Sprite* strand, eng::Vec2 p, float ratio);
    // Takes a finished piece or spray out of the salon layer.
    void RemoveChildSeq(eng::Node* node);

    // One praise voice of 25, one time in three.
    void Appreciation_Sound();
    // Take a bubble out of `bubbleBatch` or a drop out of `dropBatch` (null: nothing).
    void RemoveChildBubble(eng::Node* bubble);
    void RemoveChildDrop(eng::Node* drop);
    // The selected bottle's jump: 30 units up and back in 0.8 s, for ever.
    void BottleJump(eng::Node* bottle);

    // ---- the operations the salon's timers and construction use
    // Ends any tool choice: stops the sounds, stops and parks the hint hand and the tool props,
    // puts icons and bottles back on their panel slots and clears every tool flag.
    void ResetAllFlag();
    // The salon's welcome voice.
    void mainSound();
    // The idle hook: draws one random number and throws it away.
    void Random_Animation();
    // The hint hand's walk over the girl, gated by `hintEnabled`, which nothing opens.
    void ShowHint();
    // A tap sparkle 50 units above the hint hand; only the hint's walk calls it.
    void ParticleOnHint();
    // The dryer's blow from `p` (layer space): every unshaved visible strand turns to point
    // straight away from p, and the front strands are redrawn nearer-on-top.
    void BlowerMethod(eng::Vec2 p);
    // Remembers every strand's rotation as the start of the next comb or towel turn.
    void SetPreviousRotation();
    // Puts the default hairdo of the girl in `SelectedGirl` (read now, whoever the salon was
    // built for) on the strands built: rotation, length and style row by row, then every built
    // strand's picture by its style, then the previous rotations. Nothing in the game calls it.
    void SetDefaultHait();
    // A default row's vertical scale: the window height times `lengthFactor`, over 768 when
    // the window is wider than tall, else over 1024; taken in double, rounded once.
    static float DefaultHairLength(double lengthFactor);
    // The dryer's direction rule: the angle plus 270 (the points are not used).
    float changingAngleAccordingToCoordinateSystem(eng::Vec2 from, eng::Vec2 to, float angle);
    // The selected icon's wobble: -10 and +10 degrees, a second each way, for ever.
    void ToolWobble(eng::Node* icon);

    // Face expressions on eyebrows and lips. Nothing calls them, and the salon has no eyebrow
    // sprites (nor lips for India): each changes only what exists.
    void EyeAnimation();
    void Normal_Animation();
    void Happy_Animation();
    void Angry_Animation();
    void Sad_Animation();

    // Whether `flag` (a SalonToolFlag) is set.
    bool isToolSelected(SalonTool tool) const { return toolSelected[SalonToolFlag(tool)]; }

    // ---- members, in the order the salon's tools and tables know them. Node pointers are
    // null until the construction makes their node.
    eng::Vec2 strokeStartPoint;                   // where the current touch went down
    eng::Vec2 lastHandledPoint;                   // the last touch point a move handled
    eng::Vec2 eyeBase;                            // the eyeball's resting place
    std::vector<eng::Vec2> frontStrandPositions;  // window units, one root per front strand
    std::vector<eng::Vec2> backStrandPositions;
    eng::SpriteBatch* bubbleBatch = nullptr;
    eng::SpriteBatch* dropBatch = nullptr;
    eng::Layer* hairContainer = nullptr;
    eng::Sprite* dressSprite = nullptr;
    eng::Sprite* bodySprite = nullptr;
    eng::Sprite* lipsSprite = nullptr;       // null for India
    eng::Sprite* leftBrowSprite = nullptr;   // never made
    eng::Sprite* rightBrowSprite = nullptr;  // never made
    eng::Sprite* whitePartSprite = nullptr;
    eng::Sprite* eyeballSprite = nullptr;
    eng::Sprite* shampooHand = nullptr;
    eng::Sprite* towelSprite = nullptr;
    eng::Sprite* showerHead = nullptr;
    eng::ParticleSystem* showerParticle = nullptr;
    eng::ParticleSystem* dryerParticle = nullptr;
    eng::ParticleSystem* oilParticle = nullptr;
    eng::Sprite* frontStrandSprites[kMaxStrands] = {};
    eng::Sprite* backStrandSprites[kMaxStrands] = {};
    eng::Sprite* toolPanel = nullptr;
    eng::Sprite* salonBackground = nullptr;  // null for a girl number outside 1..6
    eng::Sprite* toolIcons[kSalonIconCount] = {};
    SalonColour selectedColour;
    bool toolUsedInStroke = false;
    eng::Sprite* colourBottles[kSalonBottleCount] = {};
    int strandStyles[2 * kMaxStrands] = {};
    int bubbleTag = kFirstBubbleTag;  // the tag the next bubble gets
    int dropTag = kFirstDropTag;      // the tag the next drop gets
    bool toolSelected[kSalonToolCount] = {};
    bool toolSoundArmed = true;
    eng::Sprite* toolProbe = nullptr;
    float frontPreviousRotations[kMaxStrands] = {};
    float frontCombAngles[kMaxStrands] = {};
    bool frontStrandMarks[kMaxStrands] = {};
    bool backStrandMarks[kMaxStrands] = {};
    float backPreviousRotations[kMaxStrands] = {};
    float backCombAngles[kMaxStrands] = {};
    eng::Sprite* nextButton = nullptr;
    eng::Sprite* prevButton = nullptr;
    int panelPage = kSalonFirstPage;
    bool hintEnabled = false;
    eng::Sprite* hintHand = nullptr;
    // The hint's tap sparkle, kept apart so the dryer's own particle is never lost to it.
    eng::ParticleSystem* hintParticle = nullptr;
    // The looping sound of the stroke's tool, so a cancelled touch can stop just that one.
    unsigned toolSoundId = 0;

protected:
    ~HairSalon() override;

private:
    // The girl the salon was built for, read once from `SelectedGirl` by the construction, and
    // her row (kUnknownSalonGirl for a number outside 1..6).
    int m_girlNumber = 0;
    const SalonGirlArt* m_girl = &kUnknownSalonGirl;
    // The salon's drawer, a child of the layer; null when it could not be built.
    // `hairSpaSetting` mirrors it for the host and the drawer itself.
    SettingPannel* m_drawer = nullptr;

    // The construction's stages, in order.
    void buildCharacter();
    void buildToolPanel();
    // The tools' probe, props and particles, parked.
    void buildToolProps();
    void fillStrandPositions();
    void buildStrands();
    void startSalon();

    // The release offered to the tool panel: true when a page button, icon or bottle took it.
    bool panelTap(eng::Vec2 p);
    void flipPage(bool forward);
    void enterPage(int page);
    // Ends the stroke that the release did not give to the panel.
    void endStroke();
    // Every strand starts its dryer flutter; every strand stops whatever it runs.
    void flutterStrands();
    void stopStrands();
    void parkToolImages();
    // Visits every strand, front then back in index order, reading the counts anew each step:
    // fn(strand, back, index).
    template <class Fn>
    void forEachStrand(Fn fn);
    // A water drop somewhere along `strand`.
    void addDrop(const eng::Sprite& strand);
    // The stylers: every usable strand under the finger takes `picture` and `style`.
    void restyle(eng::Vec2 p, const char* picture, int style);
    // The comb's and towel's turn of every usable strand under the finger.
    void turnStrandsUnder(eng::Vec2 p);
    eng::Vec2 fingerInWorld(eng::Vec2 p) const { return convertToWorldSpace(p); }

    // Timer thunks for the four scheduled operations.
    void onRandomAnimation(float dt);
    void onMainSound(float dt);
    void onResetAllFlag(float dt);
    void onShowHint(float dt);

    // Gives the two eyebrows and the lips the pictures of one expression ("Happy", ...).
    void showExpression(const char* mood);
    // The same for a second, then back to the normal face.
    void holdExpression(const char* mood);
};

template <class Fn>
void HairSalon::forEachStrand(Fn fn) {
    // A tool may end the scene's use of a strand, never the list: the counts are read anew at
    // every step all the same, so a loop can never run past what was built.
    for (std::size_t i = 0; i < frontStrandPositions.size(); ++i) fn(frontStrandSprites[i], false, i);
    for (std::size_t i = 0; i < backStrandPositions.size(); ++i) fn(backStrandSprites[i], true, i);
}

}  // namespace lumesca
