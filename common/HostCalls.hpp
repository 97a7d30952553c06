// Every Java static method that the game calls on the host, by class path, name and JNI
// signature, and the two ways of calling one. The calls go through the engine's Java bridge,
// which attaches the thread, deletes every local reference it made and clears any exception
// of a failed look-up; a class or method that the host lacks makes the call a silent no-op,
// and the caller simply goes on. Calls out happen on the engine's thread. The table is plain
// constant data; nothing here owns anything.
#pragma once

#include <initializer_list>

#include "common/HostNames.hpp"
#include "platform/JavaBridge.hpp"

namespace lumesca {

struct HostMethod {
    const char* classPath;
    const char* name;
    const char* signature;
};

namespace host {
inline constexpr HostMethod requestReview{LUMESCA_MAIN_CLASS, "requestReview", "()V"};
inline constexpr HostMethod getInstance{LUMESCA_MAIN_CLASS, "getInstance", "()L" LUMESCA_MAIN_CLASS ";"};
inline constexpr HostMethod displayInterstitial{LUMESCA_MAIN_CLASS, "displayInterstitial", "()V"};
inline constexpr HostMethod saveImage{LUMESCA_BRIDGE_CLASS, "SaveImageAndroidJNI", "(Ljava/lang/String;)V"};
inline constexpr HostMethod openURL{LUMESCA_ACTIVITY_CLASS, "openURL", "(Ljava/lang/String;)V"};
inline constexpr HostMethod showAdColonyVideoAd{LUMESCA_VIDEO_AD_CLASS, "showAdColonyVideoAd", "()V"};
}  // namespace host

// Calls a void method. The host's answer is of no interest to anyone, so nothing comes back.
void callHost(const HostMethod& method, std::initializer_list<eng::JavaArg> args = {});
// Calls a method returning an object and drops the object.
void callHostForObject(const HostMethod& method);

}  // namespace lumesca
