#pragma once
// Turns the scene's world into draw commands: the main camera's background, then every visible
// drawable in sorting order (ties keep creation order), sprites outside the view left out.

#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/WorldDrawable.h"

namespace engine {

class Camera;
class Component;
class Scene;
class SpriteRenderer;

/// Builds the world part of a frame; keep one instance so its buffers are reused frame to frame.
class WorldPass {
public:
    /// What the last Draw did, for tests and overlays.
    struct Stats {
        /// Drawables found on active objects.
        std::size_t considered = 0;
        /// Sprites left out because they lie outside the view.
        std::size_t culled = 0;
        /// Drawables asked to draw.
        std::size_t drawn = 0;
    };

    /// Appends the frame's world commands; false (and nothing appended) when there is no camera.
    bool Draw(const Scene& scene, DrawList& out);
    /// Counts from the last Draw.
    const Stats& LastStats() const { return stats_; }

private:
    struct Entry {
        int order;
        std::size_t index;
        const WorldDrawable* drawable;
        // Set for sprites, which the pass culls; other drawables (tile maps) cull themselves.
        const SpriteRenderer* sprite;
    };
    // What a component's dynamic type is to the pass; learnt once per type.
    enum class Role { Camera, Sprite, Drawable, Other };
    const Camera* Collect(const Scene& scene);
    void Cull(const WorldView& view);
    Role RoleOf(const Component& component);

    std::vector<Entry> entries_;
    // Keyed by the type's type_info; a cast per component per frame was most of the pass's time.
    std::unordered_map<const std::type_info*, Role> roles_;
    Stats stats_;
};

}  // namespace engine
