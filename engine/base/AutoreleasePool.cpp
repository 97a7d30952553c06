#include "base/AutoreleasePool.hpp"

#include <algorithm>

#include "base/Ref.hpp"

namespace eng {

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

void Ref::releaseAtFrameEnd() {
    if (m_refs == 1)
        autorelease();
    else
        release();
}

AutoreleasePool& AutoreleasePool::instance() {
    // Never destroyed, like every engine singleton (see base/Ref.hpp).
    static AutoreleasePool& pool = *new AutoreleasePool();
    return pool;
}

void AutoreleasePool::add(Ref* object) { m_objects.push_back(object); }

void AutoreleasePool::drain() {
    // A destructor may autorelease more objects; keep going until the pool is empty.
    while (!m_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(m_objects);
        for (Ref* r : batch) r->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace eng
