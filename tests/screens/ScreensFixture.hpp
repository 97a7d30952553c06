// ScreensFixture: the app fixture with pictures of known sizes in the asset folder, so the
// front screens' buttons and tap areas have real boxes, and the small moves a player makes:
// taps at design points, the back key, waiting in frames of 1/60 s, and a look at which
// screen runs. Everything is driven through the library's entry points.
#pragma once

#include <string>

#include "AppFixture.hpp"
#include "base/Math.hpp"
#include "director/Director.hpp"
#include "scene/Node.hpp"
#include "scene/Scene.hpp"

namespace lumesca::testing {

// The sizes the fixture gives the pictures (design units at scale 1).
inline constexpr eng::Size kPlayButtonSize{200, 100};
inline constexpr eng::Size kSoundButtonSize{80, 80};
inline constexpr eng::Size kTitlePanelSize{600, 200};
inline constexpr eng::Size kBackButtonSize{100, 100};
inline constexpr eng::Size kTapAreaSize{120, 160};
inline constexpr eng::Size kGirlSize{200, 300};
inline constexpr eng::Size kLevelButtonSize{300, 250};

class ScreensFixture : public AppFixture {
protected:
    void SetUp() override;

    // Writes a plain picture of that size into the asset folder (replacing one of that name).
    void writePicture(const std::string& name, eng::Size size);

    // The running screen's layer as T, or nullptr when another screen (or none) runs.
    template <class T>
    T* screen() const {
        eng::Scene* scene = eng::Director::instance().runningScene();
        if (!scene || scene->children().empty()) return nullptr;
        return dynamic_cast<T*>(scene->children().front());
    }
    // The class name of the running screen ("" when none).
    std::string runningClass() const;

    // A finger down and up at a point of the window, in design units.
    void tap(eng::Vec2 window);
    // The same at where `node` is drawn (its position, taken to the window).
    void tapOn(const eng::Node& node);
    void backKey();
    // Whole frames for that many seconds.
    void wait(double seconds);
    // Steps frames until `className` runs (and no transition is left); false after `limit`.
    bool waitFor(const char* className, int limit = 600);

    // Java calls of that method name made since the last clear.
    int hostCalls(const char* method) const;

    // Starts a new process and walks from the title to the character choice with the play button.
    void openCharacterChoice();
    // On the character choice: picks `slot` and waits for the level choice.
    void pickSlot(int slot);
};

}  // namespace lumesca::testing
