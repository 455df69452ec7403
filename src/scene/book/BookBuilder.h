#pragma once
// Builds the collection book's parts that content lays out only as containers: the entry template
// the animal manager clones 172 times, and one group picker per group of content/book.json in the
// element "indexPickerGrid".

#include <vector>

#include "platform/content/ContentError.h"
#include "platform/scene/Template.h"
#include "scene/book/BookContent.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class AnimalManager;
}  // namespace game

namespace scene {

class UIArt;
class UIElementIndex;

/// Makes the book's entry template and group pickers.
class BookBuilder {
public:
    /// The name of the container the group pickers go into.
    static constexpr const char* kPickerGrid = "indexPickerGrid";
    /// The page a group's picker opens: "indexPage" followed by the group's name.
    static std::string PageName(int group);

    /// The template of one book entry, its sprites painted by `art` when first drawn.
    static engine::Template EntryTemplate(UIArt& art);
    /// Adds one picker per group to the picker grid; a missing grid is an error.
    static void BuildPickers(const BookContent& book, const game::AnimalManager& animals,
                             const UIElementIndex& elements, UIArt& art, std::vector<engine::ContentError>& errors);
};

}  // namespace scene
