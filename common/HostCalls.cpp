#include "common/HostCalls.hpp"

namespace lumesca {

void callHost(const HostMethod& method, std::initializer_list<eng::JavaArg> args) {
    // A missing class or method is the host's choice, not a failure of ours: no log, no error.
    static_cast<void>(eng::JavaBridge::callStaticVoid(method.classPath, method.name, method.signature, args));
}

void callHostForObject(const HostMethod& method) {
    static_cast<void>(eng::JavaBridge::callStaticObject(method.classPath, method.name, method.signature));
}

}  // namespace lumesca
