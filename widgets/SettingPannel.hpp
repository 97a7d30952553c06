// SettingPannel: the settings drawer that every play scene carries in its upper left corner.
// A gear (an image item in an ordinary, swallowing menu) opens and closes a column of three
// buttons: the menu button (back to the level choice after 0.5 s, through a 0.5 s
// cross-fade), the sound button (sound on and off) and the share button (asks the running
// makeup scene for a picture through `isSharing`, or, in the hair salon, takes the picture
// of its parent layer at once and hands "Image_Save.png" to the host).
//
// The three buttons are plain sprites that the drawer hit-tests itself when a touch begins,
// each against its box of that instant, so a spinning button is hit where it is seen. The
// drawer takes the whole screen's touches as a multi-touch layer and swallows none, so the
// scene under it sees them too.
//
// A play scene builds it with LayerCreate and adds it to its own layer; the scene graph owns
// the drawer and the drawer owns its gear menu and buttons as children. The member pointers
// and the scenes' global pointers to the drawer only name them.
#pragma once

#include "base/Math.hpp"
#include "common/LayerCreate.hpp"
#include "scene/Layer.hpp"

namespace eng {
class Menu;
class MenuItem;
class MenuItemImage;
class Sprite;
}  // namespace eng

namespace lumesca {

class SettingPannel : public eng::Layer {
    LUMESCA_GAME_CLASS(SettingPannel)

    // A scene holding one drawer (nothing in the game uses it).
    static eng::Scene* scene();
    // Construction; fails only when the base layer does.
    bool init();

    // The phase is complete: opens the drawer if it is closed and makes the menu button
    // pulse for ever. Ignores `drawerHidden`.
    void AfterComletePhase();
    // Hide and show the gear and the three buttons (the second hair salon, around a stroke).
    void tabtool();
    void viewPannel();
    // Toggles the drawer open or closed with the gear bounce and the three spins.
    void OpenSettingPannel();
    // The gear's callback.
    void Menu_Action(eng::MenuItem* item);
    // One-shot timers: the gear guard running out, and the way back to the level choice.
    void WaitForMultiTouch(float dt);
    void back_scene_replace_level(float dt);

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;

    eng::MenuItemImage* gearItem = nullptr;
    eng::Menu* gearMenu = nullptr;
    eng::Sprite* menuButton = nullptr;
    eng::Sprite* soundButton = nullptr;
    eng::Sprite* shareButton = nullptr;
    bool drawerOpen = false;
    bool gearBusy = false;
    bool drawerHidden = false;
    eng::Vec2 touchPoint;

private:
    // The spins out and the gear bounce, without sound or guard (the gear tap and the
    // completion both open this way).
    void spinOpen();
    void spinClosed();
    void pressSound();
    void pressMenu();
    void pressShare();
    // The hair salon's picture of the parent layer, saved and handed to the host.
    void takeSalonPicture();
};

}  // namespace lumesca
