// CountedNode: a node that counts its own destruction into the caller's counter, so lifetime
// rules can be checked from outside: a leak leaves the count short, an early free raises it
// too soon.
#pragma once

#include "base/Make.hpp"
#include "scene/Node.hpp"

namespace eng::testing {

class CountedNode : public Node {
    friend class eng::Making;

public:
    static CountedNode* create(int* deaths) { return make<CountedNode>(deaths); }
    ~CountedNode() override { ++*m_deaths; }

private:
    explicit CountedNode(int* deaths) : m_deaths(deaths) {}
    int* m_deaths;
};

}  // namespace eng::testing
