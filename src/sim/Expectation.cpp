/*
 * Turns the text of an expected value into JSON, walks a dotted path through a state document and
 * compares the two. ParseValue tries the three keywords, then a quoted text, then a number, and
 * explains a failure through its error argument. Check chains the other half: Lookup yields a
 * pointer into the caller's document, Holds decides, and FoundText words a mismatch. A null
 * pointer stands for an absent path all the way through, which keeps it apart from a stored JSON
 * null.
 */
#include "sim/Expectation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace sim {
namespace {

// Counts bytes of JSON text before the "..." is added, so a shortened text is 203 bytes long.
constexpr std::size_t kLongestFoundText = 200;

// Numbers from the game are often single precision, so equality allows one part in a million.
constexpr double kRelativeTolerance = 1e-6;

// The integer pass comes first so that "3" stays an integer and is later compared without
// tolerance. "3.0" stops that pass at the dot and becomes a double, as does a whole number too
// large for int64_t. Both passes must use up the whole text, so "3x" fails, and "inf" and "nan"
// are refused as not finite.
std::optional<nlohmann::json> ParseNumber(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    int64_t whole = 0;
    auto [intEnd, intError] = std::from_chars(first, last, whole);
    if (intError == std::errc() && intEnd == last) return nlohmann::json(whole);
    double real = 0.0;
    auto [realEnd, realError] = std::from_chars(first, last, real);
    if (realError == std::errc() && realEnd == last && std::isfinite(real)) return nlohmann::json(real);
    return std::nullopt;
}

// Texts in the game's state are UTF-8, and JSON can only hold UTF-8.
bool IsValidUtf8(std::string_view text) {
    // Building the JSON string accepts any bytes; it is dump() that checks them, throwing
    // type_error under its default error handler.
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// A value as JSON text; a stored text with invalid UTF-8 shows its bad bytes as U+FFFD instead of throwing.
std::string JsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The caller has already seen the opening quote, so reading starts at index 1. The loop stops on
// the closing quote or at the end of the text, and the checks after it tell the two apart.
std::optional<nlohmann::json> ParseQuotedText(std::string_view text, std::string& error) {
    std::string out;
    std::size_t i = 1;
    for (; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 >= text.size() || (text[i + 1] != '"' && text[i + 1] != '\\')) {
            error = "a text may only use the escapes \\\" and \\\\";
            return std::nullopt;
        }
        // Stepping past the backslash here keeps an escaped quote from reaching the loop
        // condition, where it would end the text.
        out += text[++i];
    }
    if (i >= text.size()) {
        error = "the text has no closing quote";
        return std::nullopt;
    }
    if (i + 1 != text.size()) {
        error = "nothing may follow the closing quote";
        return std::nullopt;
    }
    if (!IsValidUtf8(out)) {
        error = "the text is not valid UTF-8";
        return std::nullopt;
    }
    return nlohmann::json(out);
}

// False for an empty segment, so a path such as "list..x" does not index an array with nothing.
bool IsAllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The tolerance grows with the larger magnitude but never drops below 1e-6: values near 2000 may
// differ by 0.002, values near 0 by 0.000001.
bool NearlyEqual(double a, double b) {
    const double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
    return std::fabs(a - b) <= kRelativeTolerance * scale;
}

std::string FoundText(const nlohmann::json* found) {
    if (found == nullptr) return "missing";
    std::string text = JsonText(*found);
    if (text.size() > kLongestFoundText) text = text.substr(0, kLongestFoundText) + "...";
    return text;
}

}  // namespace

const std::vector<std::string>& Expectation::Operators() {
    static const std::vector<std::string> ops{"==", "!=", "<", "<=", ">", ">="};
    return ops;
}

bool Expectation::IsOrdering(std::string_view op) { return op == "<" || op == "<=" || op == ">" || op == ">="; }

std::optional<nlohmann::json> Expectation::ParseValue(std::string_view text, std::string& error) {
    if (text == "true") return nlohmann::json(true);
    if (text == "false") return nlohmann::json(false);
    if (text == "null") return nlohmann::json(nullptr);
    if (!text.empty() && text.front() == '"') return ParseQuotedText(text, error);
    if (auto number = ParseNumber(text)) return number;
    error = "expected a number, true, false, null or a \"text\", found " + std::string(text);
    return std::nullopt;
}

// The result points into root, so it is usable only while root lives unchanged. For "items.2.name"
// the walk takes key "items", element 2, then key "name". Every dot splits, so a key that contains
// a dot cannot be reached.
const nlohmann::json* Expectation::Lookup(const nlohmann::json& root, std::string_view path) {
    const nlohmann::json* at = &root;
    std::size_t start = 0;
    while (at != nullptr) {
        const std::size_t dot = path.find('.', start);
        const std::string_view segment = path.substr(start, dot == std::string_view::npos ? path.npos : dot - start);
        if (at->is_object()) {
            auto it = at->find(segment);
            at = it == at->end() ? nullptr : &*it;
        } else if (at->is_array() && IsAllDigits(segment) && segment.size() < 10) {
            // At most nine digits get here, so stoul cannot overflow. Digits index arrays only; on
            // an object the same segment is looked up as a key.
            const std::size_t index = std::stoul(std::string(segment));
            at = index < at->size() ? &(*at)[index] : nullptr;
        } else {
            at = nullptr;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return at;
}

Expectation::Expectation(std::string path, std::string op, nlohmann::json value)
    : path_(std::move(path)), op_(std::move(op)), value_(std::move(value)) {}

std::optional<std::string> Expectation::Check(const nlohmann::json& state) const {
    const nlohmann::json* found = Lookup(state, path_);
    if (Holds(found)) return std::nullopt;
    return FoundText(found);
}

std::string Expectation::Describe() const { return path_ + " " + op_ + " " + JsonText(value_); }

// Two numbers go to the tolerant comparison. For any other pair an ordering operator fails, so `x
// < 3` does not hold when x is missing or a text.
bool Expectation::Holds(const nlohmann::json* found) const {
    if (value_.is_number() && found != nullptr && found->is_number()) return HoldsForNumbers(*found);
    if (IsOrdering(op_)) return false;
    // A missing value reads as null, so `== null` also accepts a path that is not there.
    static const nlohmann::json kNull;
    const nlohmann::json& actual = found == nullptr ? kNull : *found;
    // If the expected value is a number here, the found one is not, so they differ: `x != 3` holds
    // for a missing x.
    const bool same = !value_.is_number() && actual == value_;
    return op_ == "==" ? same : !same;
}

bool Expectation::HoldsForNumbers(const nlohmann::json& found) const {
    bool equal = false;
    bool less = false;
    if (found.is_number_float() || value_.is_number_float()) {
        const double a = found.get<double>(), b = value_.get<double>();
        equal = NearlyEqual(a, b);
        // A nearly equal pair must not also count as less. With 2.9999999 against 3 the gap is
        // within tolerance, so `<` fails while `<=` and `==` hold.
        less = a < b && !equal;
    } else {
        // long double holds every 64-bit integer, signed or not, exactly.
        const long double a = found.get<long double>(), b = value_.get<long double>();
        equal = a == b;
        less = a < b;
    }
    if (op_ == "==") return equal;
    if (op_ == "!=") return !equal;
    if (op_ == "<") return less;
    if (op_ == "<=") return less || equal;
    if (op_ == ">") return !less && !equal;
    // Only ">=" is left, given that the constructor received one of Operators().
    return !less;
}

}  // namespace sim
