/*
 * Turns a scene's enabled components into draw commands for one frame. Draw has Collect fill
 * entries_ and find the camera, then culls, sorts and lets each remaining entry append its
 * commands. The entries hold plain pointers into the scene and are refilled on every Draw, while
 * the learnt roles are kept between frames.
 */
#include "platform/render/WorldPass.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace engine {
namespace {

// Touching edges do not count: a rectangle spanning 0 to 10 misses one starting at 10.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

bool WorldPass::Draw(const Scene& scene, DrawList& out) {
    stats_ = {};
    // One walk over the components finds both the camera and the drawables.
    const Camera* camera = Collect(scene);
    if (!camera) {
        entries_.clear();
        return false;
    }
    const WorldView view = camera->View();
    out.FillRect({0, 0, kReferenceWidth, kReferenceHeight}, camera->background);
    Cull(view);
    // std::sort is not stable, so the index settles ties: orders 5, 2, 5 at indices 0, 1, 2 are
    // drawn as 1, 0, 2.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    for (const Entry& e : entries_) e.drawable->DrawWorld(view, out);
    stats_.drawn = entries_.size();
    return true;
}

const Camera* WorldPass::Collect(const Scene& scene) {
    entries_.clear();
    const Camera* camera = nullptr;
    for (Component* component : scene.FindObjectsOfType<Component>()) {
        if (!component->enabled) continue;
        switch (RoleOf(*component)) {
            case Role::Camera:
                // The first enabled camera wins; later ones are ignored.
                if (!camera) camera = static_cast<const Camera*>(component);
                break;
            case Role::Sprite: {
                const auto* sprite = static_cast<const SpriteRenderer*>(component);
                if (sprite->visible && (sprite->sprite || sprite->size))
                    entries_.push_back({sprite->sortingOrder, entries_.size(), sprite, sprite});
                break;
            }
            case Role::Drawable:
                if (const auto* drawable = dynamic_cast<const WorldDrawable*>(component))
                    entries_.push_back({drawable->SortingOrder(), entries_.size(), drawable, nullptr});
                break;
            case Role::Other:
                break;
        }
    }
    stats_.considered = entries_.size();
    return camera;
}

void WorldPass::Cull(const WorldView& view) {
    const Rect visible = view.VisibleWorld();
    // Entries without a sprite pointer always stay. Removal leaves gaps in the indices, which is
    // harmless as only their order matters.
    std::erase_if(entries_, [&](const Entry& e) { return e.sprite && !Overlaps(e.sprite->CullBounds(), visible); });
    stats_.culled = stats_.considered - entries_.size();
}

// Runs the casts once per dynamic type and remembers the answer. Sprites are tested before
// WorldDrawable because they are drawables too, and would otherwise lose their culling.
WorldPass::Role WorldPass::RoleOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    const auto found = roles_.find(type);
    if (found != roles_.end()) return found->second;
    Role role = Role::Other;
    if (dynamic_cast<const Camera*>(&component)) {
        role = Role::Camera;
    } else if (dynamic_cast<const SpriteRenderer*>(&component)) {
        role = Role::Sprite;
    } else if (dynamic_cast<const WorldDrawable*>(&component)) {
        role = Role::Drawable;
    }
    roles_.emplace(type, role);
    return role;
}

}  // namespace engine
