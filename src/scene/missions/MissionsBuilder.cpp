#include "scene/missions/MissionsBuilder.h"

#include <string>

#include "game/missions/MissionBoard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"
#include "scene/missions/MissionsContent.h"
#include "scene/ui/UILayoutLoader.h"

namespace scene {

namespace {

// Finds the elements of one screen's rows, naming each one that is missing or of the wrong kind.
class RowFinder {
public:
    RowFinder(const UIElementIndex& elements, std::string file, std::vector<engine::ContentError>& errors)
        : elements_(elements), file_(std::move(file)), errors_(errors) {}

    game::MissionBoard::Row Row(const std::string& name) {
        game::MissionBoard::Row row;
        row.row = Element(name);
        row.text = Part<engine::UIText>(name + "Text", "a text");
        row.count = Part<engine::UIText>(name + "Count", "a text");
        row.bar = Part<engine::UIImage>(name + "Bar", "an image");
        row.reward = Part<engine::UIText>(name + "Reward", "a text");
        row.rewardIcon = Part<engine::UIImage>(name + "RewardIcon", "an image");
        return row;
    }

    engine::GameObject* Element(const std::string& name) {
        engine::GameObject* element = elements_.Find(name);
        if (!element) Report("no element \"" + name + "\" for the missions");
        return element;
    }

    bool Complete() const { return complete_; }

private:
    template <class T>
    T* Part(const std::string& name, const char* kind) {
        engine::GameObject* element = Element(name);
        T* part = element ? element->GetComponent<T>() : nullptr;
        if (element && !part) Report("the missions' \"" + name + "\" must be " + kind);
        return part;
    }

    void Report(std::string message) {
        errors_.push_back({file_, 0, std::move(message)});
        complete_ = false;
    }

    const UIElementIndex& elements_;
    std::string file_;
    std::vector<engine::ContentError>& errors_;
    bool complete_ = true;
};

}  // namespace

bool BuildMissionBoard(engine::Scene& scene, const std::filesystem::path& contentDir, const UIElementIndex& elements,
                       UIArt& art, std::vector<engine::ContentError>& errors) {
    auto& board = scene.CreateObject("MissionBoard").AddComponent<game::MissionBoard>();
    board.missions = MissionsContent::Load(contentDir, errors).missions;
    board.coinIcon = art.Icon("coin");
    board.diamondIcon = art.Icon("diamond");
    RowFinder finder(elements, (contentDir / UILayoutLoader::kFolder).string(), errors);
    for (const char* screen : kMissionScreens) {
        std::array<game::MissionBoard::Row, game::MissionBoard::kActiveCount> rows;
        for (int i = 0; i < game::MissionBoard::kActiveCount; ++i)
            rows[static_cast<size_t>(i)] = finder.Row(std::string(screen) + "Mission" + std::to_string(i));
        board.screens.push_back(rows);
    }
    board.completeBadge = finder.Element("missionCompleteBadge");
    return finder.Complete();
}

}  // namespace scene
