// MakeupFixture: the play-scene fixture with every picture a makeup girl names cached as a
// small plain square, so sprites and thumbnails have real boxes (cached when a test first
// opens that girl). It opens a girl's scene as the level choice does and looks at what runs.
#pragma once

#include <string>
#include <vector>

#include "PlaySceneFixture.hpp"
#include "makeup/MakeupContent.hpp"
#include "makeup/MakeupScene.hpp"

namespace lumesca::testing {

// The size of every fixture picture (design units at scale 1).
inline constexpr int kPictureSide = 40;

class MakeupFixture : public PlaySceneFixture {
protected:
    void SetUp() override;

    // Caches a fixture picture for every file `girl` may show, thumbnails included (once per test).
    void writeGirlPictures(const GirlContent& girl);
    // Builds the makeup scene of girl `girlId` through its class's scene() and runs it;
    // returns its layer (null when it could not be built).
    MakeupScene* open(int girlId);
    // The running makeup scene, or null.
    MakeupScene* running() const { return PlaySceneFixture::running<MakeupScene>(); }
    // The file name of the texture a sprite shows ("" when none).
    static std::string pictureOf(const eng::Node* node);
    // How many praises were played since the last clear.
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
