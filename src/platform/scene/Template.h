#pragma once
// A template is a recipe, not a copied object: a named function that builds an object tree under
// a root and wires the references inside it. Instantiating runs the recipe.

#include <functional>
#include <map>
#include <string>

namespace engine {

class GameObject;

/// A named recipe that fills a freshly created root object.
struct Template {
    /// The name given to the root object of every clone.
    std::string name;
    /// Adds children and components under the root and wires them.
    std::function<void(GameObject& root)> build;
};

/// Templates by name, so content and scripts can refer to them.
class TemplateLibrary {
public:
    /// Adds or replaces a template.
    void Add(Template t) { templates_[t.name] = std::move(t); }
    /// The template of that name, or nullptr.
    const Template* Find(const std::string& name) const {
        auto it = templates_.find(name);
        return it == templates_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Template> templates_;
};

}  // namespace engine
