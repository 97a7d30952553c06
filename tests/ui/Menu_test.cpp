/*
 * Touches sent at fixed design points drive a Menu holding two items, and the tests check which
 * item is highlighted, which callback fires and whether the touch was swallowed. A recorder added
 * to the scene before the menu hears what the menu lets through, so its list of ids shows when a
 * touch was refused. The later tests create picture items from textures placed in the shared cache
 * and check which picture shows, how tint and opacity reach it and when a callback runs.
 */
#include "ui/Menu.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "input/TouchDispatcher.hpp"
#include "render/Canvas.hpp"
#include "render/Renderer.hpp"
#include "render/TextureCache.hpp"
#include "support/EngineFixture.hpp"
#include "support/Fingers.hpp"
#include "support/TouchRecorder.hpp"

namespace eng {
namespace {

using testing::kBegan, testing::kEnded, testing::kMoved, testing::sendTouch;

class MenuTest : public testing::EngineFixture {
protected:
    // The menu hangs under `holder` rather than directly under the scene, so a case can hide an
    // ancestor and leave the recorder, a sibling of `holder`, still listening.
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        backdrop = testing::TouchRecorder::create();  // behind everything: what nobody swallowed
        scene->addChild(backdrop);
        holder = Layer::create();
        scene->addChild(holder);
        a = item("A", {200, 300});
        b = item("B", {400, 300});
        menu = Menu::create({a, b});
        holder->addChild(menu);
    }
    // The callback keeps its own copy of `name`, so `fired` lists the tapped items in order. With
    // these sizes A covers x 150..250 and B x 350..450, which leaves x 300 in the gap between
    // them.
    MenuItem* item(const std::string& name, Vec2 at) {
        MenuItem* i = MenuItem::create([this, name](MenuItem*) { fired.push_back(name); });
        i->setContentSize({100, 50});  // centred on `at`: x at±50, y at±25
        i->setPosition(at);
        return i;
    }

