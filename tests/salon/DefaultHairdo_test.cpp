// The default hairdo on built salons: each girl's rows on her own roots, the bound of the
// strands built both ways, the window in the length, and what the operation leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "SalonFixture.hpp"
#include "common/Globals.hpp"
#include "director/View.hpp"
#include "render/Sprite.hpp"
#include "render/Texture.hpp"
#include "render/TextureCache.hpp"
#include "salon/tables/DefaultHairTables.hpp"

namespace lumesca::testing {
namespace {

using DefaultHairdoTest = SalonFixture;

// Copies the bits into integers and subtracts them. Neighbouring floats of the same sign have
// neighbouring bit patterns, so 1.0f and the next float above it are 1 apart. The count has that
// meaning only when both values are finite and share a sign, as the angles compared below do.
int UlpsApart(float a, float b) {
    std::int32_t ia, ib;
    std::memcpy(&ia, &a, 4);
    std::memcpy(&ib, &b, 4);
    return std::abs(ia - ib);
}

// A sprite without a texture gives an empty string, so a comparison of names fails readably
// instead of following a null pointer.
std::string PictureOf(const eng::Sprite* s) { return s->texture() ? s->texture()->fileName() : std::string(); }

// What one strand looks like, to see what an operation changed.
struct StrandLook {
    // LookOf fills these fields by position, so their order here must match its return list.
    // Swapping scaleX and scaleY in one place alone would still compile. The defaulted comparison
    // is exact for every field, floats included.
    float rotation, scaleX, scaleY;
    eng::Vec2 position;
    int z;
    bool visible;
    eng::Color3 tint;
    std::string picture;
    bool operator==(const StrandLook&) const = default;
};
StrandLook LookOf(const eng::Sprite* s) {
    return {s->rotation(), s->scaleX(),    s->scaleY(), s->position(),
            s->zOrder(),   s->isVisible(), s->color(),  PictureOf(s)};
}
// Front strands come first, then back ones, so back strand k sits at the front count plus k. The
// position lists tell how many strands were built, and sprite slots past that count are not
// touched. The result holds plain values, so it stays usable after the salon it came from has been
// replaced.
std::vector<StrandLook> Looks(const HairSalon* s) {
    std::vector<StrandLook> out;
    for (std::size_t i = 0; i < s->frontStrandPositions.size(); ++i) out.push_back(LookOf(s->frontStrandSprites[i]));
    for (std::size_t i = 0; i < s->backStrandPositions.size(); ++i) out.push_back(LookOf(s->backStrandSprites[i]));
    return out;
}

// WithParamInterface is added on its own because SalonFixture already brings the test base class.
// TestWithParam would bring a second one.
class DefaultHairdoPerGirl : public SalonFixture, public ::testing::WithParamInterface<int> {
protected:
    // The base set-up goes first: it empties the texture cache before these pictures are written.
    void SetUp() override {
        SalonFixture::SetUp();
        for (const char* p : {"Curl_Hair_1.png", "Soft_Curl_Hair_1.png"}) writePicture(p, kStrandSize);
    }
};

TEST_P(DefaultHairdoPerGirl, EveryBuiltStrandTakesItsRowAndThePictureOfItsStyle) {
    const int girl = GetParam();
    HairSalon* s = open(girl, std::nullopt);
    ASSERT_NE(s, nullptr);
    s->SetDefaultHait();
    const DefaultHairTables t = DefaultHairSelection(girl);
    // One check serves both sets. The styles of front and back strands share a single array, so
    // styleBase says where the set begins: 0 for the front, kMaxStrands for the back.
    const auto check = [&](std::span<const DefaultHairRow> rows, eng::Sprite* const* sprites, std::size_t built,
                           std::size_t styleBase, const float* previous, const char* set) {
        // Keeps the loop below from reading past the last row. A failure here leaves only the
        // lambda, so the other set is still checked.
        ASSERT_LE(built, rows.size()) << set;
        for (std::size_t k = 0; k < built; ++k) {
            SCOPED_TRACE(::testing::Message() << set << " strand " << k);
            EXPECT_EQ(sprites[k]->rotation(), rows[k].rotation);
            // The factor is expected unscaled because the test window is 768x1024, where the
            // window's share of the length is exactly 1.
            EXPECT_EQ(sprites[k]->scaleY(), static_cast<float>(rows[k].lengthFactor));
            EXPECT_EQ(s->strandStyles[styleBase + k], rows[k].style);
            // Indexed by style number: 1 is straight, 2 curl, 3 soft curl. The empty entry at 0
            // makes a row without a style fail against a strand that has a picture.
            const char* pictures[] = {"", "Straight_Hair_1.png", "Curl_Hair_1.png", "Soft_Curl_Hair_1.png"};
            EXPECT_EQ(PictureOf(sprites[k]), pictures[rows[k].style]);
            // The operation also records each new angle as the strand's previous rotation, so the
            // recorded value must already be the row's and not the angle from before the call.
            EXPECT_EQ(previous[k], rows[k].rotation);
        }
        // Rows without a strand leave their style slots as the salon made them.
        for (std::size_t k = built; k < rows.size(); ++k)
            EXPECT_EQ(s->strandStyles[styleBase + k], 0) << set << " " << k;
    };
    check(t.front, s->frontStrandSprites, s->frontStrandPositions.size(), 0, s->frontPreviousRotations, "front");
    check(t.back, s->backStrandSprites, s->backStrandPositions.size(), HairSalon::kMaxStrands, s->backPreviousRotations,
          "back");
}

// Range leaves out its upper end, so this runs girls 1 to 6.
INSTANTIATE_TEST_SUITE_P(Girls, DefaultHairdoPerGirl, ::testing::Range(1, 7));

TEST_F(DefaultHairdoTest, FixedStrandsOfTheGirls) {
    for (const char* p : {"Curl_Hair_1.png", "Soft_Curl_Hair_1.png"}) writePicture(p, kStrandSize);
    struct Case {
        int girl;
        bool back;
        std::size_t strand;
        float rotation, scaleY;
        int style;
        const char* picture;
    };
    const std::vector<Case> cases{
        {3, true, 3, 341.40317f, 0.509695f, 1, "Straight_Hair_1.png"},
        {3, true, 8, 347.43597f, 1.0f, 3, "Soft_Curl_Hair_1.png"},
        {1, true, 26, 373.70554f, 1.003601f, 1, "Straight_Hair_1.png"},
        {2, true, 34, 372.339f, 0.939058f, 2, "Curl_Hair_1.png"},
        {1, false, 176, 351.5786f, 1.0f, 1, "Straight_Hair_1.png"},
        {1, false, 26, 429.9439f, 1.0f, 1, "Straight_Hair_1.png"},
        {2, false, 275, 130.14497f, 1.0f, 1, "Straight_Hair_1.png"},
        {4, false, 83, 246.32323f, 1.0f, 1, "Straight_Hair_1.png"},
        {4, true, 5, 0.0f, 1.0f, 1, "Straight_Hair_1.png"},
        {5, false, 63, 353.50128f, 1.0f, 1, "Straight_Hair_1.png"},
        {6, false, 63, 353.50128f, 1.0f, 1, "Straight_Hair_1.png"},
        {6, true, 75, 0.0f, 1.0f, 1, "Straight_Hair_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "girl " << c.girl << (c.back ? " back " : " front ") << c.strand);
        HairSalon* s = open(c.girl, std::nullopt);
        ASSERT_NE(s, nullptr);
        s->SetDefaultHait();
        const eng::Sprite* strand = (c.back ? s->backStrandSprites : s->frontStrandSprites)[c.strand];
        EXPECT_EQ(strand->rotation(), c.rotation);
        EXPECT_EQ(strand->scaleY(), c.scaleY);
        EXPECT_EQ(s->strandStyles[(c.back ? HairSalon::kMaxStrands : 0) + c.strand], c.style);
        EXPECT_EQ(PictureOf(strand), c.picture);
        EXPECT_EQ((c.back ? s->backPreviousRotations : s->frontPreviousRotations)[c.strand], c.rotation);
    }
}

TEST_F(DefaultHairdoTest, WesternAndUsGirlsGetTheSameStrands) {
    std::vector<StrandLook> western, us;
    ASSERT_NE(open(5, std::nullopt), nullptr);
    salon()->SetDefaultHait();
    // Copied before the next open replaces the running salon.
    western = Looks(salon());
    ASSERT_NE(open(6, std::nullopt), nullptr);
    salon()->SetDefaultHait();
    us = Looks(salon());
    // Each girl keeps her own hair tint; the US girl lacks back strands 26 and 76 of the
    // Western girl's list, so her back rows fall on other roots. The rows are the same.
    for (std::size_t i = 0; i < 151; ++i) {
        EXPECT_EQ(western[i].rotation, us[i].rotation) << i;
        EXPECT_EQ(western[i].scaleY, us[i].scaleY) << i;
        EXPECT_EQ(western[i].picture, us[i].picture) << i;
        EXPECT_EQ(western[i].position, us[i].position) << i;
    }
    // The Western girl has 78 back strands and the US girl 76, so the comparison stops at 76. Both
    // have 151 front strands, which is why back strand i is found at 151 + i in either list.
    for (std::size_t i = 0; i < 76; ++i) {
        EXPECT_EQ(western[151 + i].rotation, us[151 + i].rotation) << i;
        EXPECT_EQ(western[151 + i].scaleY, us[151 + i].scaleY) << i;
    }
}

TEST_F(DefaultHairdoTest, TheLengthFollowsTheWindow) {
    struct Case {
        float w, h;
        double factor;
        float scale;
    };
    // A window wider than tall divides its height by 768, any other by 1024. So 600x960 with 0.5
    // gives 0.5 * 960 / 1024 = 0.46875, and 960x600 gives 600 / 768 = 0.78125. The square 800x800
    // counts as tall: 800 / 1024 = 0.78125.
    const std::vector<Case> cases{{768, 1024, 1.0, 1.0f},    {768, 1024, 0.509695, 0.509695f},
                                  {600, 960, 0.5, 0.46875f}, {960, 600, 1.0, 0.78125f},
                                  {800, 800, 1.0, 0.78125f}, {1024, 768, 1.095845, 1.095845f}};
    for (const Case& c : cases) {
        eng::View::shared().setDesignResolution({c.w, c.h}, eng::ResolutionPolicy::ExactFit);
        EXPECT_EQ(HairSalon::DefaultHairLength(c.factor), c.scale) << c.w << "x" << c.h << " " << c.factor;
    }
    // On a built salon, a wider-than-tall window divides by 768.
    eng::View::shared().setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
    HairSalon* s = open(4, std::nullopt);
    ASSERT_NE(s, nullptr);
    // The window changes after the salon is built, so the expected 0.78125 shows that the length
    // is worked out at the call and not remembered from construction.
    eng::View::shared().setDesignResolution({960, 600}, eng::ResolutionPolicy::ExactFit);
    s->SetDefaultHait();
    EXPECT_EQ(s->frontStrandSprites[0]->scaleY(), 0.78125f);
    EXPECT_EQ(s->backStrandSprites[77]->scaleY(), 0.78125f);
    // The view is shared by the whole process, so the usual size is put back before the test ends.
    eng::View::shared().setDesignResolution({768, 1024}, eng::ResolutionPolicy::ExactFit);
}

TEST_F(DefaultHairdoTest, OnlyRotationLengthStyleAndPictureChangeAndASecondCallChangesNothing) {
    for (const char* p : {"Curl_Hair_1.png", "Soft_Curl_Hair_1.png"}) writePicture(p, kStrandSize);
    HairSalon* s = open(2, std::nullopt);
    ASSERT_NE(s, nullptr);
    // These two strands get values that construction does not give them. If the operation reset
    // visibility or width to a default, the loop below would show it; with untouched strands it
    // would go unnoticed.
    s->frontStrandSprites[5]->setVisible(false);
    s->backStrandSprites[40]->setScaleX(0.03f);
    const std::vector<StrandLook> before = Looks(s);
    s->SetDefaultHait();
    const std::vector<StrandLook> after = Looks(s);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(after[i].scaleX, before[i].scaleX) << i;
        EXPECT_EQ(after[i].position, before[i].position) << i;
        EXPECT_EQ(after[i].z, before[i].z) << i;
        EXPECT_EQ(after[i].visible, before[i].visible) << i;
        EXPECT_EQ(after[i].tint, before[i].tint) << i;
    }
    s->SetDefaultHait();
    // Lengths are set, not multiplied into the current scale. Otherwise a strand at 0.939058 would
    // shrink to about 0.882 on the second call.
    EXPECT_EQ(Looks(s), after);
}

TEST_F(DefaultHairdoTest, TheTablesFollowTheGirlAtTheCallAndStopAtTheStrandsBuilt) {
    struct Case {
        int builtFor, atCall;
        std::size_t frontApplied, backApplied;
    };
    // India's 476 rows on the US girl's 151 and 76 strands; Western's 151 on Egypt's 289;
    // Egypt's 289 on Western's 151.
    const std::vector<Case> cases{{6, 1, 151, 76}, {2, 5, 151, 78}, {5, 2, 151, 78}, {1, 3, 177, 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "built for " << c.builtFor << ", called for " << c.atCall);
        HairSalon* s = open(c.builtFor, std::nullopt);
        ASSERT_NE(s, nullptr);
        const std::vector<StrandLook> before = Looks(s);
        // Changed only after the salon is built, so the strands belong to one girl and the tables
        // to another.
        SelectedGirl = c.atCall;
        s->SetDefaultHait();
        const DefaultHairTables t = DefaultHairSelection(c.atCall);
        for (std::size_t k = 0; k < s->frontStrandPositions.size(); ++k) {
            if (k < c.frontApplied) {
                EXPECT_EQ(s->frontStrandSprites[k]->rotation(), t.front[k].rotation) << k;
            } else {
                EXPECT_EQ(s->frontStrandSprites[k]->rotation(), before[k].rotation) << k;
                // A built strand starts with style 1, so a strand beyond the rows still has it.
                EXPECT_EQ(s->strandStyles[k], 1) << k;
            }
        }
        // Back strands stand at 0 when built, so that is the angle expected of one no row reaches.
        for (std::size_t k = 0; k < s->backStrandPositions.size(); ++k)
            EXPECT_EQ(s->backStrandSprites[k]->rotation(), k < c.backApplied ? t.back[k].rotation : 0.0f) << k;
        // Surplus rows must not write styles either: with India's 476 rows on 151 strands, slots
        // from 151 on stay 0.
        for (std::size_t k = s->frontStrandPositions.size(); k < HairSalon::kMaxStrands; ++k)
            ASSERT_EQ(s->strandStyles[k], 0) << k;
        for (std::size_t k = s->backStrandPositions.size(); k < HairSalon::kMaxStrands; ++k)
            ASSERT_EQ(s->strandStyles[HairSalon::kMaxStrands + k], 0) << k;
    }
}

TEST_F(DefaultHairdoTest, NoGirlChangesNothingButThePicturesAndTheSnapshot) {
    writePicture("Curl_Hair_1.png", kStrandSize);
    // The numbers just below and just above the valid range of 1 to 6.
    for (int girl : {0, 7}) {
        SCOPED_TRACE(::testing::Message() << "girl " << girl);
        HairSalon* s = open(5, std::nullopt);
        ASSERT_NE(s, nullptr);
        s->strandStyles[4] = HairCurl;  // as a curler leaves it
        s->strandStyles[9] = 9;         // no style: keeps its picture
        // Strand 9 wears the curl picture while its style names none. Still finding the curl
        // afterwards proves the picture was left alone, not set back to straight.
        s->frontStrandSprites[9]->setTexture(eng::TextureCache::instance().addImage("Curl_Hair_1.png"));
        const std::vector<StrandLook> before = Looks(s);
        SelectedGirl = girl;
        s->SetDefaultHait();
        const std::vector<StrandLook> after = Looks(s);
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].rotation, before[i].rotation) << i;
            EXPECT_EQ(after[i].scaleY, before[i].scaleY) << i;
        }
        // Built straight, but its style now says curl, so the picture follows the style even when
        // no table applies.
        EXPECT_EQ(PictureOf(s->frontStrandSprites[4]), "Curl_Hair_1.png");
        EXPECT_EQ(PictureOf(s->frontStrandSprites[9]), "Curl_Hair_1.png");
        EXPECT_EQ(PictureOf(s->frontStrandSprites[0]), "Straight_Hair_1.png");
        EXPECT_EQ(s->strandStyles[4], HairCurl);
        // The snapshot of previous rotations is taken from the strands themselves, so it happens
        // without any rows. Back strand 77 is the last of the Western girl's 78.
        EXPECT_EQ(s->frontPreviousRotations[0], s->frontStrandSprites[0]->rotation());
        EXPECT_EQ(s->backPreviousRotations[77], s->backStrandSprites[77]->rotation());
    }
}

