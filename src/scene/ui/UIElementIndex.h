#pragma once
// The built elements by name (and by the extra names they bind), for wiring the game's fields.

#include <map>
#include <string>

namespace engine {
class GameObject;
}  // namespace engine

namespace scene {

/// Name to built element.
class UIElementIndex {
public:
    /// Records an element under a name; false when the name is already taken.
    bool Add(const std::string& name, engine::GameObject& element) { return elements_.emplace(name, &element).second; }
    /// The element of that name, or nullptr.
    engine::GameObject* Find(const std::string& name) const {
        auto it = elements_.find(name);
        return it == elements_.end() ? nullptr : it->second;
    }
    /// How many names are recorded.
    size_t Size() const { return elements_.size(); }

private:
    std::map<std::string, engine::GameObject*> elements_;
};

}  // namespace scene
