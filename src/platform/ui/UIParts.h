#pragma once
// The UI components of each object, found once: the interface is laid out and drawn every frame,
// and asking an object for each kind of component in turn costs a type check per component per
// kind, most of a still screen's frame.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Panel;
class Scene;
class UIButton;
class UIGridLayout;
class UIImage;
class UIRect;
class UIText;

/// The UI components of one object, in the order the object holds them.
struct UIParts {
    bool canvas = false;
    const UIRect* rect = nullptr;
    const UIGridLayout* grid = nullptr;
    std::vector<Panel*> panels;
    std::vector<UIButton*> buttons;
    std::vector<const UIImage*> images;
    std::vector<const UIText*> texts;
};

/// Every object's UIParts, kept while no component joins or leaves the scene (a component's own
/// flags and fields are read where they are used, so they need no watching).
class UIPartsCache {
public:
    /// The parts of an object of `scene`, found again when the scene's components changed.
    const UIParts& Of(const Scene& scene, const GameObject& object);

private:
    static UIParts Find(const GameObject& object);

    std::unordered_map<const GameObject*, UIParts> parts_;
    uint64_t foundAt_ = 0;
};

}  // namespace engine
