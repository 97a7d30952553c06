#include "common/SharePicture.hpp"

#include <string>

#include "base/Log.hpp"
#include "common/AssetNames.hpp"
#include "common/demoClass.hpp"
#include "render/RenderTarget.hpp"
#include "render/TextureCache.hpp"
#include "scene/Node.hpp"

namespace lumesca {

bool TakeSharePicture(const ShareShot& shot) {
    if (!shot.scene) return false;
    // The picture is a window-sized texture of its own: the cached pictures that nothing on
    // screen holds any more are let go first, so a phone short of memory has room for it.
    // Whatever the scene shows keeps its own texture.
    eng::TextureCache::instance().removeAll();
    eng::RenderTarget* target = eng::RenderTarget::create(shot.width, shot.height);
    if (shot.hide) shot.hide();
    target->begin();
    target->visit(*shot.scene);
    target->end();
    if (shot.show) shot.show();
    if (!target->saveToFile(assets::kSharePicture)) {
        const std::string who = shot.who ? std::string(shot.who) + ": " : std::string();
        eng::logf(shot.subsystem, "%sshare picture \"%s\" was not saved; nothing is shared", who.c_str(),
                  assets::kSharePicture);
        return false;
    }
    demoClass::Open_Share_Sheet();
    return true;
}

}  // namespace lumesca
