#pragma once
// One named table of a locale: entries with a numeric id, a key and the text shown.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// One translatable string.
struct StringEntry {
    /// The number scenes refer to the entry by.
    int64_t id = 0;
    /// A readable name, unique in its table.
    std::string key;
    /// What is shown.
    std::string text;
};

/// Entries looked up by id or by key.
class StringTable {
public:
    /// Adds an entry; false (and nothing added) when its id or key is already taken.
    bool Add(StringEntry entry);
    /// The entry with the id, or nullptr.
    const StringEntry* FindById(int64_t id) const;
    /// The entry with the key, or nullptr.
    const StringEntry* FindByKey(const std::string& key) const;
    /// Every entry in the order added.
    const std::vector<StringEntry>& Entries() const { return entries_; }

private:
    std::vector<StringEntry> entries_;
    std::unordered_map<int64_t, size_t> byId_;
    std::unordered_map<std::string, size_t> byKey_;
};

}  // namespace engine
