// The stand-in for the host's Java side when no virtual machine is present: every call that
// the Java bridge would make is recorded here, in order, with its arguments written as
// strings. A class path ("a/b/C") or a method ("a/b/C.method") can be declared missing; a
// call to it is recorded with found = false and does nothing, the way a real look-up fails.
// Everything here is safe on any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct JavaCallRecord {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<std::string> args;
    bool found = true;
    bool returnsObject = false;
    bool operator==(const JavaCallRecord&) const = default;
};

class RecordingJavaHost {
public:
    // Records a call and tells whether the host "has" the class and method.
    static bool record(JavaCallRecord call);

    static std::vector<JavaCallRecord> calls();
    // Returns the calls so far and forgets them, in one step.
    static std::vector<JavaCallRecord> takeCalls();
    static void clearCalls();

    static void setClassMissing(std::string_view classPath);
    // `qualifiedMethod` is "a/b/C.method".
    static void setMethodMissing(std::string_view qualifiedMethod);
    // Every class and method is present again.
    static void clearMissing();
};

}  // namespace eng
