#include "scene/daily/DailyBuilder.h"

#include "game/daily/DailyRun.h"
#include "game/daily/GhostRunner.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {

namespace {

// Just under the runner (drawn at 20), so the player's own runner stays in front of its ghost.
constexpr int kGhostSortingOrder = 19;

// Finds the daily run's elements, naming each one missing or of the wrong kind.
class DailyElements {
public:
    DailyElements(const UIElementIndex& elements, std::string file, std::vector<engine::ContentError>& errors)
        : elements_(elements), file_(std::move(file)), errors_(errors) {}

    template <class T>
    T* Find(const std::string& name, const char* kind) {
        engine::GameObject* element = elements_.Find(name);
        T* part = element ? element->GetComponent<T>() : nullptr;
        if (!element) Report("no element \"" + name + "\" for the daily run");
        if (element && !part) Report("the daily run's \"" + name + "\" must be " + kind);
        return part;
    }

    bool Complete() const { return complete_; }

private:
    void Report(std::string message) {
        errors_.push_back({file_, 0, std::move(message)});
        complete_ = false;
    }

    const UIElementIndex& elements_;
    std::string file_;
    std::vector<engine::ContentError>& errors_;
    bool complete_ = true;
};

game::GhostRunner& MakeGhost(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("DailyGhost");
    auto& ghost = object.AddComponent<game::GhostRunner>();
    ghost.look = object.AddComponent<engine::SpriteRenderer>(nullptr, kGhostSortingOrder);
    object.SetActive(false);
    return ghost;
}

}  // namespace

bool DailyBuilder::Build(engine::Scene& scene, const std::string& contentVersion, const UIElementIndex& elements,
                         const std::string& layoutFolder, std::vector<engine::ContentError>& errors) {
    auto& daily = scene.CreateObject("DailyRun").AddComponent<game::DailyRun>();
    daily.contentVersion = contentVersion;
    daily.ghost = MakeGhost(scene);
    DailyElements find(elements, layoutFolder, errors);
    daily.canvasDaily = find.Find<engine::Panel>("canvasDaily", "a panel");
    daily.dailyDateText = find.Find<engine::UIText>("dailyDateText", "a text");
    daily.dailyAnimalImage = find.Find<engine::UIImage>("dailyAnimalImage", "an image");
    daily.dailyAnimalText = find.Find<engine::UIText>("dailyAnimalText", "a text");
    daily.dailyBestText = find.Find<engine::UIText>("dailyBestText", "a text");
    daily.dailyStreakText = find.Find<engine::UIText>("dailyStreakText", "a text");
    daily.dailyNoticeText = find.Find<engine::UIText>("dailyNoticeText", "a text");
    daily.ghostGapText = find.Find<engine::UIText>("ghostGapText", "a text");
    for (int i = 0; i < kBoardRows; ++i)
        daily.boardRows.emplace_back(find.Find<engine::UIText>("dailyRow" + std::to_string(i), "a text"));
    return find.Complete();
}

}  // namespace scene
