#pragma once
// A template is a recipe, not a copied object: a named function that builds an object tree under
// a root and wires the references inside it. Instantiating runs the recipe. A recipe may also come
// in parts, so a large clone can be built a part a frame (engine::StagedClone).

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A named recipe that fills a freshly created root object.
struct Template {
    /// The name given to the root object of every clone.
    std::string name;
    /// Adds children and components under the root and wires them.
    std::function<void(GameObject& root)> build;
    /// The same recipe cut into parts, built in order; together they build what `build` builds.
    /// Unset for a recipe that only comes whole.
    std::function<std::vector<std::function<void()>>(GameObject& root)> parts = {};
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
