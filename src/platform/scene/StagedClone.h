#pragma once
// A clone of a template built a part at a time. The root stands at once; each BuildNext adds the
// next part of the recipe, whose components wake as the part is done. A streamed level chunk is
// built this way over a few dozen frames while it is still out of sight, so no single frame pays
// for a whole chunk. Built to the end, the tree is the one Instantiate builds.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace engine {

class GameObject;
class Scene;
struct Template;

/// A clone under construction.
class StagedClone {
public:
    /// Stands the clone's root at a world position under an optional parent; no part is built yet.
    StagedClone(Scene& scene, const Template& recipe, Vec3 worldPosition, GameObject* parent = nullptr);

    /// The clone's root, or nullptr once it was destroyed.
    GameObject* Root() const { return root_.Get(); }
    /// True when every part is built, or the root was destroyed (nothing is left to build then).
    bool Done() const;
    /// Builds the next part; nothing when done.
    void BuildNext();
    /// Builds every part left.
    void Finish();
    /// Parts not built yet.
    size_t PartsLeft() const { return Done() ? 0 : parts_.size() - next_; }

private:
    Scene* scene_;
    Ref<GameObject> root_;
    std::vector<std::function<void()>> parts_;
    size_t next_ = 0;
};

}  // namespace engine
