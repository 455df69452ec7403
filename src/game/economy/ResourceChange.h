#pragma once
// One change of the resource ledger as a tester, a script or a button writes it: "ADD COIN 300",
// "SUB DIAMOND 5", "ADD HEART 1".

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The three words of `GameManager.ModifyResource`, read strictly.
struct ResourceChange {
    /// The operation that takes these words.
    static constexpr const char* kOperation = "GameManager.ModifyResource";
    /// The largest amount: as much as a purse holds, so no total can overflow.
    static constexpr int kMostAmount = 99999;

    /// "ADD" or "SUB".
    std::string math;
    /// "COIN", "DIAMOND" or "HEART".
    std::string resource;
    int amount = 0;

    /// The change the text names, or nothing and what is wrong with it in `error`.
    static std::optional<ResourceChange> Parse(std::string_view text, std::string& error);
};

}  // namespace game
