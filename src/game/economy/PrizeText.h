#pragma once
// How a prize amount reads on the prize panels: "+42".

#include <string>

namespace game {

/// The amount with a plus sign before it. Built by appending: GCC 12's Release build reports a false
/// overlap for `"+" + std::to_string(n)`, and warnings are errors.
inline std::string PrizeText(int amount) {
    std::string text = "+";
    text += std::to_string(amount);
    return text;
}

}  // namespace game
