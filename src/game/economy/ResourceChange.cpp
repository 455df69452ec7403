/*
 * Turns a line of text into a checked ledger change without applying it. Parse splits the text at
 * whitespace, checks the three words from left to right and stops at the first bad one, so `error`
 * describes a single problem. On success `error` keeps whatever it held before, so callers must go
 * by the returned optional.
 */
#include "game/economy/ResourceChange.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace game {

namespace {

std::vector<std::string> Words(std::string_view text) {
    // The braces matter: with round brackets this line would declare a function instead of a
    // stream.
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The whole word as an amount from 0 to the most, or nothing ("1e3", "5x" and "-2" are no amounts).
std::optional<int> AmountOf(const std::string& word) {
    int amount = 0;
    // from_chars accepts no leading plus and reports overflow, so "+5" and "99999999999" fail,
    // while "007" passes as 7. "5x" parses as 5 but leaves `end` short of the word's end.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), amount);
    if (error != std::errc() || end != word.data() + word.size() || amount < 0 || amount > ResourceChange::kMostAmount)
        return std::nullopt;
    return amount;
}

}  // namespace

std::optional<ResourceChange> ResourceChange::Parse(std::string_view text, std::string& error) {
    const std::vector<std::string> words = Words(text);
    const std::string usage = std::string(kOperation) + " takes ADD or SUB, COIN, DIAMOND or HEART and an amount";
    if (words.size() != 3) {
        error = usage + ", e.g. \"ADD COIN 300\"; found \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    ResourceChange change{words[0], words[1]};
    if (change.math != "ADD" && change.math != "SUB") {
        error = usage + "; \"" + change.math + "\" is neither ADD nor SUB";
        return std::nullopt;
    }
    if (change.resource != "COIN" && change.resource != "DIAMOND" && change.resource != "HEART") {
        error = usage + "; \"" + change.resource + "\" is no resource";
        return std::nullopt;
    }
    const std::optional<int> amount = AmountOf(words[2]);
    if (!amount) {
        error = usage + "; the amount must be a whole number from 0 to " + std::to_string(kMostAmount) + ", found \"" +
                words[2] + "\"";
        return std::nullopt;
    }
    change.amount = *amount;
    return change;
}

}  // namespace game
