// RetainedSnapshot: a copy of a list of objects, each retained for as long as the copy lives.
// Whoever walks a list whose members may be removed, or may remove themselves, by the calls
// it makes (a touch handler that replaces the scene, a child that takes itself out of the
// tree) walks a snapshot instead: every member taken survives the walk, and each reference
// goes with `releaseAtFrameEnd()`, so a member that nothing else holds any more dies at the
// end of the frame. What was removed meanwhile is still in the snapshot; the walker asks
// its own list whether a member still belongs before it calls it.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

template <class T>
class RetainedSnapshot {
public:
    RetainedSnapshot() = default;
    template <class Range>
    explicit RetainedSnapshot(const Range& items) {
        for (T* item : items) add(item);
    }
    ~RetainedSnapshot() {
        for (T* item : m_items) item->releaseAtFrameEnd();
    }
    RetainedSnapshot(const RetainedSnapshot&) = delete;
    RetainedSnapshot& operator=(const RetainedSnapshot&) = delete;

    void add(T* item) {
        item->retain();
        m_items.push_back(item);
    }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

private:
    std::vector<T*> m_items;
};

}  // namespace eng
