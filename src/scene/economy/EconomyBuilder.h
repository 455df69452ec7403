#pragma once
// Puts the shop and the ads into the game scene: the shop controller and its offers on the shop
// screen's elements, the box displays' sounds and reset behaviours, the ad bookkeeping's numbers and
// reward box, the ad service's initialiser and the adapters on the controls that offer ads.

#include <string>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"
#include "scene/economy/EconomyContent.h"

namespace engine {
class GameObject;
class Scene;
struct Template;
}  // namespace engine

namespace game {
class ShopManager;
class AdManager;
class SaveManager;
class AnimalManager;
class UIManager;
class ShopItem;
}  // namespace game

namespace scene {

class UIArt;
class UIElementIndex;

/// Builds and wires the economy's part of the scene.
class EconomyBuilder {
public:
    /// The scene, the interface art, the content folder's numbers and where content errors go.
    EconomyBuilder(engine::Scene& scene, UIArt& art, EconomyContent economy, AdsContent ads,
                   std::vector<engine::ContentError>& errors);

    /// Makes the shop controller (with the other managers, before the screens).
    game::ShopManager& MakeShop();
    /// Wires everything once the screens exist; the reward box template must live as long as the scene.
    void Wire(const UIElementIndex& elements, const game::UIManager& ui, game::AnimalManager& roster,
              game::AdManager& ads, game::SaveManager& save, const engine::Template& rewardBox);
    /// Each wire the economy relies on, with whether it is set, for the scene's wiring check.
    std::vector<std::pair<const char*, bool>> Wires() const;

private:
    void WireShop(const UIElementIndex& elements, const game::UIManager& ui, game::AnimalManager& roster);
    void PlaceOffers(const UIElementIndex& elements, game::AnimalManager& roster);
    /// An animal offer's buy control, which shows the animal as owned once it is unlocked.
    void WireBuyControl(const UIElementIndex& elements, const OfferDef& offer, game::ShopItem& item);
    void AnimateBoxDisplays(const UIElementIndex& elements);
    void WireAds(const UIElementIndex& elements, game::AdManager& ads, const engine::Template& rewardBox);
    void PlaceAdapters(const UIElementIndex& elements, game::AdManager& ads);
    engine::GameObject* Element(const UIElementIndex& elements, const std::string& name);

    engine::Scene& scene_;
    UIArt& art_;
    EconomyContent economy_;
    AdsContent ads_;
    std::vector<engine::ContentError>& errors_;
    game::ShopManager* shop_ = nullptr;
    game::AdManager* adManager_ = nullptr;
    int offersPlaced_ = 0;
};

}  // namespace scene
