/*
 * Loads the distance bands while constructing, then puts the ladder and the flag into the scene
 * and connects the notice. Make must run before Wire and Wires, because both go through pointers
 * that are null until Make has created the components. Problems from loading and from the grade
 * check land in the same caller-owned error list, which has to outlive the builder.
 */
#include "scene/world/DifficultyBuilder.h"

#include <cmath>
#include <memory>

#include "game/world/BestDistanceFlag.h"
#include "game/world/DifficultyLadder.h"
#include "platform/core/Image.h"
#include "platform/core/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "scene/ui/UIElementIndex.h"
#include "scene/world/DrawOrder.h"
#include "scene/world/Layers.h"
#include "scene/world/MarkerArt.h"
#include "scene/world/WorldArt.h"

namespace scene {

namespace {

// The notice's element in the run screen's layout.
constexpr const char* kNoticeElement = "fasterNotice";
// The best-distance flag: a little taller than a checkpoint's, its pole's foot on the ground.
constexpr engine::Vec2 kFlagSize{0.30f, 0.56f};
constexpr engine::Vec2 kFlagFoot{0.12f, 0.0f};

engine::SpritePtr BestFlagSprite() {
    const int w = static_cast<int>(std::lround(kFlagSize.x * WorldArt::kPixelsPerUnit));
    const int h = static_cast<int>(std::lround(kFlagSize.y * WorldArt::kPixelsPerUnit));
    // The paint callback holds its pixel size by value, so it stays valid after this function has
    // returned.
    return std::make_shared<engine::Sprite>(
        "Best Distance Flag", kFlagSize,
        [w, h] {
            engine::Image img(w, h);
            PaintBestFlag(img);
            return img;
        },
        kFlagFoot);
}

}  // namespace

DifficultyBuilder::DifficultyBuilder(engine::Scene& scene, const std::filesystem::path& contentDir,
                                     std::vector<engine::ContentError>& errors)
    : scene_(scene), errors_(errors), content_(DifficultyContent::Load(contentDir, errors)) {}

void DifficultyBuilder::Make(const std::vector<int>& levelGrades) {
    // The list may already hold errors from elsewhere, so only growth during this check clears
    // drawable_. With no bands loaded the check adds nothing and drawable_ stays true.
    const size_t errorsBefore = errors_.size();
    content_.CheckDrawable(levelGrades, errors_);
    drawable_ = errors_.size() == errorsBefore;
    ladder_ = &scene_.CreateObject("DifficultyLadder").AddComponent<game::DifficultyLadder>();
    // A file that did not load leaves the game as it always was: one band.
    if (!content_.bands.empty()) ladder_->bands = content_.bands;
    ladder_->noticeSeconds = content_.noticeSeconds;

    flag_ = &scene_.CreateObject("BestDistance").AddComponent<game::BestDistanceFlag>();
    // The sprite sits on a child, so hiding it leaves the object carrying the BestDistanceFlag
    // component active.
    engine::GameObject& flag = scene_.CreateObject("Best Distance Flag", &flag_->gameObject());
    flag.layer = GameLayer(scene_, kDecorationLayer);
    flag.AddComponent<engine::SpriteRenderer>(BestFlagSprite(), kFlagOrder);
    flag.SetActive(false);
    flag_->flag = flag;
}

void DifficultyBuilder::Wire(const UIElementIndex& elements) {
    // A missing element is not reported here; it shows up only through the state Wires returns.
    if (engine::GameObject* notice = elements.Find(kNoticeElement)) ladder_->notice = *notice;
}

std::vector<std::pair<const char*, bool>> DifficultyBuilder::Wires() const {
    return {{"DifficultyLadder.notice", static_cast<bool>(ladder_->notice)},
            {"BestDistanceFlag.flag", static_cast<bool>(flag_->flag)}};
}

}  // namespace scene
