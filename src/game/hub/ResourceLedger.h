#pragma once
// The three resources (coins, diamonds, hearts), their caps and their display, and how flags are
// stored. Pickups, hazards, unlocks and rewards depend on this, not on the whole hub.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The three resources of the ledger.
enum class Resource { Coin, Diamond, Heart };
/// What a change does to a resource.
enum class ResourceOp { Add, Subtract };

/// The resource ledger; GameManager implements it, reached by Scene::Single<ResourceLedger>().
class ResourceLedger {
public:
    virtual ~ResourceLedger() = default;

    /// Heart limit: at or above it a heart pickup pays coins instead.
    static constexpr int kMaxHearts = 3;

    /// How much of a resource is owned.
    int Amount(Resource resource) const { return amounts_[static_cast<std::size_t>(resource)]; }
    /// Coins owned.
    int Coins() const { return Amount(Resource::Coin); }
    /// Hearts left in the current run (3 before the first frame and after every game over).
    int Hearts() const { return Amount(Resource::Heart); }
    /// Diamonds owned.
    int Diamonds() const { return Amount(Resource::Diamond); }
    /// The heart limit, kMaxHearts.
    int MaxHearts() const { return kMaxHearts; }
    /// Puts an amount back as it was stored or reset: no cap, no refresh, no lost-heart effects.
    void Restore(Resource resource, int amount) { amounts_[static_cast<std::size_t>(resource)] = amount; }

    /// Adds or subtracts an amount of a resource, then refreshes; a lost heart is also seen and heard.
    virtual void Change(ResourceOp op, Resource resource, int amount) = 0;
    /// Adds an amount of a resource, then refreshes.
    void Add(Resource resource, int amount) { Change(ResourceOp::Add, resource, amount); }
    /// Subtracts an amount of a resource, then refreshes.
    void Subtract(Resource resource, int amount) { Change(ResourceOp::Subtract, resource, amount); }
    /// The words scripts, buttons and the developer tools use: adds ("ADD") or subtracts ("SUB") an
    /// amount of "COIN", "DIAMOND" or "HEART"; other words change nothing, but it refreshes all the same.
    void ModifyResource(const std::string& math, const std::string& nameCAPS, int numberFed) {
        const std::optional<Resource> resource = ResourceNamed(nameCAPS);
        const std::optional<ResourceOp> op = OpNamed(math);
        if (resource && op)
            Change(*op, *resource, numberFed);
        else
            UpdateResources();
    }
    /// The resource a word names ("COIN", "DIAMOND", "HEART").
    static std::optional<Resource> ResourceNamed(std::string_view word) {
        if (word == "COIN") return Resource::Coin;
        if (word == "DIAMOND") return Resource::Diamond;
        if (word == "HEART") return Resource::Heart;
        return std::nullopt;
    }
    /// The operation a word names ("ADD", "SUB").
    static std::optional<ResourceOp> OpNamed(std::string_view word) {
        if (word == "ADD") return ResourceOp::Add;
        if (word == "SUB") return ResourceOp::Subtract;
        return std::nullopt;
    }
    /// Caps coins and diamonds at 99999 and refreshes every resource number and the heart icons.
    virtual void UpdateResources() = 0;

    /// 1 for true, 0 for false, as flags are stored.
    static int boolToInt(bool val) { return val ? 1 : 0; }
    /// True for any non-zero stored value.
    static bool intToBool(int val) { return val != 0; }

private:
    /// Coins, diamonds and hearts, in the order of Resource.
    std::array<int, 3> amounts_{};
};

}  // namespace game
