// Reference counting for everything that lives in the scene graph or is shared by name.
// An object starts with one reference, owned by whoever called `new`; `create()` functions
// hand that reference to the autorelease pool, which gives it up at the end of the frame,
// so an object that nobody retained by then (a scene built but never run) is freed.
// Retaining means owning: a parent retains its children, a running action retains itself
// while it runs. Plain pointers (`parent()`, the game's member pointers) never own.
//
// The engine's singletons (director, managers, dispatchers, caches, the store) are made once
// and never destroyed. At exit nothing tears the tree down, so no destructor of a scene can
// reach a manager that is already gone, and a host thread still stepping a frame while the
// exit handlers run finds everything where it was.
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>

namespace eng {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() {
        assert(m_refs > 0 && "retain of a freed object");
        ++m_refs;
    }
    void release() {
        assert(m_refs > 0 && "release of a freed object");
        if (--m_refs == 0) delete this;
    }
    // Hands one reference to the autorelease pool; returns this.
    Ref* autorelease();
    // Gives one reference up, like release(), except that the last one goes to the
    // autorelease pool. What is kept alive for an event (a callback that may remove its own
    // node) then dies at the end of the frame rather than under whoever is still unwinding.
    void releaseAtFrameEnd();
    std::uint32_t refCount() const { return m_refs; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    std::uint32_t m_refs = 1;
};

// An owning handle: retains what it holds, releases it when it lets go.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : m_p(p) {  // NOLINT: implicit on purpose, like a raw pointer
        if (m_p) m_p->retain();
    }
    // Takes over the one reference that the caller holds already (what a bare `new` gives),
    // without retaining it again.
    static RefPtr adopt(T* p) {
        RefPtr owner;
        owner.m_p = p;
        return owner;
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_p) {}
    RefPtr(RefPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(RefPtr o) noexcept {
        std::swap(m_p, o.m_p);
        return *this;
    }
    void reset() {
        if (m_p) std::exchange(m_p, nullptr)->release();
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const RefPtr& o) const { return m_p == o.m_p; }
    bool operator==(const T* o) const { return m_p == o; }

private:
    T* m_p = nullptr;
};

}  // namespace eng
