#pragma once
// Gives a tall character in a chunk (a farmer, say) one random look out of the looks of its theme.

#include <vector>

#include "game/world/ThemeTall.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Picks one random look for its character.
class Skins : public engine::Component {
public:
    /// Which list of looks this character draws from.
    ThemeTall theme = ThemeTall::Farmer;
    /// Looks of the Farmer theme; also the list cleared before every draw.
    std::vector<engine::Ref<engine::GameObject>> skins;
    /// Looks of the Agent theme.
    std::vector<engine::Ref<engine::GameObject>> agentSkins;
    /// Looks of the Hazmat theme.
    std::vector<engine::Ref<engine::GameObject>> hazmatSkins;
    /// Looks of the MedievalRed theme.
    std::vector<engine::Ref<engine::GameObject>> medievalRedSkins;
    /// Looks of the MedievalBlue theme.
    std::vector<engine::Ref<engine::GameObject>> medievalBlueSkins;
    /// Looks of the Western theme.
    std::vector<engine::Ref<engine::GameObject>> westernSkins;
    /// Looks of the Miner theme.
    std::vector<engine::Ref<engine::GameObject>> minerSkins;
    /// The character's placeholder sprite, hidden at run time.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    /// Hides the placeholder sprite and draws a look.
    void Start() override;
    /// Clears the farmer looks, then shows one random look of the theme's list.
    void RandomSkin();
    /// Recycles and deactivates every active look of skins.
    void ResetSkin();
    /// Activates one random look of the list.
    void GetSkin(const std::vector<engine::Ref<engine::GameObject>>& skinList);
};

}  // namespace game