    Scene* scene = nullptr;
    testing::TouchRecorder* backdrop = nullptr;
    Layer* holder = nullptr;
    Menu* menu = nullptr;
    MenuItem* a = nullptr;
    MenuItem* b = nullptr;
    std::vector<std::string> fired;
};

TEST_F(MenuTest, FollowsOneFingerAndRefusesASecond) {
    sendTouch(kBegan, 1, {200, 300});
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(menu->selectedItem(), a);
    sendTouch(kBegan, 2, {400, 300});
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(backdrop->ids(TouchPhase::Began), std::vector<int>{2});  // finger 1 was swallowed, finger 2 refused
    // Finger 2 was refused, so lifting it over B must neither fire B nor end the tracking of
    // finger 1.
    sendTouch(kEnded, 2, {400, 300});
    EXPECT_TRUE(fired.empty());
    sendTouch(kEnded, 1, {200, 300});
    EXPECT_EQ(fired, std::vector<std::string>{"A"});
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(menu->isTracking());
}

TEST_F(MenuTest, MovingRehighlightsAndReleasingOffEveryItemDoesNothing) {
    sendTouch(kBegan, 1, {200, 300});
    sendTouch(kMoved, 1, {400, 300});
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    sendTouch(kMoved, 1, {300, 300});  // between the two
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(menu->selectedItem(), nullptr);
    sendTouch(kEnded, 1, {300, 300});
    EXPECT_TRUE(fired.empty());

    // The item under the release fires, not the one first pressed. A new finger being accepted
    // also shows that the release off the items ended the earlier tracking.
    sendTouch(kBegan, 2, {200, 300});
    sendTouch(kMoved, 2, {400, 300});
    sendTouch(kEnded, 2, {400, 300});
    EXPECT_EQ(fired, std::vector<std::string>{"B"});

    // The release point counts even without a move before it.
    sendTouch(kBegan, 3, {200, 300});
    // A is still highlighted here because no move came. `fired` keeps the single "B" of the
    // previous gesture, so an unchanged list means that nothing fired.
    sendTouch(kEnded, 3, {600, 600});
    EXPECT_EQ(fired, std::vector<std::string>{"B"});
    EXPECT_FALSE(a->isSelected());
}

// `setup` may be null and runs before the touch. `claims` is the one expected answer for tracking,
// highlight, swallowing and firing, so a claiming row has to aim at item A.
struct BeganCase {
    const char* title;
    std::function<void(Layer* holder, Menu* menu, MenuItem* a)> setup;
    Vec2 at;
    bool claims;
};

// GoogleTest finds this overload by argument type and prints the title in place of the raw bytes
// of the struct.
void PrintTo(const BeganCase& c, std::ostream* os) { *os << c.title; }

class MenuBeganTest : public MenuTest, public ::testing::WithParamInterface<BeganCase> {};

TEST_P(MenuBeganTest, ClaimsOnlyAVisibleEnabledItemUnderTheFinger) {
    const BeganCase& c = GetParam();
    if (c.setup) c.setup(holder, menu, a);
    sendTouch(kBegan, 1, c.at);
    EXPECT_EQ(menu->isTracking(), c.claims);
    EXPECT_EQ(a->isSelected(), c.claims);
    // An empty list means the menu swallowed the press; a refused press must reach the recorder.
    EXPECT_EQ(backdrop->ids(TouchPhase::Began).empty(), c.claims);
    sendTouch(kEnded, 1, c.at);
    EXPECT_EQ(fired.size(), c.claims ? 1u : 0u);
}

// At scale 2 item A covers x 100..300 and y 250..350, so (290, 340) hits it only when scaled.
// Moving the menu by 100 puts A at x 250..350: 340 is now inside, and 160, which was inside
// before, is not.
const BeganCase kBeganCases[] = {
    {"centre of an item", nullptr, {200, 300}, true},
    {"lower-left corner: edges belong to the item", nullptr, {150, 275}, true},
    {"upper-right corner", nullptr, {250, 325}, true},
    {"just outside", nullptr, {250.5f, 300}, false},
    {"hidden ancestor", [](Layer* h, Menu*, MenuItem*) { h->setVisible(false); }, {200, 300}, false},
    {"hidden menu", [](Layer*, Menu* m, MenuItem*) { m->setVisible(false); }, {200, 300}, false},
    {"disabled menu", [](Layer*, Menu* m, MenuItem*) { m->setEnabled(false); }, {200, 300}, false},
    {"disabled item", [](Layer*, Menu*, MenuItem* i) { i->setEnabled(false); }, {200, 300}, false},
    {"hidden item", [](Layer*, Menu*, MenuItem* i) { i->setVisible(false); }, {200, 300}, false},
    {"scaled item is hit in its own space", [](Layer*, Menu*, MenuItem* i) { i->setScale(2); }, {290, 340}, true},
    {"moved menu carries its items", [](Layer*, Menu* m, MenuItem*) { m->setPosition(100, 0); }, {340, 300}, true},
    {"moved menu leaves the old place", [](Layer*, Menu* m, MenuItem*) { m->setPosition(100, 0); }, {160, 300}, false},
};

// Test names may not contain spaces or punctuation, so rows are named by index and not by title.
// Inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, MenuBeganTest, ::testing::ValuesIn(kBeganCases),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

// The callback takes the menu out of the scene while the menu is still handling the release, so
// the menu has to survive its own removal. Afterwards `scene` is compared by address only and not
// dereferenced.
TEST_F(MenuTest, CallbackMayRemoveTheMenuAndReplaceTheScene) {
    int calls = 0;
    a->setCallback([&](MenuItem* self) {
        ++calls;
        EXPECT_EQ(self, a);
        menu->removeFromParent();
        Director::instance().replaceScene(Scene::create());
    });
    sendTouch(kBegan, 1, {200, 300});
    sendTouch(kEnded, 1, {200, 300});
    frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_NE(Director::instance().runningScene(), scene);
    sendTouch(kBegan, 2, {200, 300});  // nobody is left to hear it
    sendTouch(kEnded, 2, {200, 300});
    EXPECT_EQ(calls, 1);
}

// If the menu still remembered finger 1 after being switched off, it would refuse finger 2 as a
// second finger and B would not light up.
TEST_F(MenuTest, TurningTouchesOffMidTapForgetsTheFinger) {
    sendTouch(kBegan, 1, {200, 300});
    menu->setTouchEnabled(false);
    sendTouch(kEnded, 1, {200, 300});
    EXPECT_TRUE(fired.empty());
    menu->setTouchEnabled(true);
    sendTouch(kBegan, 2, {400, 300});
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(a->isSelected());
    sendTouch(kEnded, 2, {400, 300});
    EXPECT_EQ(fired, std::vector<std::string>{"B"});
}

// Widths 100, 100 and 60 plus two gaps of 10 make 280, so the row starts at x -140. The centres
// follow at -140 + 50 = -90, -30 + 50 = 20 and 80 + 30 = 110. Each y becomes 0, also for A, which
// started at 70.
TEST_F(MenuTest, AlignsItemsInARowCentredOnZero) {
    MenuItem* c = item("C", {0, 0});
    c->setContentSize({60, 10});
    a->setPosition(5, 70);
    b->setContentSize({50, 50});
    b->setScaleX(2);  // counts as 100 wide
    menu->addChild(c);
    menu->alignItemsHorizontallyWithPadding(10);
    EXPECT_EQ(a->position(), Vec2(-90, 0));
    EXPECT_EQ(b->position(), Vec2(20, 0));
    EXPECT_EQ(c->position(), Vec2(110, 0));
}

// ---- items

class Target : public Ref {
public:
    void onTap(Ref* sender) { taps.push_back(sender); }
    std::vector<Ref*> taps;
};

class MenuItemImageTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        picture("btn_n.png", {40, 30}, {255, 0, 0, 255});
        picture("btn_s.png", {40, 30}, {0, 255, 0, 255});
        picture("btn_d.png", {40, 30}, {0, 0, 255, 255});
    }
    // The texture cache is shared by the whole process, so pictures left in it would still be
    // there for later tests.
    void TearDown() override {
        TextureCache::instance().removeAll();
        EngineFixture::TearDown();
    }
    static void picture(const std::string& name, Size s, Pixel fill) {
        TextureCache::instance().addTexture(name, Image(static_cast<int>(s.width), static_cast<int>(s.height), fill));
    }
};

