// phase1_indianHairSaloon: the second hair salon, one play scene for all six girls, built for
// the girl in `SelectedGirl` from her tables in SecondSalonContent.hpp and HairRootTables.hpp.
// No screen of the game leads here; a caller builds it with `scene()` once a girl is chosen.
//
// Ownership: the scene owns the layer; the layer owns every node it makes through the scene
// graph, and every node member below is a plain pointer that does not own. The strands' style
// actions are the exception: each strand record holds its own (RefPtr), to be reused across
// strokes. The scene works its own drawer and particle layer through `m_drawer` and
// `m_particles`; `phase1_SetingPannel` and `INDIAPatricle` mirror them for the host and the
// drawer while it lives, and are cleared when it goes.
//
// Strand index: the girl's strands carry the indices 0..hangingStrandLast (hanging, behind her
// in `hangingHairLayer`) and on to hangingStrandLast + uprightStrandCount (standing up from her
// scalp). Only even indices carry a root and a strand: `strands` holds one record for each, in
// index order, the record of index i at i / 2.
#pragma once

#include <array>
#include <vector>

#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"
#include "second_salon/SecondSalonLayout.hpp"
#include "second_salon/Tool.hpp"

namespace eng {
class Action;
class MenuItem;
class ParticleSystem;
class ScrollView;
class Sprite;
class Texture;
}  // namespace eng

namespace lumesca {

class MenuPanel;
class ParticleCommon;
class SettingPannel;
struct SecondSalonGirl;

class phase1_indianHairSaloon final : public eng::Layer {
    LUMESCA_GAME_CLASS(phase1_indianHairSaloon)

    static constexpr int kPages = 5;
    static constexpr int kBottles = 150;
    static constexpr int kBubbleSlots = 200;
    static constexpr int kDropSlots = 200;

    // A new scene holding one new salon layer, built for `SelectedGirl`.
    static eng::Scene* scene();
    // Construction. Fails only when the base layer does.
    bool init();

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // A cancelled touch ends as a lifted one: its loops stop and the drawer comes back.
    void touchesCancelled(const eng::TouchSet& touches) override;
    void backKeyPressed() override;

    // The girl's hair: her roots from her table, then a long strand standing on each.
    void setCharacterShortHair();
    void setCharacterHair();

    // The strip's tool items: makes the tapped one's tool current and pulses it, the first
    // time with its voice prompt while every item is dead; the colour item opens the palette.
    void Button_Action(eng::MenuItem* item);
    // The palette's bottles: the tapped row becomes the colour and the colour tool current.
    void Color_Selection_Action(eng::MenuItem* item);
    // Ends the chosen item's pulse (the item keeps the scale it had).
    void StopAllActionTool();
    // The nine items dead, and alive again.
    void ItemTouchOff();
    void Com_Vocal();
    // Plays the prompt of the tool at hand, once per visit, and gives the items back after it.
    void AllVocal();
    // The dryer over the hair: the strands fan out from `finger` (layer space), quadrant by
    // quadrant, in steps of 11.25 degrees.
    void QuadrantFan(eng::Vec2 finger);
    // The dryer off the hair: every strand turns to the angle of the first compass zone holding
    // `at`, or none turns when no zone does.
    void DryerCompass(eng::Vec2 at);
    // Builds the per-strand actions of the family the tool in hand names (dryer, straightener,
    // curling tool), replacing the family's earlier ones; any other tool builds nothing.
    void Curly_Stright_Blow_Animation();

    // Face expressions. Each drops the others' pending calls; shutting the eyes also stops the
    // blink and leaves a pending opening alone, and opening them starts the blink again.
    void IdelExp();
    void EyeBlink();
    void eyeClose();
    void eyeOpen();
    void HappyEXP();
    void NormalEXP();
    void SadEXP();

    // The completion check, every frame: once every tool but the straightener has worked,
    // one celebration.
    void full_screen_partical();

    // The expressions as the scheduler calls them: what the tools and touches schedule (once
    // after a delay, or repeating) and what an expression cancels.
    void onEyeBlink(float dt);
    void onEyeClose(float dt);
    void onEyeOpen(float dt);
    void onHappy(float dt);
    void onNormal(float dt);
    void onSad(float dt);
    void onIdle(float dt);
    void onCompletion(float dt);
    void onHideDubaiStrand(float dt);
    void onAllVocal(float dt);
    void onComVocal(float dt);

