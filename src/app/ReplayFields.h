#pragma once
// The checks of a replay file's fields, shared by every file read as strictly as a replay (a shared
// daily result too): each names the field and why its value is refused.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace app::replay_fields {

using nlohmann::json;

/// What is wrong with one field of a file; the reader turns it into `PLACE:PATH: field: reason`.
struct FieldError {
    std::string field;
    std::string reason;
};

std::string Indexed(const std::string& list, size_t index);
// The value as the message shows it (a long text cut short).
std::string Shown(const json& value);
const json& Member(const json& object, const char* key, const std::string& field);
const json& List(const json& value, const std::string& field);
// A list of exactly `size` parts, as a frame and an input are written.
const json& Tuple(const json& value, size_t size, const std::string& field);
std::string Text(const json& value, const std::string& field);
bool Flag(const json& value, const std::string& field);
// A whole number from 0 to `most`; a number written with a fraction part (1.0) counts when it is whole.
uint64_t Unsigned(const json& value, uint64_t most, const std::string& field);
// A whole number from `least` to `most`.
int64_t Integer(const json& value, int64_t least, int64_t most, const std::string& field);

}  // namespace app::replay_fields
