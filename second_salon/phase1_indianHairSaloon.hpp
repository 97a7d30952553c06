// phase1_indianHairSaloon: the second hair salon, one play scene for all six girls, built for
// the girl in `SelectedGirl` from her tables in SecondSalonContent.hpp and HairRootTables.hpp.
// No screen of the game leads here; a caller builds it with `scene()` once a girl is chosen.
//
// Ownership: the scene owns the layer; the layer owns every node it makes through the scene
// graph, and every node member below is a plain pointer that does not own. The three families
// of per-strand style actions are the exception: the layer holds them itself (RefPtr), to be
// reused across strokes. `phase1_SetingPannel` and `INDIAPatricle` name this scene's drawer and
// particle layer while it lives, and are cleared when it goes.
//
// Strand index: the girl's strands carry the indices 0..hangingStrandLast (hanging, behind her
// in `hangingHairLayer`) and on to hangingStrandLast + uprightStrandCount (standing up from her
// scalp). Only even indices carry a root and a strand; odd entries stay null, and every loop
// over the strands takes the even indices only.
#pragma once

#include <array>

#include "base/Math.hpp"
#include "base/Ref.hpp"
#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"
#include "second_salon/Tool.hpp"

namespace eng {
class Action;
class Animate;
class MenuItem;
class ParticleSystem;
class ScrollView;
class Sprite;
class Texture;
}  // namespace eng

namespace lumesca {

class MenuPanel;
struct SecondSalonGirl;

class phase1_indianHairSaloon final : public eng::Layer {
    LUMESCA_GAME_CLASS(phase1_indianHairSaloon)

    static constexpr int kMaxStrands = 1000;  // more than any girl's last index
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
    // Builds the per-strand actions of the family the tool in hand names (dryer, straightener, curling
    // tool), replacing the family's earlier ones; any other tool builds nothing.
    void Curly_Stright_Blow_Animation();

    // Face expressions; each cancels the others as the face needs (see the source).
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

