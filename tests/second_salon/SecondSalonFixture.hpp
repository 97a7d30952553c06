// SecondSalonFixture: a launched game and the second salon opened for a girl, run by the
// director; time moves in frames of 1/60 s. Pictures are the engine's placeholders unless a
// test writes its own.
#pragma once

#include <string>
#include <vector>

#include "AppFixture.hpp"
#include "audio/Audio.hpp"
#include "base/Math.hpp"
#include "input/Touch.hpp"
#include "second_salon/Tool.hpp"
#include "second_salon/phase1_indianHairSaloon.hpp"

namespace lumesca::testing {

using second_salon::Tool;

class SecondSalonFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture of `size` pixels under `name` in the asset folder.
    void writePicture(const std::string& name, int width, int height);
    // Sets `SelectedGirl`, builds the salon and runs it; its first counted frame is the next
    // one. Null if it did not run.
    phase1_indianHairSaloon* open(int girl);
    phase1_indianHairSaloon* salon() const;
    void wait(double seconds);
    // India's salon opened and past its 2 s arrival, with the arrival's sounds forgotten.
    phase1_indianHairSaloon* openSettled();
    // One finger (`id`) at a design point, delivered on the next frame.
    void touch(eng::TouchPhase phase, eng::Vec2 at, int id = 1);
    // The pictures India's washing reaches: panel, shower and towel props, bubbles, drops,
    // her face and one strand.
    void writeWashingPictures();

    // The tool in hand, set as a strip item or the drawer would set it, without their sounds.
    static void hold(Tool tool) { second_salon::SetCurrentTool(tool); }
    static Tool held() { return second_salon::CurrentTool(); }
    // Whether the salon counts `tool` as used.
    static bool used(const phase1_indianHairSaloon* s, Tool tool) { return s->toolDone[second_salon::ToolIndex(tool)]; }
    static bool& done(phase1_indianHairSaloon* s, Tool tool) { return s->toolDone[second_salon::ToolIndex(tool)]; }
    static bool prompted(const phase1_indianHairSaloon* s, Tool tool) {
        return s->promptPlayed[second_salon::ToolIndex(tool)];
    }

    std::vector<std::string> playedEffects() const;
    // Log lines that mention `text`.
    int logged(const std::string& text) const;
    eng::Audio& audio() const { return eng::Audio::instance(); }
};

}  // namespace lumesca::testing
