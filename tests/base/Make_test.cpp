#include "base/Make.hpp"

#include <gtest/gtest.h>

#include "base/AutoreleasePool.hpp"

namespace eng {
namespace {

// Each kind of class `make` builds: constructed from the arguments or with a construction
// step, its constructors open to Making, to `make` itself, or to everyone.
class Counted : public Ref {
public:
    static inline int alive = 0;
    ~Counted() override { --alive; }

protected:
    Counted() { ++alive; }
};

class Hidden final : public Counted {
    friend class eng::Making;

public:
    int value = 0;

private:
    explicit Hidden(int v) : value(v) {}
};

class FriendOfMake final : public Counted {
    template <class T, class... Args>
    friend T* eng::make(Args&&... args);

public:
    int value = 0;

private:
    FriendOfMake() = default;
    bool init(int v) {
        value = v;
        return v >= 0;
    }
};

class WithInit final : public Counted {
    friend class eng::Making;

public:
    int value = 0;

private:
    WithInit() = default;
    bool init(int v) {
        value = v;
        return v >= 0;
    }
};

// What the engine itself builds with a bare `new` and hands to an owner at once.
class Plain final : public Counted {
public:
    Plain() = default;
};

class MakeTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The pool is drained first because it holds the last reference to what a test made; any
        // object still alive after that has leaked.
        AutoreleasePool::instance().drain();
        EXPECT_EQ(Counted::alive, 0);
    }
};

TEST_F(MakeTest, TheResultLivesUntilThePoolDrains) {
    Hidden* made = make<Hidden>(7);
    EXPECT_EQ(made->value, 7);
    EXPECT_EQ(made->refCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::instance().contains(made));
    AutoreleasePool::instance().drain();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(MakeTest, AConstructionStepRunsWhetherMakingOrMakeIsTheFriend) {
    EXPECT_EQ(make<WithInit>(3)->value, 3);
    EXPECT_EQ(make<FriendOfMake>(4)->value, 4);
}

TEST_F(MakeTest, AFailedConstructionStepFreesTheObjectAtOnce) {
    EXPECT_EQ(make<WithInit>(-1), nullptr);
    EXPECT_EQ(make<FriendOfMake>(-1), nullptr);
    // Checked without draining, so the objects must already have been destroyed, not merely queued
    // in the pool.
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

TEST_F(MakeTest, AnAdoptingOwnerTakesTheOneReferenceAndLetsItGoOnce) {
    {
        const RefPtr<Plain> owner = RefPtr<Plain>::adopt(new Plain());
        EXPECT_EQ(owner->refCount(), 1u);
        const RefPtr<Plain> second = owner;
        EXPECT_EQ(owner->refCount(), 2u);
        EXPECT_EQ(Counted::alive, 1);
    }
    // Nothing went to the pool: the last owner freed it.
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

}  // namespace
}  // namespace eng
