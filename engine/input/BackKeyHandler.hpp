// BackKeyHandler: what the back-key dispatcher serves. Reference counted like any Ref, and
// kept alive by the dispatcher while the key is being delivered. Scene layers are back-key
// handlers.
#pragma once

#include "base/Ref.hpp"

namespace eng {

class BackKeyHandler : public virtual Ref {
public:
    // The back key; does nothing by default.
    virtual void backKeyPressed() {}

protected:
    BackKeyHandler() = default;
    ~BackKeyHandler() override = default;
};

}  // namespace eng