TEST_F(MenuItemImageTest, ShowsThePictureOfItsState) {
    MenuItemImage* full = MenuItemImage::create("btn_n.png", "btn_s.png", "btn_d.png");
    EXPECT_EQ(full->contentSize(), Size(40, 30));
    EXPECT_EQ(full->normalPicture(), "btn_n.png");
    EXPECT_EQ(full->shownImage(), full->normalImage());
    full->select();
    EXPECT_EQ(full->shownImage(), full->selectedImage());
    full->unselect();
    full->setEnabled(false);
    EXPECT_EQ(full->shownImage(), full->disabledImage());
    for (Node* n : full->children()) EXPECT_EQ(n->isVisible(), n == full->disabledImage());

    // Without the optional pictures the normal one stands in.
    MenuItemImage* plain = MenuItemImage::create("btn_n.png");
    // The single child shows that no duplicate picture is made for a missing state.
    plain->select();
    EXPECT_EQ(plain->shownImage(), plain->normalImage());
    plain->setEnabled(false);
    EXPECT_EQ(plain->shownImage(), plain->normalImage());
    EXPECT_EQ(plain->children().size(), 1u);
}

TEST_F(MenuItemImageTest, TintReachesThePicturesAndMemberCallbacksFire) {
    Target target;
    MenuItemImage* item = MenuItemImage::create("btn_n.png", "btn_s.png", &target, &Target::onTap);
    const Color3 tint{10, 20, 30};
    item->setColor(tint);
    for (Node* n : item->children()) EXPECT_EQ(n->color(), tint);
    // `activate` is called directly, without menu or touch, so the item itself has to check
    // whether it is enabled.
    item->activate();
    item->setEnabled(false);
    item->activate();  // disabled: nothing
    EXPECT_EQ(target.taps, std::vector<Ref*>{item});
}

TEST_F(MenuItemImageTest, MenuOpacityCascadesIntoThePictures) {
    Scene* scene = runScene();
    MenuItemImage* item = MenuItemImage::create("btn_n.png");
    item->setPosition(100, 100);  // covers x 80..120, y 85..115
    Menu* menu = Menu::create(item);
    menu->setOpacity(128);
    scene->addChild(menu);
    Canvas canvas(768, 1024);
    canvas.clear({0, 0, 0, 255});
    Renderer(canvas).render(*scene);
    // Canvas rows count downwards while scene y counts upwards, hence the subtraction. Pure red at
    // opacity 128 over opaque black leaves red near 128; the tolerance allows for rounding.
    const Pixel p = canvas.pixelAt(100, 1024 - 100);
    EXPECT_NEAR(p.r, 128, 2);
    EXPECT_EQ(p.g, 0);
}

}  // namespace
}  // namespace eng
