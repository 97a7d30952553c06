/*
 * Passes a few requests to the host's Java methods and answers everything else locally. The
 * forwarders return nothing, so a caller cannot learn from them whether the host acted.
 */
#include "common/demoClass.hpp"

#include "common/AssetNames.hpp"
#include "common/HostCalls.hpp"
#include "common/SettingsKeys.hpp"
#include "storage/SettingsStore.hpp"

namespace lumesca {

void demoClass::Open_Share_Sheet() { callHost(host::saveImage, {assets::kSharePicture}); }

void demoClass::ShowFullScreenAd() { callHost(host::displayInterstitial); }

// The braces make a list of one argument, matching the single String in the method's JNI
// signature; the two must change together.
void demoClass::openURL(std::string_view url) { callHost(host::openURL, {url}); }

void demoClass::ShowAdColonyAd() { callHost(host::showAdColonyVideoAd); }

bool demoClass::isAdcolonyAdAvailable() { return eng::SettingsStore::instance().getBool(keys::isAdColonyAdAvailable); }

void demoClass::My_LanguageCodeIs(int /*languageId*/) {}
void demoClass::QIVPromotion_ShowMoreButton() {}
void demoClass::QIVPromotion_HideMoreButton() {}
void demoClass::QIVPromotion_ShowHomeScreenPopup(bool /*show*/) {}
void demoClass::LoadQIVPromotion() {}
void demoClass::setMultiTouchOn(bool /*on*/) {}
void demoClass::Initialize_AdmobBanner() {}
void demoClass::Show_Banner() {}
void demoClass::Hide_Banner() {}
// Code that branches on this constant takes the false side every time, as with the two other fixed
// answers below.
bool demoClass::isAdVisible() { return false; }
void demoClass::StartAnimation() {}
void demoClass::StopAnimation() {}
void demoClass::ConfigureAdColony() {}
bool demoClass::isValidForAdColonyAd() { return false; }
bool demoClass::CheckInternetConnection() { return false; }

}  // namespace lumesca
