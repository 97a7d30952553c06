// BackKeyDispatcher: the back key goes to every registered handler (the layers of the
// running scene that turned back-key handling on), in registration order, whether or not
// their touches are on. Same rule as touches: every handler registered when the key came
// hears it (kept alive meanwhile), and changes asked for during the dispatch take effect
// after it. Between keys it holds no reference to the handlers: a layer unregisters when it
// leaves the running scene.
#pragma once

#include <utility>
#include <vector>

#include "input/BackKeyHandler.hpp"

namespace eng {

class BackKeyDispatcher {
public:
    static BackKeyDispatcher& instance();

    void addHandler(BackKeyHandler* handler);
    void removeHandler(BackKeyHandler* handler);
    bool hasHandler(const BackKeyHandler* handler) const;
    void dispatch();
    void clear();

private:
    std::vector<BackKeyHandler*> m_handlers;
    std::vector<std::pair<BackKeyHandler*, bool>> m_pending;  // (handler, add) asked for during dispatch
    bool m_dispatching = false;
};

}  // namespace eng
