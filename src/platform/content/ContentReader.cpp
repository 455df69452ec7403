/*
 * Looks up values in a parsed JSON document and checks their presence, type and range, turning
 * what is wrong into errors on the matching line. The typed getters go through Member, which uses
 * RequireObject and Find, and they report by way of Error. Find keeps the last container it
 * reached, so reading several members of one object skips the walk from the root. That memory is
 * written even from const methods, so threads sharing a reader need a lock.
 */
#include "platform/content/ContentReader.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Quoted.h"

namespace engine {
namespace {

std::string NumberText(double value) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

std::string JoinKeys(std::initializer_list<std::string_view> keys) {
    std::string out;
    for (std::string_view key : keys) out += (out.empty() ? "" : ", ") + std::string(key);
    return out;
}

// A member of an object, found by its key.
const nlohmann::json* MemberOf(const nlohmann::json& object, const std::string& key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

ContentReader::ContentReader(const JsonContent& content, std::vector<ContentError>& errors)
    : content_(content), errors_(errors) {}

const nlohmann::json* ContentReader::Find(const Pointer& at) const {
    if (lastFound_ && at == lastAt_) return lastFound_;
    // When the parent is the kept object, one key lookup is enough: after "/obstacles/3", finding
    // "/obstacles/3/kind" searches that object only. Otherwise the walk starts at the root, and
    // contains is asked first because at throws for a missing place.
    const nlohmann::json* found = lastFound_ && lastFound_->is_object() && !at.empty() && at.parent_pointer() == lastAt_
                                      ? MemberOf(*lastFound_, at.back())
                                      : (content_.Root().contains(at) ? &content_.Root().at(at) : nullptr);
    // Only a container is kept: finding one of its values must not forget it.
    if (found && found->is_structured()) {
        // Both fields change together, since the next call takes lastFound_ to be the value at
        // lastAt_. The pointer leads into the document, which must outlive the reader.
        lastAt_ = at;
        lastFound_ = found;
    }
    return found;
}

const nlohmann::json* ContentReader::FindMember(const Pointer& object, const std::string& key) const {
    const nlohmann::json* found = Find(object);
    return found && found->is_object() ? MemberOf(*found, key) : nullptr;
}

const nlohmann::json* ContentReader::RequireObject(const Pointer& at) {
    const nlohmann::json* value = Find(at);
    if (value != nullptr && value->is_object()) return value;
    Error(at, "expected an object");
    return nullptr;
}

const nlohmann::json* ContentReader::RequireArray(const Pointer& at) {
    const nlohmann::json* value = Find(at);
    if (value != nullptr && value->is_array()) return value;
    Error(at, "expected a list");
    return nullptr;
}

bool ContentReader::RequireFields(const Pointer& object, std::initializer_list<std::string_view> fields) {
    const nlohmann::json* value = RequireObject(object);
    if (value == nullptr) return false;
    bool complete = true;
    for (std::string_view field : fields) {
        if (value->contains(field)) continue;
        // A missing key has no line of its own, so the error goes on the object's line. The loop
        // then carries on, so that one run reports all the missing keys.
        Error(object, "missing key " + Quoted(field));
        complete = false;
    }
    return complete;
}

bool ContentReader::RejectUnknownKeys(const Pointer& object, std::initializer_list<std::string_view> allowed) {
    const nlohmann::json* value = RequireObject(object);
    if (value == nullptr) return false;
    bool clean = true;
    for (const auto& [key, member] : value->items()) {
        if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
        Error(object / key, "unknown key " + Quoted(key) + " (allowed: " + JoinKeys(allowed) + ")");
        clean = false;
    }
    return clean;
}

// Null covers two cases: a parent that is no object, reported even when there is a fallback, and
// an absent key, reported only when there is none. A key holding JSON null counts as present and
// then fails the getter's type test.
const nlohmann::json* ContentReader::Member(const Pointer& object, const std::string& key, bool hasFallback) {
    const nlohmann::json* parent = RequireObject(object);
    if (parent == nullptr) return nullptr;
    auto it = parent->find(key);
    if (it != parent->end()) return &*it;
    if (!hasFallback) Error(object, "missing key " + Quoted(key));
    return nullptr;
}

std::optional<int64_t> ContentReader::GetInt(const Pointer& object, const std::string& key, int64_t min, int64_t max,
                                             std::optional<int64_t> fallback) {
    const nlohmann::json* value = Member(object, key, fallback.has_value());
    if (value == nullptr) return fallback;
    // An unsigned beyond int64 cannot be in range; reading it signed would wrap around.
    const bool isInt =
        value->is_number_integer() && (!value->is_number_unsigned() || value->get<uint64_t>() <= uint64_t(INT64_MAX));
    if (isInt && value->get<int64_t>() >= min && value->get<int64_t>() <= max) return value->get<int64_t>();
    // A present but wrong value is reported even with a fallback, which is still returned: for a
    // range of 1 to 10 and a fallback of 5, a 12 gives an error and 5. The error shows in the
    // list, not in the result.
    Error(object / key, Quoted(key) + " must be an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return fallback;
}

std::optional<double> ContentReader::GetNumber(const Pointer& object, const std::string& key, double min, double max,
                                               std::optional<double> fallback) {
    const nlohmann::json* value = Member(object, key, fallback.has_value());
    if (value == nullptr) return fallback;
    // Integers pass is_number too, so 2 is read as 2.0, and both limits are themselves allowed.
    if (value->is_number() && value->get<double>() >= min && value->get<double>() <= max) return value->get<double>();
    Error(object / key, Quoted(key) + " must be a number from " + NumberText(min) + " to " + NumberText(max));
    return fallback;
}

std::optional<std::string> ContentReader::GetString(const Pointer& object, const std::string& key,
                                                    std::optional<std::string> fallback) {
    const nlohmann::json* value = Member(object, key, fallback.has_value());
    if (value == nullptr) return fallback;
    if (value->is_string()) return value->get<std::string>();
    Error(object / key, Quoted(key) + " must be a text");
    return fallback;
}

std::optional<bool> ContentReader::GetBool(const Pointer& object, const std::string& key,
                                           std::optional<bool> fallback) {
    const nlohmann::json* value = Member(object, key, fallback.has_value());
    if (value == nullptr) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    Error(object / key, Quoted(key) + " must be true or false");
    return fallback;
}

bool ContentReader::CheckFormatVersion(int64_t newestSupported) {
    const std::size_t before = errors_.size();
    // No fallback is passed, so a missing version is reported as well as one out of range.
    GetInt(Pointer(), "formatVersion", 1, newestSupported);
    return errors_.size() == before;
}

void ContentReader::Error(const Pointer& at, std::string message) {
    ContentError error = content_.ErrorAt(at, std::move(message));
    // Each typed read checks its parent again, so three reads from something that is not an object
    // would otherwise add three equal errors.
    if (std::find(errors_.begin(), errors_.end(), error) == errors_.end()) errors_.push_back(std::move(error));
}

}  // namespace engine
