// SecondSalonFixture: the play-scene fixture with the second salon opened for a girl.
// Pictures are the engine's placeholders unless a test writes its own.
#pragma once

#include "PlaySceneFixture.hpp"
#include "second_salon/phase1_indianHairSaloon.hpp"

namespace lumesca::testing {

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
};

}  // namespace lumesca::testing
