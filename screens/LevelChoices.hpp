// What the level choice offers for each character-choice slot: the pictures of its two level
// buttons and the makeup scene that the makeup button opens. The hair salon is the same scene
// for every girl (it reads `SelectedGirl`). Plain constant data, looked up by slot.
#pragma once

namespace eng {
class Scene;
}

namespace lumesca {

struct LevelChoice {
    int slot;                   // `Which_Character`, 1..6
    const char* hairPicture;    // the hair salon button
    const char* makeupPicture;  // the makeup button
    const char* makeupClass;    // the class name of the makeup scene
    eng::Scene* (*makeupScene)();
};

// The row for a slot, or nullptr for a value outside 1..6 (no girl picked: no buttons).
const LevelChoice* LevelChoiceFor(int slot);

}  // namespace lumesca
