/*
 * Creates the root at once, then runs the recipe's parts one per BuildNext, each through the
 * scene's BuildPart. Losing the root ends the work early.
 */
#include "platform/scene/StagedClone.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace engine {

StagedClone::StagedClone(Scene& scene, const Template& recipe, Vec3 worldPosition, GameObject* parent)
    : scene_(&scene) {
    GameObject* root = nullptr;
    scene.BuildPart([&] {
        root = &scene.CreateObject(recipe.name, parent);
        root->SetPosition(worldPosition);
    });
    root_.Reset(root);
    // A whole-only recipe becomes a single part holding its own copy of build; with neither
    // function set, the clone is done immediately.
    if (recipe.parts)
        parts_ = recipe.parts(*root);
    else if (recipe.build)
        parts_.emplace_back([build = recipe.build, root] { build(*root); });
}

bool StagedClone::Done() const {
    const GameObject* root = root_.Get();
    return next_ >= parts_.size() || !root || root->IsDestroying();
}

void StagedClone::BuildNext() {
    if (Done()) return;
    scene_->BuildPart(parts_[next_++]);
}

void StagedClone::Finish() {
    while (!Done()) BuildNext();
}

}  // namespace engine
