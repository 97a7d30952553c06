// SalonFixture: the play-scene fixture with pictures of known sizes for the salon (strands
// 20 x 160, probe 20 x 20, icons 80 x 80, bottles 60 x 90, page buttons 60 x 60), and the salon
// opened for a girl, standing on root lists the test hands in (the tables are not needed to
// see what the salon does with roots).
#pragma once

#include <optional>
#include <string>

#include "PlaySceneFixture.hpp"
#include "salon/HairSalon.hpp"
#include "salon/SalonRoots.hpp"

namespace lumesca::testing {

inline constexpr eng::Size kStrandSize{20, 160};
inline constexpr eng::Size kProbeSize{20, 20};
inline constexpr eng::Size kIconSize{80, 80};
inline constexpr eng::Size kBottleSize{60, 90};
inline constexpr eng::Size kButtonSize{60, 60};

class SalonFixture : public PlaySceneFixture {
protected:
    void SetUp() override;

    using PlaySceneFixture::writePicture;
    void writePicture(const std::string& name, eng::Size size);

    // Sets `SelectedGirl`, builds the salon on `roots` (the girl's own tables when none are
    // given) and runs it; the salon's first counted frame is the next one. Null if it did not run.
    HairSalon* open(int girl, std::optional<SalonRootLists> roots = SalonRootLists{});
    // The running salon, or null.
    HairSalon* salon() const { return running<HairSalon>(); }

    // Chooses a tool through the panel the way a player does: pages on to its page, taps its
    // icon unless the page offered it at once, and lets the page settle.
    void choose(SalonTool tool);

    static int stopAllCount();
};

}  // namespace lumesca::testing
