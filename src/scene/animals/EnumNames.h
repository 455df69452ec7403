#pragma once
// Content text for small enums: each enum's values run from 0 and a table holds their names in
// value order, so reading and writing a value is an index into that table.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace scene {

/// The value whose name matches, or nothing.
template <typename E, std::size_t N>
std::optional<E> EnumFromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

/// The name of a value.
template <typename E, std::size_t N>
std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

/// Every name, comma separated, for error messages that list the allowed values.
template <std::size_t N>
std::string JoinEnumNames(const std::array<std::string_view, N>& names) {
    std::string out;
    for (std::string_view name : names) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

}  // namespace scene
