/*
 * Chooses which pickup object a slot shows and chooses again when the run's runner changes. Start,
 * and a change noticed in Update, lead to UpdateGOs, which hides the old pickups and then shows
 * goods for a normal slot, or a fixed or drawn object for a special one. A special starter gets
 * nothing shown there: its object comes from UpdateStarter, a separate call.
 */
#include "game/world/Collectibles.h"

#include "game/hub/ResourceLedger.h"
#include "game/hub/RunState.h"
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

}  // namespace

void Collectibles::Start() {
    // Only the placeholder's drawing is switched off; its object is not deactivated.
    spriteRenderer->visible = false;
    UpdateGOs();
}

void Collectibles::Update() { UpdatedPlayer(); }

void Collectibles::UpdatedPlayer() {
    if (!(Run().Runner() == activePlayer)) UpdateGOs();
}

void Collectibles::UpdateGOs() {
    // Recorded before dressing, so the next Update finds the runners equal; otherwise the slot
    // would be drawn again every frame.
    activePlayer = Run().Runner();
    DeactivateAllGOs();
    if (!special) {
        // The starter's goods are always normal, so no draw is spent on them.
        const bool gold = !starter && scene().random().Chance(Chances().goldenCollectibleChance);
        ActivateCollectible(gold ? "GOLD" : "NORMAL");
        return;
    }
    if (starter) return;

    engine::GameObject* shown = nullptr;
    // A best slot spends no random draw: a coin slot gives the diamond, a heart slot the golden
    // heart or, with full hearts, the diamond.
    if (best) {
        if (isCoin)
            shown = diamondGO.Get();
        else if (isHeart)
            shown = HeartsFull() ? diamondGO.Get() : goldenHeartGO.Get();
    } else if (isCoin) {
        shown = DrawCoinFamily();
    } else if (isHeart) {
        shown = DrawHeartFamily();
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
    if (!collectibleTemplate) return;  // a slot without goods to show
    const bool golden = gold == "GOLD";
    if (auto* goods = collectibleTemplate->GetComponent<CollectedItems>()) goods->golden = golden;
    // The runner is unset for the frame in which it is being replaced.
    const Player* runner = Run().Runner().Get();
    // Index 0 holds the normal sprite and 1 the golden one, so gold needs a list of at least two.
    // If the sprite or runner is missing, the goods still appear with the sprite they had.
    const size_t look = golden ? 1 : 0;
    auto* renderer = collectibleTemplate->GetComponent<engine::SpriteRenderer>();
    if (renderer && runner && runner->collectibleItems.size() > look && runner->collectibleItems[look])
        renderer->sprite = runner->collectibleItems[look];
    collectibleTemplate->SetActive(true);
}

void Collectibles::UpdateStarter() {
    engine::GameObject* shown = nullptr;
    // The coin flag wins if both are set; with neither, nothing is shown.
    if (isCoin)
        shown = DrawCoinFamily();
    else if (isHeart)
        shown = DrawHeartFamily();
    if (shown) shown->SetActive(true);
}

void Collectibles::ActivateGO(engine::Ref<engine::GameObject> GO) {
    if (GO) GO->SetActive(true);
}

RunState& Collectibles::Run() {
    // Looked up again only while the reference is unset; the scene must hold a RunState by then.
    if (!run_) run_.Reset(scene().Single<RunState>());
    return *run_;
}

const CollectibleManager& Collectibles::Chances() { return *scene().Single<CollectibleManager>(); }

bool Collectibles::HeartsFull() {
    const ResourceLedger& ledger = *scene().Single<ResourceLedger>();
    return ledger.Hearts() >= ledger.MaxHearts();
}

engine::GameObject* Collectibles::DrawHeartFamily() {
    const CollectibleManager& settings = Chances();
    // Hearts are compared before the draw: with full hearts the slot pays coins or a diamond instead.
    if (HeartsFull()) return scene().random().Chance(settings.diamondChance) ? diamondGO.Get() : coinGO.Get();
    return scene().random().Chance(settings.goldenHeartChance) ? goldenHeartGO.Get() : heartGO.Get();
}

engine::GameObject* Collectibles::DrawCoinFamily() {
    return scene().random().Chance(Chances().diamondChance) ? diamondGO.Get() : coinGO.Get();
}

}  // namespace game
