/*
 * Assembles the book's entries and group pickers in code and hands their parts to the game
 * components that drive them. An entry is built through a template whose sprites are made once and
 * shared by the clones, while pickers are built straight into a grid looked up by name. A picker's
 * press reaches the managers only through named operations on the scene, so the page and title
 * names formed here must match the names of the elements they address.
 */
#include "scene/book/BookBuilder.h"

#include <string>

#include "game/collection/AnimalManager.h"
#include "game/collection/AnimalPicture.h"
#include "game/collection/Index.h"
#include "game/collection/IndexGroup.h"
#include "game/collection/IndexPicker.h"
#include "game/presentation/PlayAudioOnButtonClick.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ui/LocalisedText.h"
#include "scene/ui/UIArt.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {

namespace {

using engine::Color;
using engine::UIFactory;
using engine::UILayout;
using engine::Vec2;

// An entry's cell; the page's grid gives it its place and may shrink it.
constexpr Vec2 kEntrySize{170.0f, 190.0f};
constexpr Vec2 kEntryPicture{130.0f, 120.0f};
// Height of the name strip along an entry's bottom edge; it spans the full width of the cell.
constexpr float kEntryStrip = 44.0f;
constexpr Vec2 kPickerSize{200.0f, 190.0f};
constexpr float kRadius = 18.0f;
// Fill of the border boxes, so that only their outline shows and the picture stays visible inside
// it.
const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kStarGold = Color::FromHex(0xFFC93C);
const Color kNameColour = Color::FromHex(0xFFFFFF);

// A text that shows one "String Table" entry in the player's language.
engine::UIText& LocalisedText(engine::GameObject& parent, const std::string& name, const UILayout& layout,
                              int64_t entry, float fontSize, engine::LocalizeStringEvent** binding = nullptr) {
    // The text starts empty because ShowEntryIn ties it to the entry that supplies the words. A
    // caller that needs to reach that tie later passes `binding`; the entry template does, the
    // pickers do not.
    engine::GameObject& object = UIFactory::MakeText(parent, name, layout, "", fontSize, kNameColour);
    auto* text = object.GetComponent<engine::UIText>();
    engine::LocalizeStringEvent& locale = ShowEntryIn(*text, entry);
    if (binding) *binding = &locale;
    return *text;
}

engine::UIImage& Image(engine::GameObject& parent, const std::string& name, const UILayout& layout,
                       engine::SpritePtr sprite, Color tint = kWhite) {
    auto& image = *UIFactory::MakeImage(parent, name, layout, std::move(sprite), tint).GetComponent<engine::UIImage>();
    // These images lie on top of a button, so they must not take the pointer: a press on a picture
    // or border has to reach the button's own image below. The entry's background is added without
    // this helper and so keeps its default.
    image.raycastTarget = false;
    return image;
}

// The entry's three looks, normal and favourite.
struct EntryLooks {
    // One set serves the whole template. Every clone points at these sprites, so the six boxes are
    // not made again for each entry.
    engine::SpritePtr backgroundNorm, backgroundFav, borderNorm, borderFav, bottomNorm, bottomFav;

