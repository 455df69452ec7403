#include "platform/scene/OperationRegistry.h"

namespace engine {

bool OperationRegistry::Call(const std::string& name, const std::string& argument) const {
    auto it = ops_.find(name);
    if (it == ops_.end()) return false;
    // Copy: the operation may register others and invalidate the iterator.
    Operation op = it->second;
    op(argument);
    return true;
}

std::vector<std::string> OperationRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, op] : ops_) names.push_back(name);
    return names;
}

}  // namespace engine
