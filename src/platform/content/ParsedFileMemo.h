#pragma once
// What reading a content file gave, kept by the file's name and exact text for the rest of the
// process: the content check and the game read the same files (the interface layouts five times),
// and a file with the same bytes reads the same. A file whose text changed is read again.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace engine {

/// Results of reading content files, by name, text and whatever else the reading depended on.
template <class Value>
class ParsedFileMemo {
public:
    /// The most text kept; files read once the memo is full are read every time.
    static constexpr std::size_t kMostBytes = 32u << 20;

    /// The value kept for the file, or the one `read` makes now (kept while there is room).
    template <class Read>
    Value Get(std::string_view file, std::string_view text, std::string_view dependsOn, Read&& read) {
        std::string key;
        key.reserve(file.size() + text.size() + dependsOn.size() + 2);
        key.append(file).append(1, '\0').append(dependsOn).append(1, '\0').append(text);
        {
            std::lock_guard lock(mutex_);
            if (auto found = kept_.find(key); found != kept_.end()) return found->second;
        }
        Value value = read();
        std::lock_guard lock(mutex_);
        if (bytes_ + key.size() <= kMostBytes) {
            bytes_ += key.size();
            kept_.emplace(std::move(key), value);
        }
        return value;
    }

private:
    std::mutex mutex_;
    std::unordered_map<std::string, Value> kept_;
    std::size_t bytes_ = 0;
};

}  // namespace engine