    explicit EntryLooks(UIArt& art)
        : backgroundNorm(art.RoundedBox(kEntrySize, kRadius, Color::FromHex(0xF6EEDF), std::nullopt, 0.0f, false)),
          backgroundFav(art.RoundedBox(kEntrySize, kRadius, Color::FromHex(0xFFF1B8), std::nullopt, 0.0f, false)),
          borderNorm(art.RoundedBox(kEntrySize, kRadius, kClear, Color::FromHex(0x8A6A4A), 4.0f, false)),
          borderFav(art.RoundedBox(kEntrySize, kRadius, kClear, Color::FromHex(0xE0A100), 7.0f, false)),
          bottomNorm(art.RoundedBox({kEntrySize.x, kEntryStrip}, kRadius, Color::FromHex(0x8A6A4A), std::nullopt, 0.0f,
                                    false)),
          bottomFav(art.RoundedBox({kEntrySize.x, kEntryStrip}, kRadius, Color::FromHex(0xE0A100), std::nullopt, 0.0f,
                                   false)) {}
};

// Runs once for each clone on a fresh root object. It adds the components first, then the child
// images and texts, and stores pointers to all of them in the Index, which belongs to the same
// object tree.
void BuildEntry(engine::GameObject& root, const EntryLooks& looks) {
    root.AddComponent<engine::UIRect>(UILayout::Centered(kEntrySize));
    auto& background = root.AddComponent<engine::UIImage>(looks.backgroundNorm, kWhite);
    auto& index = root.AddComponent<game::Index>();
    auto& button = root.AddComponent<engine::UIButton>();
    root.AddComponent<game::PlayAudioOnButtonClick>();
    engine::Ref<game::Index> self(&index);
    // A press is a step of the developer sequence and opens the statistics of an unlocked animal.
    button.AddListener([self] {
        // The listener holds a reference that can be tested, not a bare pointer, so a press after
        // the Index is gone does nothing.
        if (!self) return;
        self->_Checking();
        self->_OpenStats();
    });
    // The Index receives both the normal and the favourite sprite of each part, while the images
    // themselves start with the normal ones.
    index.backgroundImage = &background;
    index.backgroundNormSprite = looks.backgroundNorm;
    index.backgroundFavSprite = looks.backgroundFav;
    // The picture has no sprite yet, since the template does not know which animal a clone will
    // show. It spans 8 to 128 from the top of the 190 high cell, and the strip starts at 190 - 44
    // = 146, which leaves a gap of 18.
    index.animalImage =
        &Image(root, "Picture", UILayout::At({0.5f, 0.0f}, kEntryPicture, {0.0f, 8.0f}, {0.5f, 0.0f}), nullptr);
    index.animalImage->preserveAspect = true;
    index.bottomImage = &Image(
        root, "Bottom", UILayout::At({0.5f, 1.0f}, {kEntrySize.x, kEntryStrip}, {}, {0.5f, 1.0f}), looks.bottomNorm);
    index.bottomNormSprite = looks.bottomNorm;
    index.bottomFavSprite = looks.bottomFav;
    engine::GameObject& strip = index.bottomImage->gameObject();
    // The name is made with entry 0 because the animal is still unknown, and its binding goes to
    // the Index along with the text.
    engine::LocalizeStringEvent* locale = nullptr;
    index.animalNameText = &LocalisedText(strip, "Name", UILayout::Fill({6.0f, 0.0f, 6.0f, 0.0f}), 0, 21.0f, &locale);
    index.animalNameLocale = locale;
    index.borderImage = &Image(root, "Border", UILayout::Fill(), looks.borderNorm);
    index.borderNormSprite = looks.borderNorm;
    index.borderFavSprite = looks.borderFav;
    // The star is a text character, not a sprite, so `starImage` takes the whole object. It starts
    // switched off, in keeping with the normal look of the other parts.
    engine::GameObject& star = UIFactory::MakeText(
        root, "Star", UILayout::At({1.0f, 0.0f}, {44.0f, 44.0f}, {-4.0f, 2.0f}, {1.0f, 0.0f}), "★", 38.0f, kStarGold);
    star.SetActive(false);
    index.starImage = &star;
}

// The operations a group picker's press runs: the group's page with its title, freshly refreshed.
void WirePickerPress(engine::GameObject& picker, int group, const std::string& titleName) {
    // The listener keeps the scene and looks up the operations at the time of the press, so
    // operations registered after the pickers are built are found too. The page and title are
    // copied into it because the arguments end with this call.
    engine::Scene* scene = &picker.GetScene();
    const std::string page = BookBuilder::PageName(group);
    picker.GetComponent<engine::UIButton>()->AddListener([scene, page, titleName] {
        engine::OperationRegistry& ops = scene->operations();
        // The order matters: old pages are hidden, entries and title are brought up to date, and
        // only then are the shared top bar and the group's page shown.
        ops.Call("UIManager._HideIndexCanvases", "");
        ops.Call("AnimalManager._UpdateIndex", "");
        ops.Call("UIManager._ChangeIndexTitleText", titleName);
        ops.Call("UIManager._ShowCanvas", "canvasTopIndex");
        ops.Call("UIManager._ShowCanvas", page);
    });
}

void BuildPicker(engine::GameObject& grid, const BookGroupDef& def, const game::AnimalManager& animals, UIArt& art) {
    // Cuts the group's bare name out of its page name, so picker, title and page share one
    // spelling: "indexPageFavourites" gives "Favourites" and from that "indexPickerFavourites".
    const std::string group = BookBuilder::PageName(def.group).substr(std::string("indexPage").size());
    engine::GameObject& root = UIFactory::MakeButton(
        grid, "indexPicker" + group, UILayout::Centered(kPickerSize), "", {}, kWhite,
        art.RoundedBox(kPickerSize, kRadius, Color::FromHex(0xFFFFFF, 0.55f), std::nullopt, 0.0f, false));
    root.AddComponent<game::PlayAudioOnButtonClick>();
    auto& picker = root.AddComponent<game::IndexPicker>();
    picker.group = static_cast<game::IndexGroup>(def.group);
    picker.color = def.color;
    // Both the lookup and the pointer it yields are tested before use; when either is null, the
    // picker simply keeps its default `animalSprite`.
    if (const auto* pick = animals.ANIMALPICKS.Pick(static_cast<game::Animal>(def.picture)); pick && *pick)
        picker.animalSprite = (*pick)->gameplaySprite;
    picker.imageInside = root.GetComponent<engine::UIImage>();
    picker.imageBorder =
        &Image(root, "Border", UILayout::Fill(), art.RoundedBox(kPickerSize, kRadius, kClear, kWhite, 6.0f, false));
    picker.imageAnimal =
        &Image(root, "Picture", UILayout::At({0.5f, 0.0f}, {150.0f, 92.0f}, {0.0f, 10.0f}, {0.5f, 0.0f}), nullptr);
    picker.imageAnimal->preserveAspect = true;
    // This string names the title's object here and is also the argument the press sends to
    // UIManager._ChangeIndexTitleText, so the two must stay the same.
    const std::string titleName = "indexTitle" + group;
    LocalisedText(root, titleName, UILayout::At({0.5f, 0.0f}, {190.0f, 34.0f}, {0.0f, 104.0f}, {0.5f, 0.0f}),
                  def.titleEntry, 22.0f);
    // The parts are stacked by hand in the 190 high picker: picture 10 to 102, title 104 to 138,
    // bar 148 to 178. A change to one height has to leave room for the next.
    const UILayout bar = UILayout::At({0.5f, 1.0f}, {160.0f, 30.0f}, {0.0f, -12.0f}, {0.5f, 1.0f});
    engine::UIImage& back =
        Image(root, "ProgressBack", bar,
              art.RoundedBox(bar.size, 12.0f, Color::FromHex(0x1E2446, 0.6f), std::nullopt, 0.0f, false));
    // The bar and its text are children of the back image, so switching the back off hides all
    // three. The bar is laid out over the full width of the back.
    picker.imageProgress = &Image(back.gameObject(), "Progress", UILayout::Fill(),
                                  art.RoundedBox(bar.size, 12.0f, Color::FromHex(0x4CC46A), std::nullopt, 0.0f, false));
    picker.currentProgressText =
        UIFactory::MakeText(back.gameObject(), "ProgressText", UILayout::Fill(), "", 22.0f, kWhite)
            .GetComponent<engine::UIText>();
    // The favourites show their count on their own page instead of a bar.
    if (picker.group == game::IndexGroup::Favourites) back.gameObject().SetActive(false);
    WirePickerPress(root, def.group, titleName);
}

}  // namespace

