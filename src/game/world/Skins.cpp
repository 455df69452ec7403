/*
 * Draws a character's look by switching on one of several existing objects. Start hides the
 * placeholder sprite and makes the first draw. RandomSkin resets before it draws, then points at
 * the theme's list without copying it and lets GetSkin activate one entry.
 */
#include "game/world/Skins.h"

#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {

void Skins::Start() {
    spriteRenderer->visible = false;
    RandomSkin();
}

void Skins::RandomSkin() {
    ResetSkin();
    const std::vector<engine::Ref<engine::GameObject>>* list = nullptr;
    switch (theme) {
        case ThemeTall::Farmer:
            list = &skins;
            break;
        case ThemeTall::Hazmat:
            list = &hazmatSkins;
            break;
        case ThemeTall::MedievalRed:
            list = &medievalRedSkins;
            break;
        case ThemeTall::MedievalBlue:
            list = &medievalBlueSkins;
            break;
        case ThemeTall::Western:
            list = &westernSkins;
            break;
        case ThemeTall::Agent:
            list = &agentSkins;
            break;
        case ThemeTall::Miner:
            list = &minerSkins;
            break;
    }
    // A theme value outside the table shows no look.
    if (list) GetSkin(*list);
}

void Skins::ResetSkin() {
    for (const engine::Ref<engine::GameObject>& look : skins) {
        // Inactive looks are skipped, so they get no Recycle trigger.
        if (!look || !look->ActiveSelf()) continue;
        if (auto* animator = look->GetComponent<engine::Animator>()) animator->SetTrigger("Recycle");
        look->SetActive(false);
    }
}

void Skins::GetSkin(const std::vector<engine::Ref<engine::GameObject>>& skinList) {
    // An empty list leaves before the draw and uses up no random number.
    if (skinList.empty()) return;
    // The result indexes the list directly, so Range must leave out its upper bound: three looks
    // give 0, 1 or 2.
    const int index = scene().random().Range(0, static_cast<int>(skinList.size()));
    if (engine::GameObject* look = skinList[static_cast<size_t>(index)].Get()) look->SetActive(true);
}

}  // namespace game
