#pragma once
// The shop controller: opens farm boxes (coins) and ranch boxes (diamonds), draws what they hold from
// the animals still locked, shows the box result panel and the shop's message panel. The offers on
// the shop screen are ShopItems; the ranch-box ad opens its free box through OpenBox as well.

#include <functional>
#include <string>

#include "game/economy/BoxOdds.h"
#include "game/hub/ResourceLedger.h"
#include "platform/core/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class UIManager;
class AnimalManager;
class AnimalPicture;

/// Opens boxes and shows the shop's messages and box results.
class ShopManager : public engine::Component {
public:
    /// The screens, taken from the hub.
    engine::Ref<UIManager> ui;
    /// The roster, taken from the hub.
    engine::Ref<AnimalManager> animal_M;
    /// The coin icon.
    engine::SpritePtr coinSprite;
    /// The diamond icon.
    engine::SpritePtr diamondSprite;
    /// Reference amount of a farm box's coin prize: it pays this less 200 to this less 101 (scene value).
    int boxACoinReward = 500;
    /// The farm box's chances of an animal, nothing, diamonds and coins (scene value).
    BoxOdds farmBoxOdds;
    /// The farm box's title entries: for an animal prize ("You got a new animal!") and for coins or
    /// diamonds ("Your prize"); 0 leaves the title as it is. Set by the scene.
    long long animalTitleEntry = 0;
    long long currencyTitleEntry = 0;

    /// The last message code shown, for the dump ("" before any).
    std::string lastPrompt;
    /// The last box result code shown ("BOXA SUCCESS", ...; "" before any).
    std::string lastBoxResult;
    /// The prize of the last box result (an animal's name or an amount).
    std::string lastBoxPrize;

    /// The scene's ShopManager, or nullptr.
    static ShopManager* MyInstance(engine::Scene& scene);
    /// Registers "ShopManager.OpenBox" (argument "BOXA" or "BOXB"), "ShopManager.ShopPrompt" and
    /// "ShopManager._CloseBoxResult".
    static void RegisterOperations(engine::Scene& scene);

    /// Finds the hub and takes the screens and roster from it.
    void Start() override;
    /// Opens a box named "BOXA" (farm) or "BOXB" (ranch); hideBox closes the shop panel for the result.
    void OpenBox(const std::string& boxNameCAPS, bool hideBox);
    /// Unlocks a random locked animal as the box's prize, or says every animal is unlocked.
    void GiveBox(const std::string& boxName, bool hideShop);
    /// Rebuilds the roster's pool of locked animals, in roster order.
    void ReloadAnimalList();
    /// Shows the message panel with the one message object of that code.
    void ShopPrompt(const std::string& promptCAPS);
    /// Shows the box result panel with the display and reward text of that code.
    void ShopPromptBox(const std::string& promptCAPS, const std::string& prize, bool hideShop);
    /// The result panel's collect control: both box displays close, and a box bought in the shop
    /// brings the shop back.
    void _CloseBoxResult();

private:
    /// The farm box's draw from 1 to 100 through its odds in turn: an animal, nothing, diamonds or coins
    /// (1-25, 26-30, 31-90 and 91-100 with the shipped odds).
    void OpenFarmBox(bool hideBox);
    /// A currency prize of the farm box: the amount added, the icon shown, the result panel.
    void PayFarmBox(Resource resource, int amount, bool hideBox);
    /// Points one box's localised name at the animal's entry and shows its picture.
    void ShowAnimalPrize(const std::string& boxName, const AnimalPicture& prize);
    /// Points the farm box's title at one entry and shows it.
    void ShowFarmTitle(long long entry);

    // The last result closed the shop panel, so collecting it opens the shop again.
    bool shopHiddenForResult_ = false;
};

}  // namespace game
