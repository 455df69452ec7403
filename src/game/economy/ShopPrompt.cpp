// The shop's message panel: one message object per outcome, in the order of kMessages.

#include <array>

#include "game/economy/ShopManager.h"
#include "game/presentation/UIManager.h"
#include "platform/core/DebugLog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

// A message code, the message object it shows (its place in shopPromptGos, -1 for none) and its log line.
struct Message {
    const char* code;
    int object;
    const char* line;
    bool warning;
};

// The message objects in the panel's order: bought, not enough, already unlocked, nothing, complete.
constexpr std::array<Message, 7> kMessages{{
    {"PURCHASED", 0, "SHOP: Purchased", false},
    {"NO COIN", 1, "SHOP: Not enough coins", false},
    {"NO DIAMOND", 1, "SHOP: Not enough diamonds", false},
    {"ALREADY UNLOCKED", 2, "SHOP: Tried to purchase an unlocked animal", true},
    {"BOX NOTHING", 3, "BOX: We got nothing from this box", false},
    {"BOX COMPLETE", 4, "BOX: all pets unlocked", false},
    {"NO ANIMAL", -1, "SHOP: Not animal type was selected", true},
}};

}  // namespace

void ShopManager::ShopPrompt(const std::string& promptCAPS) {
    for (const engine::Ref<engine::GameObject>& message : ui->shopPromptGos)
        if (message) message->SetActive(false);
    ui->_ShowCanvas(ui->canvasShopPrompt);
    lastPrompt = promptCAPS;
    if (promptCAPS == "NO SCRIPT") {
        scene().log().Warn("SHOP: Not script was found attached to the animal");
        return;
    }
    for (const Message& message : kMessages) {
        if (promptCAPS != message.code) continue;
        const auto at = static_cast<size_t>(message.object);
        if (message.object >= 0 && at < ui->shopPromptGos.size() && ui->shopPromptGos[at])
            ui->shopPromptGos[at]->SetActive(true);
        if (message.warning)
            scene().log().Warn(message.line);
        else
            Log(message.line);
        return;
    }
}

}  // namespace game
