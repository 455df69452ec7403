#pragma once
// The small hand-wired scenes add the save store and the settings the way the chunk checker's tries do.

#include "scene/StoreAndSettings.h"

namespace game_test {

using scene::AddStoreAndSettings;
using scene::StoreAndSettings;

}  // namespace game_test
