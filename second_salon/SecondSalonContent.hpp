// What differs from girl to girl in the second hair salon, as plain data that the scene reads
// and a test can read without building it: her strand counts, her pictures with their places
// and drawing order, the pictures of her expressions; and what every girl shares: the foam and
// drop places and the 150 hair colours of the palette. Strand roots have tables of their own
// (second_salon/HairRootTables.hpp). Values only: nothing here owns anything.
#pragma once

#include <array>

#include "base/Math.hpp"
#include "common/DesignSpace.hpp"

namespace lumesca {

// One picture of the girl: the file and where it stands in `girlLayer`, in design units.
struct SecondSalonPicture {
    const char* picture;
    DesignXY at;
    int z;
};

// A girl's eyebrow pair (left of the screen, right of the screen).
struct BrowPair {
    const char* left;
    const char* right;
};

struct SecondSalonGirl {
    // Strand indices 0..hangingStrandLast hang, the next uprightStrandCount stand up.
    int hangingStrandLast;
    int uprightStrandCount;

    const char* background;
    DesignXY irisHome[2];  // left iris, right iris
    // In the order they are added to `girlLayer`, which is also their order among equal z.
    SecondSalonPicture body, face, earLeft, earRight, eyeWhiteLeft;
    SecondSalonPicture eyeWhiteRight;  // picture null: the girl has one eye white (Egypt)
    bool eyeWhiteRightMirrored;        // the right eye white is the left picture mirrored (US)
    SecondSalonPicture eyebrowLeft, eyebrowRight;
    const char* iris;
    float irisScale;                             // times DesignScaleX by DesignScaleY
    SecondSalonPicture eyelidLeft, eyelidRight;  // the left lid is its picture mirrored
    SecondSalonPicture nose, lips;
    // The invisible hit box of her hair, a child of the scene layer.
    SecondSalonPicture hairArea;
    bool showsNose;

    // Expressions. Both lids always show the same frame: 1 open, 3 closed.
    std::array<const char*, 3> lidFrames;
    BrowPair browNeutral, browSad, browClosed, browHappy;
    const char* lipsNeutral;
    const char* lipsSad;
    const char* lipsClosed;
    std::array<const char*, 4> lipsHappy;  // the happy animation's frames, in order
    int lipsHappyFrames;                   // how many of them are used (3 or 4)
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
