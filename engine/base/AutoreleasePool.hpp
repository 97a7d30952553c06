// The pool of references given up "later": `Ref::autorelease()` puts one reference here and
// `drain()` releases them all. The director drains it at the end of every step; tests and the
// host may drain it themselves. Engine-thread only.
#pragma once

#include <vector>

namespace eng {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every pooled reference, including ones added while draining.
    void drain();
    std::size_t size() const { return m_objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
};

}  // namespace eng
