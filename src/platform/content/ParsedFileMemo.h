#pragma once
// What reading a content file gave, kept by the file's name and exact text for the rest of the
// process: the content check and the game read the same files (the interface layouts five times,
// the animals four), and a file with the same bytes reads the same. A file whose text changed is
// read again.

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/ContentFile.h"

namespace engine {

/// Results of reading content files, by name, text and whatever else the reading depended on.
template <class Value>
class ParsedFileMemo {
public:
    /// The most text kept; files read once the memo is full are read every time.
    static constexpr std::size_t kMostBytes = 32u << 20;

    /// Reads the file and what `parse(text, errors)` makes of it, kept for the same name, text and
    /// `dependsOn`; every time, the errors of reading and parsing are appended to `errors`. Nothing
    /// when the file cannot be read.
    template <class Parse>
    std::optional<Value> Load(const std::filesystem::path& file, std::string_view dependsOn,
                              std::vector<ContentError>& errors, Parse&& parse) {
        const std::optional<std::string> text = ReadContentFile(file, errors);
        if (!text) return std::nullopt;
        const std::string name = file.string();
        std::string key;
        key.reserve(name.size() + text->size() + dependsOn.size() + 2);
        key.append(name).append(1, '\0').append(dependsOn).append(1, '\0').append(*text);
        {
            std::lock_guard lock(mutex_);
            if (auto found = kept_.find(key); found != kept_.end()) return Replay(found->second, errors);
        }
        Entry fresh;
        fresh.value = parse(std::string_view(*text), fresh.errors);
        std::lock_guard lock(mutex_);
        if (bytes_ + key.size() <= kMostBytes) {
            bytes_ += key.size();
            return Replay(kept_.emplace(std::move(key), std::move(fresh)).first->second, errors);
        }
        return Replay(fresh, errors);
    }

private:
    struct Entry {
        Value value;
        std::vector<ContentError> errors;
    };
    static Value Replay(const Entry& entry, std::vector<ContentError>& errors) {
        errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
        return entry.value;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, Entry> kept_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
