/*
 * Keeps entries in insertion order, with two hash maps from id and key to positions in that list.
 */
#include "platform/localization/StringTable.h"

namespace engine {

bool StringTable::Add(StringEntry entry) {
    // Both are checked before anything is written, so a refused entry leaves no half-made index.
    if (byId_.count(entry.id) || byKey_.count(entry.key)) return false;
    // Positions stay valid when the vector reallocates; pointers handed out by the Find methods
    // may not survive a later Add.
    byId_[entry.id] = entries_.size();
    byKey_[entry.key] = entries_.size();
    entries_.push_back(std::move(entry));
    return true;
}

const StringEntry* StringTable::FindById(int64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &entries_[it->second];
}

const StringEntry* StringTable::FindByKey(const std::string& key) const {
    auto it = byKey_.find(key);
    return it == byKey_.end() ? nullptr : &entries_[it->second];
}

}  // namespace engine
