// What differs from girl to girl in the second hair salon, as plain data that the scene reads
// and a test can read without building it: her strand counts, her pictures with their places
// and drawing order, the pictures of her expressions; and what every girl shares: the foam and
// drop places and the 150 hair colours of the palette. Strand roots have tables of their own
// (second_salon/HairRootTables.hpp). Values only: nothing here owns anything.
#pragma once

#include <array>

#include "base/Math.hpp"
#include "common/DesignSpace.hpp"
#include "common/GirlId.hpp"

namespace lumesca {

// One picture of the girl: the file and where it stands in `girlLayer`, in design units. Its
// drawing order is the picture's own, the same for every girl (SecondSalonLayout.hpp).
struct SecondSalonPicture {
    const char* picture = nullptr;
    DesignXY at{};
};

// A girl's eyebrow pair (left of the screen, right of the screen).
struct BrowPair {
    const char* left = nullptr;
    const char* right = nullptr;
};

// One girl's row. A row names what it gives; the rest keeps the defaults here.
struct SecondSalonGirl {
    GirlId girl = GirlId::India;
    // Strand indices 0..hangingStrandLast hang, the next uprightStrandCount stand up.
    int hangingStrandLast = 0;
    int uprightStrandCount = 0;

    const char* background = nullptr;
    DesignXY irisHome[2]{};  // left iris, right iris
    // In the order they are added to `girlLayer`, which is also their order among equal z.
    SecondSalonPicture body{}, face{}, earLeft{}, earRight{}, eyeWhiteLeft{};
    SecondSalonPicture eyeWhiteRight{};  // no picture: the girl has one eye white (Egypt)
    bool eyeWhiteRightMirrored = false;  // the right eye white is the left picture mirrored (US)
    SecondSalonPicture eyebrowLeft{}, eyebrowRight{};
    const char* iris = nullptr;
    float irisScale = 1.0f;                          // times DesignScaleX by DesignScaleY
    SecondSalonPicture eyelidLeft{}, eyelidRight{};  // the left lid is its picture mirrored
    SecondSalonPicture nose{}, lips{};
    // The invisible hit box of her hair, a child of the scene layer, at z `hairAreaZ`.
    SecondSalonPicture hairArea{};
    int hairAreaZ = 5;
    bool showsNose = false;

    // Expressions. Both lids always show the same frame: 1 open, 3 closed.
    std::array<const char*, 3> lidFrames{};
    BrowPair browNeutral{}, browSad{}, browClosed{}, browHappy{};
    const char* lipsNeutral = nullptr;
    const char* lipsSad = nullptr;
    const char* lipsClosed = nullptr;
    std::array<const char*, 4> lipsHappy{};  // the happy animation's frames, in order
    int lipsHappyFrames = 3;                 // how many of them are used (3 or 4)
};

inline constexpr int kSecondSalonGirls = 6;

// The girl with GirlId `girl`, or null for a number outside 1..6.
const SecondSalonGirl* SecondSalonGirlFor(int girl);

// The foam and drop places, the same for every girl.
inline constexpr int kBubbleCount = 56;
inline constexpr int kDropCount = 20;
extern const std::array<DesignXY, kBubbleCount> kBubbleHomes;
extern const std::array<DesignXY, kDropCount> kDropHomes;

// The palette: row i is bottle 200 + i. Row 0 is also every strand's and root's start tint.
inline constexpr int kPaletteRows = 150;
extern const std::array<eng::Color3, kPaletteRows> kHairPalette;

}  // namespace lumesca
