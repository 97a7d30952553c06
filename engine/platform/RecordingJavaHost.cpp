/*
 * Answers bridge calls from two sets of names declared missing and logs each call, found or not.
 * The log and both sets are process-wide and share one mutex, so no other thread can come between
 * a verdict and its log entry. Declaring a name missing affects later calls only; entries already
 * logged keep their verdict.
 */
#include "platform/RecordingJavaHost.hpp"

#include <mutex>
#include <set>
#include <utility>

namespace eng {
namespace {
std::mutex g_mutex;
std::vector<JavaCallRecord> g_calls;
std::set<std::string, std::less<>> g_missingClasses;
std::set<std::string, std::less<>> g_missingMethods;
}  // namespace

bool RecordingJavaHost::record(JavaCallRecord call) {
    std::lock_guard lock(g_mutex);
    // Same "a/b/C.method" form that setMethodMissing() expects, as the match is by exact text.
    const std::string qualified = call.classPath + "." + call.method;
    call.found = !g_missingClasses.contains(call.classPath) && !g_missingMethods.contains(qualified);
    const bool found = call.found;
    g_calls.push_back(std::move(call));
    return found;
}

std::vector<JavaCallRecord> RecordingJavaHost::calls() {
    std::lock_guard lock(g_mutex);
    return g_calls;
}

std::vector<JavaCallRecord> RecordingJavaHost::takeCalls() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_calls, {});
}

void RecordingJavaHost::clearCalls() {
    std::lock_guard lock(g_mutex);
    g_calls.clear();
}

void RecordingJavaHost::setClassMissing(std::string_view classPath) {
    std::lock_guard lock(g_mutex);
    g_missingClasses.emplace(classPath);
}

void RecordingJavaHost::setMethodMissing(std::string_view qualifiedMethod) {
    std::lock_guard lock(g_mutex);
    g_missingMethods.emplace(qualifiedMethod);
}

void RecordingJavaHost::clearMissing() {
    std::lock_guard lock(g_mutex);
    g_missingClasses.clear();
    g_missingMethods.clear();
}

}  // namespace eng
