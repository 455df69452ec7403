#pragma once
// The state of the hidden developer panel, which the roster reads to print its unlock listing.

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UIText.h"

namespace game {

/// The developer panel's state; GameManager implements it, reached by Scene::Single<DeveloperMode>().
class DeveloperMode {
public:
    /// State of the hidden developer panel.
    struct Dev {
        /// The developer panel, inactive until the hidden sequence completes.
        engine::Ref<engine::GameObject> devMode;
        /// Prints the listing of unlock flags to the console while true.
        bool isInDeveloperMode = false;
        /// The level picker panel.
        engine::Ref<engine::GameObject> levelSelector;
        /// Label of the interstitial-ads switch.
        engine::Ref<engine::UIText> adsText;
        /// Coin amount to claim, in steps of 100.
        int currentCoinNumber = 0;
        /// Shows currentCoinNumber x 100.
        engine::Ref<engine::UIText> coinNumberText;
        /// Diamond amount to claim, in steps of 25.
        int currentDiamondNumber = 0;
        /// Shows currentDiamondNumber x 25.
        engine::Ref<engine::UIText> diamondNumberText;
        /// Step counter of the hidden opening sequence, 0 to 3.
        int devNumber = 0;
    };

    virtual ~DeveloperMode() = default;

    /// Developer panel state.
    Dev DEVELOPER;

    /// The steps of the hidden sequence that opens the developer panel, in order.
    virtual void _Dev1() = 0;
    virtual void _Dev2() = 0;
    virtual void _Dev3() = 0;
    virtual void _Dev4() = 0;
};

}  // namespace game
