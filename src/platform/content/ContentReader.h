#pragma once
// Checked reading of a JSON content file: required and unknown keys, typed values with ranges,
// and the format version. Every problem becomes a ContentError on the right line.

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/JsonContent.h"

namespace engine {

/// Reads values out of a JsonContent and appends what is wrong to an error list.
class ContentReader {
public:
    /// A JSON pointer into the document.
    using Pointer = nlohmann::json::json_pointer;

    /// A reader of one document; errors are appended to the given list, which must outlive it.
    ContentReader(const JsonContent& content, std::vector<ContentError>& errors);

    /// The value at a pointer, or null when there is none.
    const nlohmann::json* Find(const Pointer& at) const;
    /// The member `key` of the object at a pointer, or null when there is none (or no object):
    /// Find(object / key) without making the member's pointer.
    const nlohmann::json* FindMember(const Pointer& object, const std::string& key) const;
    /// The object at a pointer; reports `expected an object` and gives null otherwise.
    const nlohmann::json* RequireObject(const Pointer& at);
    /// The array at a pointer; reports `expected a list` and gives null otherwise.
    const nlohmann::json* RequireArray(const Pointer& at);
    /// Reports each listed key the object lacks; true when none is missing.
    bool RequireFields(const Pointer& object, std::initializer_list<std::string_view> fields);
    /// Reports each key of the object that is not allowed; true when there is none.
    bool RejectUnknownKeys(const Pointer& object, std::initializer_list<std::string_view> allowed);

    /// An integer member within [min, max]; a missing one gives the fallback or, without one, an error.
    std::optional<int64_t> GetInt(const Pointer& object, const std::string& key, int64_t min, int64_t max,
                                  std::optional<int64_t> fallback = std::nullopt);
    /// A number member within [min, max]; missing is handled as for GetInt.
    std::optional<double> GetNumber(const Pointer& object, const std::string& key, double min, double max,
                                    std::optional<double> fallback = std::nullopt);
    /// A text member; missing is handled as for GetInt.
    std::optional<std::string> GetString(const Pointer& object, const std::string& key,
                                         std::optional<std::string> fallback = std::nullopt);
    /// A true/false member; missing is handled as for GetInt.
    std::optional<bool> GetBool(const Pointer& object, const std::string& key,
                                std::optional<bool> fallback = std::nullopt);
    /// Checks the root's "formatVersion" is an integer from 1 to the newest this build reads.
    bool CheckFormatVersion(int64_t newestSupported);

    /// Reports a problem on the line of a part (the same problem is reported once).
    void Error(const Pointer& at, std::string message);
    /// The document read.
    const JsonContent& Content() const { return content_; }

private:
    const nlohmann::json* Member(const Pointer& object, const std::string& key, bool hasFallback);

    const JsonContent& content_;
    std::vector<ContentError>& errors_;
    // The last object or list found: a reader asks about one object many times in a row (each
    // member read finds the object again, then the member), and walking the document from its root
    // each time was most of the cost of reading a layout.
    mutable Pointer lastAt_;
    mutable const nlohmann::json* lastFound_ = nullptr;
};

}  // namespace engine
