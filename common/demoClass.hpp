// demoClass: the scenes' way to the host application, static functions only, no instances
// and no data. Five of them reach the host's Java side (share, full-screen advertisement,
// video advertisement, a link) or the settings store (is a video advertisement available); the rest
// are placeholders that do nothing in this game and are kept so every caller has something
// to call. Engine thread only, like the scenes that call them.
#pragma once

#include <string_view>

namespace lumesca {

class demoClass {
public:
    demoClass() = delete;

    // Hands the saved share picture, always "Image_Save.png" in the writable folder, to the
    // host's share sheet. Returns at once.
    static void Open_Share_Sheet();
    // Asks the host's main class for its full-screen advertisement. Returns at once.
    static void ShowFullScreenAd();
    // Asks the engine's Java activity to open `url`. Returns at once.
    static void openURL(std::string_view url);
    // Asks the host's video-advertisement activity for a video.
    static void ShowAdColonyAd();
    // The stored "isAdColonyAdAvailable", false when never stored.
    static bool isAdcolonyAdAvailable();

    // ---- placeholders: return at once, change nothing
    static void My_LanguageCodeIs(int languageId);
    static void QIVPromotion_ShowMoreButton();
    static void QIVPromotion_HideMoreButton();
    static void QIVPromotion_ShowHomeScreenPopup(bool show);
    static void LoadQIVPromotion();
    static void setMultiTouchOn(bool on);
    static void Initialize_AdmobBanner();
    static void Show_Banner();
    static void Hide_Banner();
    static bool isAdVisible();  // false: no banner is ever shown
    static void StartAnimation();
    static void StopAnimation();
    static void ConfigureAdColony();
    static bool isValidForAdColonyAd();     // false
    static bool CheckInternetConnection();  // false: nothing here can tell
};

}  // namespace lumesca
