// MakeupFixture: the widget fixture (a clean engine at 768x1024 stepped in frames of 1/60 s,
// the globals at their load values, sound and the Java side recorded, asset and data folders
// of the test's own) with every picture a makeup girl names written as a small plain square,
// so sprites and thumbnails have real boxes (written when a test first opens that girl). It
// opens a girl's scene as the level choice does and looks at what runs.
#pragma once

#include <string>
#include <vector>

#include "WidgetFixture.hpp"
#include "director/Director.hpp"
#include "makeup/MakeupContent.hpp"
#include "makeup/MakeupScene.hpp"

namespace lumesca::testing {

// The size of every fixture picture (design units at scale 1).
inline constexpr int kPictureSide = 40;

class MakeupFixture : public WidgetFixture {
protected:
    void SetUp() override;

    // Caches a fixture picture for every file `girl` may show, thumbnails included (once per test).
    void writeGirlPictures(const GirlContent& girl);
    // Builds the makeup scene of girl `girlId` through its class's scene() and runs it;
    // returns its layer (null when it could not be built).
    MakeupScene* open(int girlId);
    // The running makeup scene, or null.
    MakeupScene* running() const;
    // The file name of the texture a sprite shows ("" when none).
    static std::string pictureOf(const eng::Node* node);
    // The play effects recorded since the last clear, by file name.
    static std::vector<std::string> effectsPlayed();
    // How often `clip` was played since the last clear, and how many of those were praises.
    static int played(const std::string& clip);
    static int praises();

    // A scene whose strip has slid in and whose hair thumbnails have flown in, with the sounds
    // of its arrival forgotten.
    MakeupScene* settled(int girl);
    // The handler of `item` for the thumbnail with choice number k, as its menu would call it
    // after a press at height y, with its category's icon the last one tapped.
    void tapThumb(MakeupScene* scene, MakeupItem item, int k, float y = 500);

private:
    std::vector<int> m_written;
};

// Girls for tables of cases: all six, and the first three, whose scenes share the most.
inline constexpr int kAllGirls[] = {1, 2, 3, 4, 5, 6};
inline constexpr int kBuiltGirls[] = {1, 2, 3};

}  // namespace lumesca::testing
