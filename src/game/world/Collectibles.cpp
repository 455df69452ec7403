#include "game/world/Collectibles.h"

#include "game/run/GameManager.h"
#include "game/runner/Player.h"
#include "game/world/CollectedItems.h"
#include "game/world/CollectibleManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {
namespace {

void Deactivate(const engine::Ref<engine::GameObject>& pickup) {
    if (pickup) pickup->SetActive(false);
}

bool HeartsFull(const GameManager& hub) { return hub.totalHearts >= hub.maxHearts; }

}  // namespace

void Collectibles::Start() {
    if (!spriteRenderer) spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    if (spriteRenderer) spriteRenderer->visible = false;
    gameManager = GameManager::MyInstance(scene());
    UpdateGOs();
}

void Collectibles::Update() { UpdatedPlayer(); }

void Collectibles::UpdatedPlayer() {
    GameManager* hub = Hub();
    if (hub && !(hub->player == activePlayer)) UpdateGOs();
}

void Collectibles::UpdateGOs() {
    GameManager* hub = Hub();
    if (!hub) return;
    activePlayer = hub->player;
    DeactivateAllGOs();
    CollectibleManager* settings = hub->coll_M.Get();
    if (!special) {
        // The starter's goods are always normal, so no draw is spent on them.
        const bool gold = !starter && settings && scene().random().Chance(settings->goldenCollectibleChance);
        ActivateCollectible(gold ? "GOLD" : "NORMAL");
        return;
    }
    if (starter) return;

    engine::GameObject* shown = nullptr;
    if (best) {
        if (isCoin)
            shown = diamondGO.Get();
        else if (isHeart)
            shown = HeartsFull(*hub) ? diamondGO.Get() : goldenHeartGO.Get();
    } else if (isCoin) {
        shown = DrawCoinFamily(*hub);
    } else if (isHeart) {
        shown = DrawHeartFamily(*hub);
    }
    if (shown) shown->SetActive(true);
}

void Collectibles::DeactivateAllGOs() {
    Deactivate(collectibleTemplate);
    // The starter's coin and diamond are drawn by UpdateStarter and outlive a re-dressing.
    if (!starter) {
        Deactivate(coinGO);
        Deactivate(diamondGO);
    }
    Deactivate(heartGO);
    Deactivate(goldenHeartGO);
}

void Collectibles::ActivateCollectible(const std::string& gold) {
    if (!collectibleTemplate) return;
    const bool golden = gold == "GOLD";
    if (auto* goods = collectibleTemplate->GetComponent<CollectedItems>()) goods->golden = golden;
    GameManager* hub = Hub();
    const Player* runner = hub ? hub->player.Get() : nullptr;
    const size_t look = golden ? 1 : 0;
    auto* renderer = collectibleTemplate->GetComponent<engine::SpriteRenderer>();
    if (renderer && runner && runner->collectibleItems.size() > look && runner->collectibleItems[look])
        renderer->sprite = runner->collectibleItems[look];
    collectibleTemplate->SetActive(true);
}

void Collectibles::UpdateStarter() {
    GameManager* hub = Hub();
    if (!hub) return;
    engine::GameObject* shown = nullptr;
    if (isCoin)
        shown = DrawCoinFamily(*hub);
    else if (isHeart)
        shown = DrawHeartFamily(*hub);
    if (shown) shown->SetActive(true);
}

void Collectibles::ActivateGO(engine::Ref<engine::GameObject> GO) {
    if (GO) GO->SetActive(true);
}

GameManager* Collectibles::Hub() {
    if (!gameManager) gameManager = GameManager::MyInstance(scene());
    return gameManager.Get();
}

engine::GameObject* Collectibles::DrawHeartFamily(GameManager& hub) {
    CollectibleManager* settings = hub.coll_M.Get();
    if (!settings) return nullptr;
    // Hearts are compared before the draw: with full hearts the slot pays coins or a diamond instead.
    if (HeartsFull(hub)) return scene().random().Chance(settings->diamondChance) ? diamondGO.Get() : coinGO.Get();
    return scene().random().Chance(settings->goldenHeartChance) ? goldenHeartGO.Get() : heartGO.Get();
}

engine::GameObject* Collectibles::DrawCoinFamily(GameManager& hub) {
    CollectibleManager* settings = hub.coll_M.Get();
    if (!settings) return nullptr;
    return scene().random().Chance(settings->diamondChance) ? diamondGO.Get() : coinGO.Get();
}

}  // namespace game
