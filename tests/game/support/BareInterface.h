#pragma once
// The small hand-wired scenes fill their interface fields the way the chunk checker's tries do; a
// field an object of its name cannot fill fails the test.

#include <gtest/gtest.h>

#include "scene/ui/BareInterface.h"

namespace game_test {

inline void WireBareInterface(engine::Scene& scene, const scene::UIFieldTargets& targets, engine::GameObject& root) {
    for (const std::string& unfilled : scene::WireBareInterface(scene, targets, root)) ADD_FAILURE() << unfilled;
}

}  // namespace game_test
