// SecondSalonFixture: the play-scene fixture with the second salon opened for a girl.
// Pictures are the engine's placeholders unless a test writes its own.
#pragma once

#include "PlaySceneFixture.hpp"
#include "second_salon/Tool.hpp"
#include "second_salon/phase1_indianHairSaloon.hpp"

namespace lumesca::testing {

using second_salon::Tool;

class SecondSalonFixture : public PlaySceneFixture {
protected:
    // Sets `SelectedGirl`, builds the salon and runs it; its first counted frame is the next
    // one. Null if it did not run.
    phase1_indianHairSaloon* open(int girl);
    phase1_indianHairSaloon* salon() const { return running<phase1_indianHairSaloon>(); }
    // India's salon opened and past its 2 s arrival, with the arrival's sounds forgotten.
    phase1_indianHairSaloon* openSettled();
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
};

}  // namespace lumesca::testing
