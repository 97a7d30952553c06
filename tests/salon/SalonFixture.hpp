// SalonFixture: a launched game with fixture pictures of known sizes for the salon (strands
// 20 x 160, probe 20 x 20, icons 80 x 80, bottles 60 x 90, page buttons 60 x 60), and the salon
// opened for a girl, standing on root lists the test hands in (the tables are not needed to
// see what the salon does with roots). Time moves in frames of 1/60 s.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "audio/Audio.hpp"
#include "salon/HairSalon.hpp"
#include "salon/SalonRoots.hpp"

namespace lumesca::testing {

inline constexpr eng::Size kStrandSize{20, 160};
inline constexpr eng::Size kProbeSize{20, 20};
inline constexpr eng::Size kIconSize{80, 80};
inline constexpr eng::Size kBottleSize{60, 90};
inline constexpr eng::Size kButtonSize{60, 60};

class SalonFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    void writePicture(const std::string& name, eng::Size size);

    // Sets `SelectedGirl`, builds the salon on `roots` (the girl's own tables when none are
    // given) and runs it; the salon's first counted frame is the next one. Null if it did not run.
    HairSalon* open(int girl, std::optional<SalonRootLists> roots = SalonRootLists{});
    // The running salon, or null.
    HairSalon* salon() const;
    // Whole frames for that many seconds.
    void wait(double seconds);

    // A finger (id 1 unless given) at a window point in design units, delivered on one frame.
    void down(eng::Vec2 window, int id = 1);
    void move(eng::Vec2 window, int id = 1);
    void up(eng::Vec2 window, int id = 1);
    void cancel(eng::Vec2 window, int id = 1);
    // Down at `from`, one move to each point, up at the last; a frame after each.
    void stroke(eng::Vec2 from, std::initializer_list<eng::Vec2> moves);
    // A tap where `node` is drawn, then long enough for a pulse or jump it starts to matter.
    void tapOn(const eng::Node& node);
    void tapAt(eng::Vec2 window);
    // Chooses a tool through the panel the way a player does: pages on to its page, taps its
    // icon unless the page offered it at once, and lets the page settle.
    void choose(SalonTool tool);
    // The back key, delivered on one frame.
    void back();

    // Effects played since the last clear, by file name, in order.
    std::vector<std::string> playedEffects() const;
    int stopAllCount() const;
    eng::Audio& audio() const { return eng::Audio::instance(); }
};

}  // namespace lumesca::testing
