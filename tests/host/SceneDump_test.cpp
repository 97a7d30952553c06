#include "host/SceneDump.hpp"

#include <gtest/gtest.h>

#include "base/Make.hpp"
#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "render/TextureCache.hpp"
#include "scene/Layer.hpp"
#include "scene/Scene.hpp"
#include "support/EngineFixture.hpp"
#include "ui/Menu.hpp"
#include "ui/MenuItemImage.hpp"

namespace lumesca::standin {
namespace {

// A layer whose class name is chosen per instance, so a test can stand in for a game screen. It
// keeps the pointer and not a copy of the text, so the name must outlive the layer; string
// literals do.
class NamedLayer : public eng::Layer {
    friend class eng::Making;

public:
    static NamedLayer* create(const char* name) { return eng::make<NamedLayer>(name); }
    const char* className() const override { return m_name; }

private:
    explicit NamedLayer(const char* name) : m_name(name) {}
    const char* m_name;
};

using SceneDumpTest = eng::testing::EngineFixture;

TEST_F(SceneDumpTest, SpriteShowsItsPictureLookAndWorldAnchor) {
    eng::Sprite* sprite = eng::Sprite::create("Main_bg.png");  // missing: the 64x64 placeholder
    sprite->setPosition(429.9439f, 200);
    sprite->setFlipX(true);
    sprite->setOpacity(128);
    sprite->setColor({10, 20, 30});
    sprite->setTag(7);
    // The sprite has no parent, so wx and wy equal x and y. The x value needs seven digits:
    // printed with six it would read 429.944 and the comparison would fail.
    EXPECT_EQ(dumpNode(*sprite),
              R"({"kind":"Sprite","picture":"Main_bg.png","x":429.9439,"y":200,"wx":429.9439,"wy":200,)"
              R"("sx":1,"sy":1,"rot":0,"ax":0.5,"ay":0.5,"w":64,"h":64,"z":0,"tag":7,"visible":true,)"
              R"("opacity":128,"color":[10,20,30],"flipX":true,"actions":0,"children":[]})");
}

TEST_F(SceneDumpTest, AMenuItemShowsItsNormalPictureWhateverIsSelected) {
    eng::MenuItemImage* item = eng::MenuItemImage::create("play.png", "play_pressed.png");
    eng::Menu* menu = eng::Menu::create(item);
    item->select();  // the finger is on it: the pressed picture shows
    const std::string text = dumpNode(*menu);
    // rfind with start position 0 can match only at index 0, so this is a "starts with" check.
    EXPECT_EQ(text.rfind(R"({"kind":"Menu","x":)", 0), 0u) << text;
    // The item reports its normal picture under its own key, while the pressed picture shows up as
    // a separate Sprite node.
    EXPECT_NE(text.find(R"({"kind":"MenuItem","picture":"play.png","x":)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"kind":"Sprite","picture":"play_pressed.png",)"), std::string::npos) << text;
}

TEST_F(SceneDumpTest, NestedNodesCarryTheirAnchorThroughEveryAncestor) {
    eng::Scene* scene = runScene();
    NamedLayer* layer = NamedLayer::create("TitleLayer");
    layer->setPosition(5, 6);
    scene->addChild(layer, 2);
    eng::Sprite* parent = eng::Sprite::create("body.png");
    parent->setPosition(100, 200);
    // Scale 2 puts the corner of the 64x64 picture 64 away from its centred anchor. The eye then
    // lands at 36 + 5 + 20 = 61 and 136 + 6 + 40 = 182.
    parent->setScale(2);
    layer->addChild(parent, -1);
    eng::Sprite* child = eng::Sprite::create("eye.png");
    child->setPosition(10, 20);
    parent->addChild(child);
    eng::ParticleSystem* stars = eng::ParticleSystem::create("stars.plist");  // missing: empty system
    layer->addChild(stars, 5);
    frames(1);

    const std::string text = dumpScreen(eng::Director::instance().frameCount());
    // The parent's lower-left corner lands at (100 - 64, 200 - 64) + the layer's (5, 6); the
    // child's anchor sits at (10, 20) in the parent, scaled by 2.
    EXPECT_NE(text.find(R"("kind":"Sprite","picture":"eye.png","x":10,"y":20,"wx":61,"wy":182,)"), std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("kind":"Layer","class":"TitleLayer","x":5,"y":6,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"kind":"ParticleSystem","plist":"stars.plist","x":0,)"), std::string::npos) << text;
    // When a system has a picture, that key directly follows the plist, so finding the two side by
    // side here would mean an empty key was written.
    EXPECT_EQ(text.find(R"("plist":"stars.plist","picture")"), std::string::npos) << "keys that do not apply";
    // The scene was made as a plain Scene, yet its class in the dump is the name of the layer
    // added to it.
    EXPECT_EQ(text.rfind(R"({"frame":1,"transition":null,"scene":{"kind":"Scene","class":"TitleLayer",)", 0), 0u)
        << text;
    // Draw order: the sprite at z -1 before the particle system at z 5.
    EXPECT_LT(text.find("body.png"), text.find("stars.plist"));
}

TEST_F(SceneDumpTest, AParticleSystemGivenAPictureNamesIt) {
    eng::Scene* scene = runScene();
    eng::ParticleSystem* cut = eng::ParticleSystem::create("cut.plist");
    cut->setTexture(eng::TextureCache::instance().textureForFile("Hair_Color_Curly3.png"));
    scene->addChild(cut);
    frames(1);
    const std::string text = dumpScreen(eng::Director::instance().frameCount());
    EXPECT_NE(text.find(R"("kind":"ParticleSystem","plist":"cut.plist","picture":"Hair_Color_Curly3.png",)"),
              std::string::npos)
        << text;
}

TEST_F(SceneDumpTest, ATransitionInProgressNamesItsKindDurationAndTarget) {
    runScene()->addChild(NamedLayer::create("Level_Screen"));
    eng::Scene* next = eng::Scene::create();
    next->addChild(NamedLayer::create("Choose_Character"));
    eng::Director::instance().replaceScene(eng::Transition::fade(1.0f, next));
    // Two frames are far less than the one second fade, so the transition is still running, and
    // the scene reported is already the target.
    frames(2);
    const std::string text = dumpScreen(eng::Director::instance().frameCount());
    EXPECT_EQ(text.rfind(R"({"frame":2,"transition":{"kind":"fade","duration":1,"to":"Choose_Character"},)"
                         R"("scene":{"kind":"Scene","class":"Choose_Character",)",
                         0),
              0u)
        << text;
    wait(1.0);
    // The frame number in the text is the argument as given, not the director's own count, so 0
    // comes back as 0.
    EXPECT_EQ(dumpScreen(0).rfind(R"({"frame":0,"transition":null,)", 0), 0u);
}

}  // namespace
}  // namespace lumesca::standin
