#include "app/ReplayFields.h"

#include <cmath>

namespace app::replay_fields {

namespace {

// 2^63 and 2^64 exactly: a double at or past them is no 64-bit integer.
constexpr double kTwoTo63 = 9223372036854775808.0;
constexpr double kTwoTo64 = 18446744073709551616.0;

}  // namespace

std::string Indexed(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

// The value as the message shows it (a long text cut short).
std::string Shown(const json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

const json& Member(const json& object, const char* key, const std::string& field) {
    const auto found = object.find(key);
    if (found == object.end()) throw FieldError{field, "missing"};
    return *found;
}

const json& List(const json& value, const std::string& field) {
    if (!value.is_array()) throw FieldError{field, "must be a list, found " + Shown(value)};
    return value;
}

// A list of exactly `size` parts, as a frame and an input are written.
const json& Tuple(const json& value, size_t size, const std::string& field) {
    if (!value.is_array() || value.size() != size)
        throw FieldError{field, "must be a list of " + std::to_string(size) + ", found " + Shown(value)};
    return value;
}

std::string Text(const json& value, const std::string& field) {
    if (!value.is_string()) throw FieldError{field, "must be a text, found " + Shown(value)};
    return value.get<std::string>();
}

bool Flag(const json& value, const std::string& field) {
    if (!value.is_boolean()) throw FieldError{field, "must be true or false, found " + Shown(value)};
    return value.get<bool>();
}

// A whole number from 0 to `most`; a number written with a fraction part (1.0) counts when it is whole.
uint64_t Unsigned(const json& value, uint64_t most, const std::string& field) {
    const FieldError wrong{field,
                           "must be a whole number from 0 to " + std::to_string(most) + ", found " + Shown(value)};
    uint64_t number = 0;
    if (value.is_number_unsigned()) {
        number = value.get<uint64_t>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!(d >= 0.0 && d < kTwoTo64 && std::floor(d) == d)) throw wrong;
        number = static_cast<uint64_t>(d);
    } else {
        throw wrong;
    }
    if (number > most) throw wrong;
    return number;
}

// A whole number from `least` to `most`.
int64_t Integer(const json& value, int64_t least, int64_t most, const std::string& field) {
    const FieldError wrong{field, "must be a whole number from " + std::to_string(least) + " to " +
                                      std::to_string(most) + ", found " + Shown(value)};
    int64_t number = 0;
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(most)) throw wrong;
        number = static_cast<int64_t>(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
        number = value.get<int64_t>();
    } else if (value.is_number_float()) {
        const double d = value.get<double>();
        if (!(d >= -kTwoTo63 && d < kTwoTo63 && std::floor(d) == d)) throw wrong;
        number = static_cast<int64_t>(d);
    } else {
        throw wrong;
    }
    if (number < least || number > most) throw wrong;
    return number;
}

}  // namespace app::replay_fields