    // ---- members, in the order the salon's tools know them
    std::array<bool, second_salon::kToolCount> toolDone;  // by ToolIndex
    bool phaseDone;
    int uprightStrandCount;
    int hangingStrandLast;
    eng::Layer* girlLayer;
    eng::Sprite* bodySprite;
    eng::Sprite* faceSprite;
    eng::Sprite* earLeft;
    eng::Sprite* earRight;
    eng::Sprite* eyeWhiteLeft;
    eng::Sprite* eyeWhiteRight;  // null for Egypt
    eng::Sprite* irisLeft;
    eng::Sprite* irisRight;
    eng::Sprite* eyebrowLeft;
    eng::Sprite* eyebrowRight;
    eng::Sprite* eyelidLeft;
    eng::Sprite* eyelidRight;
    eng::Sprite* noseSprite;
    eng::Sprite* lipsSprite;
    eng::Vec2 irisHome[2];
    eng::Sprite* towelIcon;
    eng::Sprite* showerIcon;
    bool towelActive;
    bool showerActive;
    bool movedLeft;
    bool movedRight;
    int stripWidth;
    int pageWidth;
    int stripPage;
    int dragDistance;
    int dragState;
    int dragStartX;
    int lockedRight;
    int lockedLeft;
    eng::Layer* toolStrip;
    std::array<eng::Layer*, kPages> stripPageLayers;
    eng::Sprite* toolPanel;
    eng::Sprite* hairArea;
    eng::Layer* paletteLayer;
    bool paletteOpen;
    bool dryerStrokeFresh;
    bool oilStrokeFresh;
    bool scissorStrokeFresh;
    bool trimmerStrokeFresh;
    bool combStrokeFresh;
    bool curlyStrokeFresh;
    bool straightenerStrokeFresh;
    bool colorStrokeFresh;
    std::array<int, kMaxStrands> combPicked;
    int combPickCount;
    eng::Vec2 lastMovePoint;
    eng::Vec2 strokeStart;
    eng::ParticleSystem* cutParticle;
    std::array<float, kMaxStrands> strandPrevRotation;
    eng::Texture* cutPieceTexture;
    eng::Layer* hangingHairLayer;
    std::array<int, kMaxStrands> strandColorIndex;
    std::array<eng::Sprite*, kMaxStrands> longStrands;
    std::array<eng::Sprite*, kMaxStrands> strandRoots;
    int cutParticleTag;
    eng::Sprite* backgroundSprite;  // null outside 1..6
    eng::Sprite* toolProbe;
    eng::Sprite* largeToolProbe;
    eng::Vec2 touchPoint;
    eng::MenuItem* shampooItem;
    MenuPanel* page1Menu;
    eng::MenuItem* combItem;
    eng::MenuItem* dryerItem;
    MenuPanel* page2Menu;
    eng::MenuItem* scissorItem;
    eng::MenuItem* oilItem;
    MenuPanel* page3Menu;
    eng::MenuItem* trimmerItem;
    eng::MenuItem* curlyItem;
    MenuPanel* page4Menu;
    eng::MenuItem* straightenerItem;
    eng::MenuItem* colorItem;
    MenuPanel* page5Menu;
    // The per-strand style actions: held by the layer, filled when a style tool is chosen.
    std::array<eng::RefPtr<eng::Animate>, kMaxStrands> blowAnimations;
    std::array<eng::RefPtr<eng::Action>, kMaxStrands> blowAnimates;
    std::array<eng::RefPtr<eng::Action>, kMaxStrands> strandActions;
    bool rebuildStyleActions;
    std::array<eng::RefPtr<eng::Animate>, kMaxStrands> straightAnimations;
    std::array<eng::RefPtr<eng::Action>, kMaxStrands> straightAnimates;
    std::array<eng::RefPtr<eng::Action>, kMaxStrands> straightActions;
    std::array<eng::RefPtr<eng::Animate>, kMaxStrands> curlAnimations;
    std::array<eng::RefPtr<eng::Action>, kMaxStrands> curlAnimates;
    std::array<eng::RefPtr<eng::Action>, kMaxStrands> curlActions;
    std::array<int, kMaxStrands> strandCurly;
    eng::ParticleSystem* oilParticle;
    eng::Sprite* paletteCloseButton;
    std::array<int, kBottles> colorPicked;
    int selectedColor[3];
    int selectedColorIndex;
    std::array<eng::Sprite*, kBubbleSlots> shampooBubbles;
    std::array<eng::Vec2, kBubbleSlots> bubbleHome;
    bool bubblesPresent;
    int bubbleCounter;
    int dropCounter;
    std::array<eng::Sprite*, kDropSlots> waterDrops;
    std::array<eng::Vec2, kDropSlots> dropHome;
    eng::Sprite* showerHead;
    eng::Sprite* showerProbe;
    eng::Sprite* towelInHand;
    eng::ParticleSystem* showerParticle;
    bool dropsPresent;
    bool strokeActive;
    std::array<bool, second_salon::kToolCount> promptPlayed;  // by ToolIndex
    unsigned combSoundId;
    unsigned dryerSoundId;
    unsigned oilSoundId;
    unsigned scissorSoundId;
    unsigned trimmerSoundId;
    unsigned curlySoundId;
    unsigned straightenerSoundId;
    unsigned showerSoundId;
    unsigned towelSoundId;
    unsigned shampooSoundId;
    std::array<eng::MenuItem*, kBottles> colorBottles;
    std::array<eng::MenuItem*, kBottles> colorBottleCaps;
    MenuPanel* bottleMenu;
    MenuPanel* capMenu;
    eng::ScrollView* paletteScroll;
    // A dryer move turns the strands without starting their blow animations again.
    bool strokeMoving;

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
    void firstMove(bool& fresh, unsigned* soundId, const char* loop, bool sad);
    void cutStrand(eng::Sprite* strand);
    void choosePiece(int i);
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
    // Starts `clip` looping into `id`, stopping the loop `id` held first, so no second finger
    // leaves one playing that no release stops.
    void startLoop(unsigned& id, const char* clip);
    // The even strand indices, hanging and upright.
    int lastStrandIndex() const { return hangingStrandLast + uprightStrandCount; }

    // The construction's stages, in order.
    void buildBackground(const SecondSalonGirl* girl);
    void buildHelpers();
    void buildGirl(const SecondSalonGirl* girl);
    void buildToolStrip();
    void buildWashingProps();
    void buildPalette();
    void buildProbes();

    // Gives both eyebrows, both lids or the lips a picture; a girl without the sprite is left as
    // she is.
    void showBrows(const char* left, const char* right);
    void showLids(const char* picture);
    void showLips(const char* picture);
};

}  // namespace lumesca