    // One strand of her hair: the root on her scalp and the long strand standing on it, with what
    // the tools keep of it. Both sprites are the scene's (a hanging strand is a child of
    // `hangingHairLayer`) and are never null.
    struct Strand {
        int index = 0;  // even: up to hangingStrandLast it hangs, above it it stands up
        eng::Sprite* root = nullptr;
        eng::Sprite* hair = nullptr;
        float previousRotation = 0;  // degrees: where the comb or the dryer left it
        int colourRow = 0;           // the palette row of its tint, which its cut pieces wear
        bool curly = false;          // the curling tool styled it last: its cut pieces curl
        bool combPicked = false;     // the comb's last press took it up
        // Its style actions, one family per style tool, built when that tool is chosen and
        // reused by its strokes.
        eng::RefPtr<eng::Action> blow;
        eng::RefPtr<eng::Action> straighten;
        eng::RefPtr<eng::Action> curl;
    };
    // The strand on the root with even index `index`; null for an odd index or one she lacks.
    Strand* strandAt(int index);

    // The effect id of the tool's looping sound, 0 before it first played.
    unsigned& soundIdOf(second_salon::Tool tool) { return soundIds[second_salon::ToolIndex(tool)]; }

    // The strip's drag: resting, or following a finger that went down on it.
    enum class StripDrag { Resting, Dragging };

    // ---- members, in the order the salon's tools know them
    std::array<bool, second_salon::kToolCount> toolDone{};  // by ToolIndex
    bool phaseDone = false;
    int uprightStrandCount = 0;
    int hangingStrandLast = 0;
    eng::Layer* girlLayer = nullptr;
    eng::Sprite* bodySprite = nullptr;
    eng::Sprite* faceSprite = nullptr;
    eng::Sprite* earLeft = nullptr;
    eng::Sprite* earRight = nullptr;
    eng::Sprite* eyeWhiteLeft = nullptr;
    eng::Sprite* eyeWhiteRight = nullptr;  // null for Egypt
    eng::Sprite* irisLeft = nullptr;
    eng::Sprite* irisRight = nullptr;
    eng::Sprite* eyebrowLeft = nullptr;
    eng::Sprite* eyebrowRight = nullptr;
    eng::Sprite* eyelidLeft = nullptr;
    eng::Sprite* eyelidRight = nullptr;
    eng::Sprite* noseSprite = nullptr;
    eng::Sprite* lipsSprite = nullptr;
    eng::Vec2 irisHome[2]{};
    eng::Sprite* towelIcon = nullptr;
    eng::Sprite* showerIcon = nullptr;
    bool towelActive = false;
    bool showerActive = false;
    bool movedLeft = false;
    bool movedRight = false;
    int stripWidth = second_salon::kStripWidth;
    int pageWidth = second_salon::kPageWidth;
    int stripPage = 1;
    int dragDistance = 0;
    StripDrag dragState = StripDrag::Resting;
    int dragStartX = 0;
    // A drag follows the finger only the way it first went.
    bool lockedRight = false;
    bool lockedLeft = false;
    eng::Layer* toolStrip = nullptr;
    std::array<eng::Layer*, kPages> stripPageLayers{};
    eng::Sprite* toolPanel = nullptr;
    eng::Sprite* hairArea = nullptr;
    eng::Layer* paletteLayer = nullptr;
    bool paletteOpen = false;
    bool dryerStrokeFresh = false;
    bool oilStrokeFresh = false;
    bool scissorStrokeFresh = false;
    bool trimmerStrokeFresh = false;
    bool combStrokeFresh = false;
    bool curlyStrokeFresh = false;
    bool straightenerStrokeFresh = false;
    bool colorStrokeFresh = false;
    int combPickCount = 0;
    eng::Vec2 lastMovePoint{};
    eng::Vec2 strokeStart{};
    eng::ParticleSystem* cutParticle = nullptr;
    eng::Texture* cutPieceTexture = nullptr;
    eng::Layer* hangingHairLayer = nullptr;
    // Every strand, by index / 2: her indices are the even numbers from 0 to her last.
    std::vector<Strand> strands;
    int cutParticleTag = second_salon::kFirstCutParticleTag;
    eng::Sprite* backgroundSprite = nullptr;  // null outside 1..6
    eng::Sprite* toolProbe = nullptr;
    eng::Sprite* largeToolProbe = nullptr;
    eng::Vec2 touchPoint{};
    eng::MenuItem* shampooItem = nullptr;
    MenuPanel* page1Menu = nullptr;
    eng::MenuItem* combItem = nullptr;
    eng::MenuItem* dryerItem = nullptr;
    MenuPanel* page2Menu = nullptr;
    eng::MenuItem* scissorItem = nullptr;
    eng::MenuItem* oilItem = nullptr;
    MenuPanel* page3Menu = nullptr;
    eng::MenuItem* trimmerItem = nullptr;
    eng::MenuItem* curlyItem = nullptr;
    MenuPanel* page4Menu = nullptr;
    eng::MenuItem* straightenerItem = nullptr;
    eng::MenuItem* colorItem = nullptr;
    MenuPanel* page5Menu = nullptr;
    // The style families are built afresh at the next styling move.
    bool rebuildStyleActions = false;
    eng::ParticleSystem* oilParticle = nullptr;
    eng::Sprite* paletteCloseButton = nullptr;
    std::array<bool, kBottles> colorPicked{};  // by palette row: picked in this visit
    eng::Color3 selectedColor{};
    int selectedColorIndex = 0;
    std::array<eng::Sprite*, kBubbleSlots> shampooBubbles{};
    std::array<eng::Vec2, kBubbleSlots> bubbleHome{};
    bool bubblesPresent = false;
    int bubbleCounter = second_salon::kBubbleCounterStart;
    int dropCounter = second_salon::kDropCounterStart;
    std::array<eng::Sprite*, kDropSlots> waterDrops{};
    std::array<eng::Vec2, kDropSlots> dropHome{};
    eng::Sprite* showerHead = nullptr;
    eng::Sprite* showerProbe = nullptr;
    eng::Sprite* towelInHand = nullptr;
    eng::ParticleSystem* showerParticle = nullptr;
    bool dropsPresent = false;
    bool strokeActive = false;
    std::array<bool, second_salon::kToolCount> promptPlayed{};  // by ToolIndex
    // The effect id of each tool's looping sound while it plays, by ToolIndex; the colour has
    // none.
    std::array<unsigned, second_salon::kToolCount> soundIds{};
    std::array<eng::MenuItem*, kBottles> colorBottles{};
    std::array<eng::MenuItem*, kBottles> colorBottleCaps{};
    MenuPanel* bottleMenu = nullptr;
    MenuPanel* capMenu = nullptr;
    eng::ScrollView* paletteScroll = nullptr;
    // A dryer move turns the strands without starting their blow animations again.
    bool strokeMoving = false;

protected:
    ~phase1_indianHairSaloon() override;
    // After the drawer's own layer: a press on its buttons clears the tool before the salon
    // sees that press.
    void registerTouchHandler() override;

private:
    // The nine tool items, strip order.
    std::array<eng::MenuItem*, 9> toolItems() const;
    void openPalette();
    void closePalette();

