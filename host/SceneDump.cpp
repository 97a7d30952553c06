#include "host/SceneDump.hpp"

#include <optional>

#include "director/Director.hpp"
#include "director/Transition.hpp"
#include "host/Json.hpp"
#include "particle/ParticleSystem.hpp"
#include "render/Sprite.hpp"
#include "render/Texture.hpp"
#include "scene/Node.hpp"
#include "scene/Scene.hpp"
#include "ui/MenuItem.hpp"
#include "ui/MenuItemImage.hpp"

namespace lumesca::standin {

namespace {

// Accepts null and nodes that are not sprites: the cast then yields null and the result is an
// empty string, so callers need no check of their own.
std::string spritePicture(const eng::Node* node) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    const eng::Texture* texture = sprite ? sprite->texture() : nullptr;
    return texture ? texture->fileName() : std::string();
}

// The picture a node shows by name: a sprite's current texture, a menu item's normal
// picture. Empty for a picture node that shows none; nullopt for other nodes.
std::optional<std::string> pictureOf(const eng::Node& node) {
    if (dynamic_cast<const eng::Sprite*>(&node)) return spritePicture(&node);
    // The item's own picture name wins; only when it is empty is the name read from the texture of
    // its normal image.
    if (const auto* item = dynamic_cast<const eng::MenuItemImage*>(&node))
        return item->normalPicture().empty() ? spritePicture(item->normalImage()) : item->normalPicture();
    return std::nullopt;
}

// The dump names engine types by family: every menu item is a "MenuItem".
const char* kindOf(const eng::Node& node) {
    if (dynamic_cast<const eng::MenuItem*>(&node)) return "MenuItem";
    return node.kind();
}

}  // namespace

std::string dumpNode(const eng::Node& node) {
    JsonObject out;
    out.str("kind", kindOf(node));
    // An empty class name leaves the key out, while className() itself must not be null because it
    // is dereferenced here.
    if (*node.className()) out.str("class", node.className());
    if (const auto picture = pictureOf(node)) out.str("picture", *picture);
    if (const auto* particles = dynamic_cast<const eng::ParticleSystem*>(&node)) {
        out.str("plist", particles->plistFile());
        // A system drawn with a picture of the game's choosing names it, as a sprite does.
        if (const eng::Texture* texture = particles->texture()) out.str("picture", texture->fileName());
    }

    const eng::Vec2 p = node.position();
    const eng::Vec2 a = node.anchorPoint();
    const eng::Size s = node.contentSize();
    // The anchor is a fraction of the size, so it is scaled to a local point first: anchor (0.5,
    // 0.5) on a 100 x 40 node gives (50, 20), which the transform then carries through all the
    // parents. A node of zero size reports its origin.
    const eng::Vec2 world = node.nodeToWorldTransform().apply({a.x * s.width, a.y * s.height});
    out.num("x", p.x).num("y", p.y).num("wx", world.x).num("wy", world.y);
    out.num("sx", node.scaleX()).num("sy", node.scaleY()).num("rot", node.rotation());
    out.num("ax", a.x).num("ay", a.y).num("w", s.width).num("h", s.height);
    out.num("z", node.zOrder()).num("tag", node.tag()).flag("visible", node.isVisible());
    out.num("opacity", static_cast<int>(node.opacity()));
    const eng::Color3 c = node.color();
    out.raw("color", JsonArray()
                         .add(std::to_string(static_cast<int>(c.r)))
                         .add(std::to_string(static_cast<int>(c.g)))
                         .add(std::to_string(static_cast<int>(c.b)))
                         .text());
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) out.flag("flipX", sprite->isFlipX());
    out.num("actions", node.numberOfRunningActions());

    JsonArray children;
    // Children keep the order of the node's own list. Recursion goes as deep as the tree, and a
    // leaf still writes an empty array.
    for (const eng::Node* child : node.children()) children.add(dumpNode(*child));
    out.raw("children", children.text());
    return out.text();
}

std::string sceneClass(const eng::Scene* scene) {
    // A transition without a target scene therefore shows an empty "to" and does not dereference
    // null.
    if (!scene) return {};
    return *scene->className() ? scene->className() : scene->kind();
}

std::string dumpScreen(std::uint64_t frame) {
    const eng::Director& director = eng::Director::instance();
    JsonObject out;
    out.num("frame", frame);
    if (const eng::Transition* t = director.transition()) {
        out.raw("transition", JsonObject()
                                  .str("kind", t->kindName())
                                  .num("duration", t->duration())
                                  .str("to", sceneClass(t->scene()))
                                  .text());
    } else {
        out.null("transition");
    }
    if (const eng::Scene* scene = director.runningScene())
        out.raw("scene", dumpNode(*scene));
    else
        out.null("scene");
    return out.text();
}

}  // namespace lumesca::standin
