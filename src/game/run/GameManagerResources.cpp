// The resource ledger of GameManager: coins, diamonds and hearts, their caps and their display.

#include <string>

#include "game/hub/MissionEvents.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/UIManager.h"
#include "game/run/GameManager.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// Five digits is all the counters have room for.
constexpr int kCurrencyCap = 99999;

void SetText(const engine::Ref<engine::UIText>& field, int value) { field->SetText(std::to_string(value)); }

}  // namespace

void GameManager::Change(ResourceOp op, Resource resource, int amount) {
    if (op == ResourceOp::Add) {
        Restore(resource, Amount(resource) + amount);
    } else {
        Restore(resource, Amount(resource) - amount);
        if (resource == Resource::Heart) HeartLost();
    }
    UpdateResources();
}

void GameManager::HeartLost() {
    AudioManager::PlayEffect(scene(), SoundId::Death);
    if (MissionEvents* missions = scene().Single<MissionEvents>()) missions->HeartLost();
    // The icon of the heart just lost breaks (the first heart is index 0) and the view shakes; the
    // shake is the camera's own operation, and a scene without one simply does not shake.
    ui->BreakHeart(Hearts());
    scene().operations().Call("CameraFollow._Shake");
}

void GameManager::UpdateResources() {
    CheckMaxResource();
    SetText(ui->coinNumber, Coins());
    SetText(ui->shopCoinNumber, Coins());
    SetText(ui->diamondNumber, Diamonds());
    SetText(ui->shopDiamondNumber, Diamonds());
    UpdateHearts();
}

void GameManager::UpdateHearts() {
    const int hearts = Hearts();
    SetText(ui->heartNumber, hearts);
    // The icons cover three hearts; other counts (an extra life, god mode) leave them as they are.
    if (hearts < 0 || hearts > 3) return;
    const engine::Ref<engine::Panel> icons[] = {ui->canvasHeart1, ui->canvasHeart2, ui->canvasHeart3};
    for (int i = 0; i < 3; ++i) {
        if (i < hearts)
            ui->_ShowCanvas(icons[i]);
        else
            ui->_HideCanvas(icons[i]);
    }
}

void GameManager::CheckMaxResource() {
    for (const Resource currency : {Resource::Coin, Resource::Diamond})
        if (Amount(currency) > kCurrencyCap) Restore(currency, kCurrencyCap);
}

}  // namespace game
