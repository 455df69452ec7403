#pragma once
// For the small hand-wired scenes: fills every interface field the real layouts would fill, the way
// the built scene's binder does, so the game's code finds every element it relies on. A field takes
// the scene's object of its name when there is one (the fixture's own, with whatever it carries),
// else a bare element of the fitting kind (a hidden panel, a text, an image, a button, an animator
// with no states, a plain object). List fields are left as the fixture set them.

#include "scene/ui/UIFieldTargets.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game_test {

/// Wires every field of the set targets; new bare elements go under `root`. A field that an existing
/// object of its name cannot fill fails the test.
void WireBareInterface(engine::Scene& scene, const scene::UIFieldTargets& targets, engine::GameObject& root);

}  // namespace game_test
