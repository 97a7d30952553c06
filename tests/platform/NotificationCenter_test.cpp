/*
 * Checks how a post reaches observers: by name, in the order they were added, with the posted
 * object passed along. The centre is a single shared instance, so the fixture clears it after each
 * test, before leftover callbacks could touch locals that are gone. The harder cases change the
 * observer list or release the posted object while a post is still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Ref.hpp"
#include "platform/NotificationCenter.hpp"

namespace eng {
namespace {

struct Token : Ref {
    explicit Token(bool* freed) : m_freed(freed) {}
    ~Token() override { *m_freed = true; }
    bool* m_freed;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override { centre().clear(); }
    static NotificationCenter& centre() { return NotificationCenter::instance(); }
    std::vector<std::string> m_calls;
    int m_a = 0, m_b = 0, m_c = 0;  // owners: only their addresses matter
};

TEST_F(NotificationCenterTest, PostReachesObserversOfThatNameInOrderWithTheObject) {
    bool freed = false;
    // The token starts with one reference, held by the test, so the single release at the end must
    // free it.
    auto* token = new Token(&freed);
    Ref* seen = nullptr;
    centre().addObserver(&m_a, "event_come_to_foreground", [&](Ref* o) {
        m_calls.push_back("a");
        seen = o;
    });
    centre().addObserver(&m_b, "event_come_to_foreground", [&](Ref*) { m_calls.push_back("b"); });
    centre().addObserver(&m_c, "other", [&](Ref*) { m_calls.push_back("c"); });
    centre().post("event_come_to_foreground", token);
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(seen, token);
    token->release();
    EXPECT_TRUE(freed);
}

TEST_F(NotificationCenterTest, RemovalDuringPostSkipsTheRemovedAndAdditionsWaitForTheNextPost) {
    centre().addObserver(&m_a, "n", [&](Ref*) {
        m_calls.push_back("a");
        centre().removeObserver(&m_a, "n");  // itself
        centre().removeAllObservers(&m_b);   // one not yet reached
        // By now this callback has removed itself, yet it still uses its captures, so the centre
        // must keep the callable alive until it returns.
        centre().addObserver(&m_c, "n", [&](Ref*) { m_calls.push_back("c"); });
    });
    centre().addObserver(&m_b, "n", [&](Ref*) { m_calls.push_back("b"); });
    centre().post("n");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a"}));
    m_calls.clear();
    centre().post("n");
    EXPECT_EQ(m_calls, (std::vector<std::string>{"c"}));
    EXPECT_EQ(centre().observerCount("n"), 1u);
}

TEST_F(NotificationCenterTest, PostedObjectSurvivesAnObserverThatReleasesIt) {
    bool freed = false;
    auto* token = new Token(&freed);
    bool aliveForSecond = false;
    centre().addObserver(&m_a, "n", [&](Ref* o) { o->release(); });  // drops the caller's reference
    centre().addObserver(&m_b, "n", [&](Ref*) { aliveForSecond = !freed; });
    // The first observer drops the only outside reference, so the token reaches the second one
    // only if the post holds its own.
    centre().post("n", token);
    EXPECT_TRUE(aliveForSecond);
    EXPECT_TRUE(freed);  // gone once the post let go
}

TEST_F(NotificationCenterTest, HookSeesEveryPostEvenWithoutObservers) {
    std::vector<std::string> posts;
    centre().setPostHook([&](const std::string& name, Ref*) { posts.push_back(name); });
    centre().post("first");
    centre().addObserver(&m_a, "second", [&](Ref*) { centre().post("nested"); });
    centre().post("second");
    // The hook runs before the observers of the same post: "second" is noted before its observer
    // gets to post "nested".
    EXPECT_EQ(posts, (std::vector<std::string>{"first", "second", "nested"}));
}

}  // namespace
}  // namespace eng
