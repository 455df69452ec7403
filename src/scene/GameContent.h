#pragma once
// Keeps the templates and art of the game scene alive for as long as the scene: the managers hold
// plain template pointers into it (chunks, the chaser), and the screens share its sprites.

#include <deque>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "scene/runner/RunnerDef.h"
#include "scene/ui/UIArt.h"
#include "scene/world/WorldTemplates.h"

namespace scene {

/// The scene's templates and generated interface art.
class GameContent : public engine::Component {
public:
    /// The chunk templates of the level streamer.
    WorldTemplates world;
    /// The runner of each roster entry.
    std::vector<RunnerDef> runnerDefs;
    /// One runner template per entry of runnerDefs (a deque, so the addresses stay put).
    std::deque<engine::Template> runners;
    /// The chaser cloned a few seconds into every run.
    engine::Template chaser;
    /// The reward box dropped three at a time after an interstitial ad.
    engine::Template rewardBox;
    /// One entry of the collection book.
    engine::Template bookEntry;
    /// One line of the credits list.
    engine::Template creditLine;
    /// One numbered button of the level picker.
    engine::Template levelPickerButton;
    /// Icons and boxes of the screens.
    UIArt art;
};

}  // namespace scene
