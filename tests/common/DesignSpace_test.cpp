/*
 * Checks that the design-space factors and points come from the window size at the moment of each
 * call. A test sets the surface size through setWindow, may then set a design resolution, and
 * compares the results with factors worked out by hand. The fixture resets the director on both
 * sides of each test, so a size or resolution set by one does not reach the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/DesignSpace.hpp"
#include "director/Director.hpp"
#include "director/View.hpp"

namespace lumesca {
namespace {

// The window before any design resolution is the surface itself, which lets a test pick
// any window size.
class DesignSpaceTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Director::instance().reset(); }
    void TearDown() override { eng::Director::instance().reset(); }
    static void setWindow(float w, float h) { eng::View::shared().setFrameSize({w, h}); }
};

TEST_F(DesignSpaceTest, FactorsFollowTheWindowsOrientationWithStrictComparisons) {
    struct Case {
        float w, h, x, y;
    };
    // Portrait windows are divided by 768x1024 and landscape ones by 1024x768, so 2208x1242 gives
    // about 2.156 and 1.617.
    const std::vector<Case> cases = {
        {768, 1024, 1, 1},
        {1024, 768, 1, 1},
        {1000, 1000, 1000.0f / 1024, 1000.0f / 1024},  // square: both by 1024
        {1536, 2048, 2, 2},
        {640, 1136, 640.0f / 768, 1136.0f / 1024},
        {2208, 1242, 2208.0f / 1024, 1242.0f / 768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        setWindow(c.w, c.h);
        EXPECT_FLOAT_EQ(DesignScaleX(), c.x);
        EXPECT_FLOAT_EQ(DesignScaleY(), c.y);
        EXPECT_FLOAT_EQ(DesignScale(), (c.x + c.y) / 2);
        const eng::Vec2 p = DesignPoint(100, 200);
        EXPECT_FLOAT_EQ(p.x, 100 * c.x);
        EXPECT_FLOAT_EQ(p.y, 200 * c.y);
    }
}

TEST_F(DesignSpaceTest, EveryUseReadsTheWindowAnew) {
    setWindow(640, 1136);
    EXPECT_FLOAT_EQ(DesignScaleY(), 1136.0f / 1024);
    // With this resolution set the window is the design size whatever the surface, so the height
    // factor drops from 1136/1024 to 1 with no other call in between.
    eng::View::shared().setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    EXPECT_FLOAT_EQ(DesignScaleX(), 1);
    EXPECT_FLOAT_EQ(DesignScaleY(), 1);
    EXPECT_EQ(DesignPoint(384, 512), eng::Vec2(384, 512));
}

TEST_F(DesignSpaceTest, TablePointsAreMultipliedInDoubleAndRoundedOnce) {
    setWindow(640, 1136);
    // The division happens in float and is widened afterwards. Dividing doubles would give
    // slightly different factors, and the exact comparisons below could fail.
    const double sx = 640.0f / 768.0f;  // the factors themselves are floats
    const double sy = 1136.0f / 1024.0f;
    const eng::Vec2 p = DesignPoint(TablePoint{251.25, 470.07});
    EXPECT_EQ(p.x, static_cast<float>(251.25 * sx));
    EXPECT_EQ(p.y, static_cast<float>(470.07 * sy));
    eng::View::shared().setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    // At the design size the point is the two-decimal value's nearest float.
    EXPECT_EQ(DesignPoint(TablePoint{555.77, 660.69}), eng::Vec2(555.77f, 660.69f));
}

}  // namespace
}  // namespace lumesca