TEST_F(DefaultHairdoTest, ASalonWithoutStrandsIsLeftAsItIs) {
    // An empty pair of lists is not the same as nullopt: it builds a salon with no roots, while
    // nullopt uses the girl's own.
    HairSalon* s = open(1, SalonRootLists{});
    ASSERT_NE(s, nullptr);
    s->SetDefaultHait();
    for (int k = 0; k < 2 * HairSalon::kMaxStrands; ++k) ASSERT_EQ(s->strandStyles[k], 0);
    for (int k = 0; k < HairSalon::kMaxStrands; ++k) {
        ASSERT_EQ(s->frontPreviousRotations[k], 0.0f);
        ASSERT_EQ(s->backPreviousRotations[k], 0.0f);
    }
}

// The dryer at the Dubai table's point turns her strands to the table, and the salon's
// starting blows leave the fixed roots in their given pose.
TEST_F(DefaultHairdoTest, TheDryerAgreesWithTheTablesAndTheStartingPose) {
    HairSalon* s = open(3, std::nullopt);
    ASSERT_NE(s, nullptr);
    // No hairdo call here: the angles come from the dryer's own calculation. It may differ from
    // the stored table by one float step, hence the comparison in steps.
    s->BlowerMethod({384, 100});
    for (std::size_t k = 0; k < DubaiFrontRows.size(); ++k)
        EXPECT_LE(UlpsApart(s->frontStrandSprites[k]->rotation(), DubaiFrontRows[k].rotation), 1) << k;

    struct Pose {
        int girl;
        std::size_t strand;
        float rotation;
        int z;
    };
    // This is the pose straight after building. Egypt's front strand 275 stands at 97.0789 here
    // and turns to 130.14497 once the default hairdo is applied. The tolerance of 0.0005 allows
    // for the few decimals quoted.
    for (const Pose& p : {Pose{5, 0, 336.1818f, 342}, Pose{1, 151, 449.768f, 414}, Pose{2, 275, 97.0789f, 422}}) {
        SCOPED_TRACE(::testing::Message() << "girl " << p.girl << " strand " << p.strand);
        HairSalon* built = open(p.girl, std::nullopt);
        ASSERT_NE(built, nullptr);
        EXPECT_NEAR(built->frontStrandSprites[p.strand]->rotation(), p.rotation, 0.0005);
        EXPECT_EQ(built->frontStrandSprites[p.strand]->zOrder(), p.z);
    }
}

}  // namespace
}  // namespace lumesca::testing
