#pragma once
// A test scene wired by hand wires its managers through the scene builder's own wiring and fails on
// any wire that check finds unset, so the game's code meets the same wiring as in the built scene.

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "scene/SceneWiring.h"

namespace game_test {

inline void WireAndCheck(engine::Scene& scene, const scene::SceneManagers& managers) {
    scene::WireManagers(managers);
    for (const engine::ContentError& error : scene::WiringErrors(managers, scene.services()))
        ADD_FAILURE() << error.ToString();
    if (!managers.hub) return;
    // The objects the hub runs a run with (the chaser template among them), as the builder requires.
    scene::WiringCheck hubObjects("hand-wired scene");
    scene::CheckHubObjects(hubObjects, *managers.hub);
    for (const engine::ContentError& error : hubObjects.Errors()) ADD_FAILURE() << error.ToString();
}

}  // namespace game_test