// The favourites are tested first because their value lies beyond the named groups and would fail
// the range check. Any other value out of range gives the bare "indexPage" instead of reading past
// the name table.
std::string BookBuilder::PageName(int group) {
    if (group == static_cast<int>(game::IndexGroup::Favourites)) return "indexPageFavourites";
    if (group < 0 || group >= game::kEntryGroupCount) return "indexPage";
    return "indexPage" + std::string(game::kIndexGroupNames[static_cast<size_t>(group)]);
}

// The looks live in a shared pointer held by the template's function, because that function runs
// after this call has returned and needs the same sprites for each clone.
engine::Template BookBuilder::EntryTemplate(UIArt& art) {
    auto looks = std::make_shared<EntryLooks>(art);
    return engine::Template{"Index", [looks](engine::GameObject& root) { BuildEntry(root, *looks); }};
}

void BookBuilder::BuildPickers(const BookContent& book, const game::AnimalManager& animals,
                               const UIElementIndex& elements, UIArt& art, std::vector<engine::ContentError>& errors) {
    engine::GameObject* grid = elements.Find(kPickerGrid);
    if (!grid) {
        errors.push_back(
            {"scene", 0, std::string("no element named \"") + kPickerGrid + "\" for the book's group pickers"});
        return;
    }
    // Pickers are added in the order of the content file, and that order is their order in the
    // grid.
    for (const BookGroupDef& def : book.groups) BuildPicker(*grid, def, animals, art);
}

}  // namespace scene
