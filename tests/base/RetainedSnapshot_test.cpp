#include "base/RetainedSnapshot.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "base/AutoreleasePool.hpp"
#include "base/Make.hpp"

namespace eng {
namespace {

class Watched final : public Ref {
    friend class eng::Making;

public:
    ~Watched() override { ++*m_deaths; }

private:
    explicit Watched(int* deaths) : m_deaths(deaths) {}
    int* m_deaths;
};

class RetainedSnapshotTest : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
    int deaths = 0;
};

TEST_F(RetainedSnapshotTest, AMemberDroppedDuringTheWalkLivesUntilTheFrameEnds) {
    Watched* a = make<Watched>(&deaths);
    Watched* b = make<Watched>(&deaths);
    a->retain();  // the "list" owns both
    b->retain();
    AutoreleasePool::instance().drain();
    std::vector<Watched*> list{a, b};
    {
        const RetainedSnapshot<Watched> walk(list);
        EXPECT_EQ(walk.size(), 2u);
        for (Watched* w : walk) {
            if (w == a) {  // the first call takes the other one out of the list and frees it
                list.pop_back();
                b->release();
            }
        }
        EXPECT_EQ(deaths, 0);
    }
    // The snapshot's reference to b was the last: it went to the pool, not to the floor.
    EXPECT_EQ(deaths, 0);
    EXPECT_TRUE(AutoreleasePool::instance().contains(b));
    // a is still in the list: its reference came back at once.
    EXPECT_EQ(a->refCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::instance().contains(a));
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    a->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(RetainedSnapshotTest, ReleaseAtFrameEndGivesTheLastReferenceToThePool) {
    Watched* w = make<Watched>(&deaths);
    AutoreleasePool::instance().drain();  // nobody retained it
    EXPECT_EQ(deaths, 1);

    w = make<Watched>(&deaths);
    w->retain();
    AutoreleasePool::instance().drain();
    w->retain();
    w->releaseAtFrameEnd();  // one of two: released at once
    EXPECT_EQ(w->refCount(), 1u);
    w->releaseAtFrameEnd();  // the last: the pool has it
    EXPECT_EQ(deaths, 1);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 2);
}

}  // namespace
}  // namespace eng
