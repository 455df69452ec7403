#pragma once
// The three resources (coins, diamonds, hearts), their caps and their display, and how flags are
// stored. Pickups, hazards, unlocks and rewards depend on this, not on the whole hub.

#include <string>

namespace game {

/// The resource ledger; GameManager implements it, reached by Scene::Single<ResourceLedger>().
class ResourceLedger {
public:
    virtual ~ResourceLedger() = default;

    /// Coins owned.
    int totalCoins = 0;
    /// Hearts left in the current run (set to 3 before the first frame and at every game over).
    int totalHearts = 0;
    /// Diamonds owned.
    int totalDiamonds = 0;
    /// Heart limit: at or above it a heart pickup pays coins instead (scene value).
    int maxHearts = 3;

    /// Adds ("ADD") or subtracts ("SUB") an amount of "COIN", "DIAMOND" or "HEART", then refreshes.
    virtual void ModifyResource(const std::string& math, const std::string& nameCAPS, int numberFed) = 0;
    /// Caps coins and diamonds at 99999 and refreshes every resource number and the heart icons.
    virtual void UpdateResources() = 0;

    /// 1 for true, 0 for false, as flags are stored.
    static int boolToInt(bool val) { return val ? 1 : 0; }
    /// True for any non-zero stored value.
    static bool intToBool(int val) { return val != 0; }
};

}  // namespace game
