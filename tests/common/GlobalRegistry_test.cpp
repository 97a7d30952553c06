/*
 * Checks the registry that finds shared globals by name against a hand-written table of names,
 * types and load values. Entries hold untyped pointers to the globals themselves, so valueOf picks
 * the cast from the type tag, and a write through an entry shows in the global. The globals last
 * for the whole process, which is why each test ends by restoring the load values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/GlobalRegistry.hpp"
#include "common/Globals.hpp"

namespace lumesca {
namespace {

using Type = GlobalRef::Type;

// One row of the table below. A double holds each int, bool and float load value used there
// exactly, so one column serves all three types.
struct Expected {
    const char* name;
    Type type;
    double loadValue;
};

// Every number-valued shared global of the game, by its exact name, with its load value.
const std::vector<Expected> kExpected = {
    {"Which_Character", Type::Int, 0},
    {"SelectedGirl", Type::Int, 0},
    {"Which_Phase", Type::Int, 0},
    {"isHairView", Type::Bool, 0},
    {"isSharing", Type::Bool, 0},
    {"levelis", Type::Int, 0},
    {"obj_tag", Type::Int, 0},
    {"hair_var", Type::Int, 0},
    {"EyeLense_var", Type::Int, 0},
    {"Eyeliner_var", Type::Int, 0},
    {"EyeLash_var", Type::Int, 0},
    {"Eyeshadow_var", Type::Int, 0},
    {"LipStick_var", Type::Int, 0},
    {"blush_var", Type::Int, 0},
    {"EarRing_var", Type::Int, 0},
    {"nackless_var", Type::Int, 0},
    {"bow_var", Type::Int, 0},
    {"bindi_var", Type::Int, 0},
    {"nosering_var", Type::Int, 0},
    {"music", Type::Int, 1},
    {"isIphone5", Type::Bool, 0},
    {"isIphone", Type::Bool, 0},
    {"isIphone6", Type::Bool, 0},
    {"I5_Height", Type::Int, 0},
    {"I5_Height_Panel", Type::Int, 0},
    {"I5_move_pos", Type::Int, 0},
    {"iplus", Type::Float, 0},
    {"iphonescaling", Type::Float, 0},
    {"LanguageID", Type::Int, 10},
    {"Touch_Off", Type::Int, 1},
    {"TAG_IS_TOUCH_ENABLED", Type::Int, 1},
    {"SlideposX", Type::Float, 0},
    {"SlideposY", Type::Float, 0},
    {"isMainFromMainScreen", Type::Bool, 0},
    {"is_character_selection_screen", Type::Bool, 0},
    {"isLanguageByDevice", Type::Bool, 0},
    {"isQivPromotionExist", Type::Bool, 0},
    {"isMainScreen", Type::Bool, 0},
    {"IsScaleWithAnimation", Type::Bool, 0},
    {"I5_Width", Type::Int, 0},
    {"dress_var", Type::Int, 0},
    {"shoes_var", Type::Int, 0},
    {"ScalePixels", Type::Float, 100},
    {"temp", Type::Int, 0},
    {"AccelerometerX", Type::Float, 0},
    {"AccelerometerY", Type::Float, 0},
    {"AccelerometerZ", Type::Float, 0},
};

// Reads a global through its registry entry as a double, with true as 1 and false as 0. The type
// tag has to match the real type behind the pointer, because the cast relies on it.
double valueOf(const GlobalRef& g) {
    switch (g.type) {
        case Type::Int: return *static_cast<const int*>(g.ptr);
        case Type::Bool: return *static_cast<const bool*>(g.ptr) ? 1 : 0;
        case Type::Float: return *static_cast<const float*>(g.ptr);
    }
    // Reached only when the tag is none of the three types. No row has -1 as its load value, so
    // the comparison then fails.
    return -1;
}

class GlobalRegistryTest : public ::testing::Test {
protected:
    void TearDown() override { restoreLoadValues(); }
};

TEST_F(GlobalRegistryTest, ListsEveryGlobalOnceWithItsTypeAndLoadValue) {
    restoreLoadValues();
    std::set<std::string> names;
    // The insertion reports false for a name already in the set, which is how a duplicate entry
    // shows up.
    for (const GlobalRef& g : sharedGlobals()) EXPECT_TRUE(names.insert(g.name).second) << "twice: " << g.name;
    // The names are unique, so an equal count together with the lookups below means the registry
    // holds these globals and no others.
    EXPECT_EQ(sharedGlobals().size(), kExpected.size());
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        const GlobalRef* g = findGlobal(e.name);
        // Stops the test here, since the lines below dereference the entry.
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->type, e.type);
        EXPECT_EQ(valueOf(*g), e.loadValue);
    }
    // The lookup is case-sensitive: "music" is registered, "Music" is not.
    EXPECT_EQ(findGlobal("Music"), nullptr);
    EXPECT_EQ(findGlobal("My_ScreenSize"), nullptr);  // not a number
    EXPECT_EQ(findGlobal(""), nullptr);
}

TEST_F(GlobalRegistryTest, WritingThroughTheRegistryIsWritingTheGlobalAndRestoreUndoesAll) {
    *static_cast<int*>(findGlobal("music")->ptr) = 0;
    *static_cast<bool*>(findGlobal("isIphone5")->ptr) = true;
    *static_cast<float*>(findGlobal("ScalePixels")->ptr) = 3.5f;
    EXPECT_EQ(music, 0);
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(ScalePixels, 3.5f);
    My_ScreenSize = {768, 1024};
    // Any non-null address will do, since the test only needs to see the pointer go back to null.
    hairSpaSetting = reinterpret_cast<SettingPannel*>(&music);  // never dereferenced

    restoreLoadValues();
    EXPECT_EQ(music, 1);
    EXPECT_FALSE(isIphone5);
    EXPECT_EQ(ScalePixels, 100.0f);
    EXPECT_EQ(My_ScreenSize, eng::Size());
    EXPECT_EQ(hairSpaSetting, nullptr);
    for (SettingPannel* p : {L1SettingPanel, L2SettingPanel, L3SettingPanel, L4SettingPanel, L5SettingPanel,
                             L11SettingPanel, phase1_SetingPannel})
        EXPECT_EQ(p, nullptr);
    EXPECT_EQ(INDIAPatricle, nullptr);
}

}  // namespace
}  // namespace lumesca
