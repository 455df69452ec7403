#pragma once
// For scenes built by hand rather than from the layouts (the chunk checker's tries, the small test
// scenes): fills every interface field the real layouts would fill, the way the built scene's binder
// does, so the game's code finds every element it relies on. A field takes the scene's object of its
// name when there is one (with whatever it carries), else a bare element of the fitting kind (a hidden
// panel, a text, an image, a button, an animator with no states, a plain object). List fields are left
// as they were set.

#include <string>
#include <vector>

#include "scene/ui/UIFieldTargets.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

/// Wires every field of the set targets; new bare elements go under `root`. Returns the labels of the
/// fields that an existing object of their name could not fill (empty when all are wired).
std::vector<std::string> WireBareInterface(engine::Scene& scene, const UIFieldTargets& targets,
                                           engine::GameObject& root);

}  // namespace scene