    // The touch frame's parts.
    void moveProbes();
    void logPosition();
    void stopBottlePulses();
    void pressTool();
    // The shower and the towel taken up from their page-1 icons, and put back at the release.
    void takeShower();
    void takeTowel();
    void putPropsBack();
    // The tool's own release step.
    void releaseTool();
    // The tool's voice prompt, unless it played in this visit: the items go dead until it has.
    void promptIfDue(second_salon::Tool tool);
    void combPick();
    void colourPress();
    void dragStrip();
    void releaseStrip();
    // The washing cycle's three moves.
    void shampooMove();
    void showerMove();
    void towelMove();
    void showDrops();
    // The comb drags its picked strands along the finger's travel; the dryer fans the hair
    // around the finger or, off the hair, turns it by the compass.
    void combMove();
    void dryerMove();
    void dryerBlow(bool counts);
    void frontHangingStrands();
    // The cutting, oil, styling and colour tools' moves.
    // The first move of a stroke that finds `fresh` set starts the tool's loop and, a moment
    // later, a sad or a happy face.
    void firstMove(second_salon::Tool tool, bool& fresh, bool sad);
    void cutStrand(eng::Sprite* strand);
    void choosePiece(const Strand& strand);
    // The colour picked last goes on the strand and its root.
    void paint(Strand& strand);
    bool anyColourPicked() const;
    void cutBurst();
    void scissorMove();
    void trimmerMove();
    void oilMove();
    void styleMove(bool curl);
    void colourMove();
    // Runs a stored strand action afresh, stopping it first where it still runs.
    static void rerun(eng::Sprite* strand, eng::Action* action);
    void moveStripTo(int page);
    void turnPage(int page);
    void resetPageOne();
    // Starts the tool's loop, stopping the one it held first, so no second finger leaves one
    // playing that no release stops.
    void startLoop(second_salon::Tool tool);
    // The last strand index: the hanging ones and the upright ones after them.
    int lastStrandIndex() const { return hangingStrandLast + uprightStrandCount; }

    // The construction's stages, in order.
    void buildBackground();
    void buildHelpers();
    void buildGirl();
    void buildToolStrip();
    void buildWashingProps();
    void buildPalette();
    void buildProbes();

    // The five expressions, in the order of their rows in the mood table.
    enum class Mood { Closed, Open, Happy, Normal, Sad };
    // Drops the pending calls of the other expressions, then puts this one's brows, lids and
    // lips on her face; a part she has no sprite for is left alone.
    void showMood(Mood mood);
    void cancelOtherMoods(Mood mood);

    // Her table, taken once at construction; null for a number that names no girl.
    const SecondSalonGirl* m_girl = nullptr;
    // This salon's drawer and particle layer; `phase1_SetingPannel` and `INDIAPatricle` mirror
    // them for the host and the drawer while the salon lives.
    SettingPannel* m_drawer = nullptr;
    ParticleCommon* m_particles = nullptr;
};

}  // namespace lumesca
