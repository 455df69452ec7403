/*
 * Supplies two things for developer screens: a template for level picker buttons and the drifting
 * background patterns. The template carries its sprite along and builds a button's parts whenever
 * it is instantiated. The patterns already exist as interface elements and are only looked up by
 * name and set moving.
 */
#include "scene/dev/DeveloperScreens.h"

#include "game/presentation/PlayAudioOnButtonClick.h"
#include "game/world/DiagonalParallax.h"
#include "game/world/LevelPicker.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "scene/ui/UIArt.h"
#include "scene/ui/UIElementIndex.h"

namespace scene {
namespace {

constexpr engine::Vec2 kButtonSize{120.0f, 120.0f};
constexpr float kLabelSize = 52.0f;
// Texture units per second the patterns drift by: right and down.
constexpr float kDriftX = 0.05f;
// With a repetition every 160 pixels, 0.05 is 8 pixels a second, so a pattern looks the same again
// after 20 seconds.
constexpr float kDriftY = 0.05f;
// Pixels of screen one repetition of a pattern covers.
constexpr float kPatternTile = 160.0f;

void BuildPickerButton(engine::GameObject& root, const engine::SpritePtr& look) {
    root.AddComponent<engine::UIRect>(engine::UILayout::Centered(kButtonSize));
    root.AddComponent<engine::UIImage>(look, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    auto& button = root.AddComponent<engine::UIButton>();
    root.AddComponent<game::PlayAudioOnButtonClick>();
    auto& picker = root.AddComponent<game::LevelPicker>();
    // The label starts empty; the picker gets hold of it here so that it can be filled in later.
    picker.levelText = engine::UIFactory::MakeText(root, "Label", engine::UILayout::Fill(), "", kLabelSize,
                                                   engine::Color::FromHex(0xFFFFFF))
                           .GetComponent<engine::UIText>();
    // The listener tests this reference before the call, so a click does nothing once the picker
    // is gone.
    engine::Ref<game::LevelPicker> self(picker);
    button.AddListener([self] {
        if (self) self->_SpawnSpecificLevel();
    });
}

}  // namespace

engine::Template DeveloperScreens::PickerButtonTemplate(UIArt& art) {
    // Drawn once and captured by the template, so all buttons made from it share one sprite.
    engine::SpritePtr look = art.RoundedBox(kButtonSize, 24.0f, engine::Color::FromHex(0x8E6CF0),
                                            engine::Color::FromHex(0xFFFFFF), 4.0f, true);
    return engine::Template{"levelPickerButton", [look](engine::GameObject& root) { BuildPickerButton(root, look); }};
}

void DeveloperScreens::StartPatterns(const UIElementIndex& elements) {
    for (const char* name : kPatterns) {
        engine::GameObject* object = elements.Find(name);
        // A pattern missing from the interface is skipped and the others still start.
        if (!object) continue;
        auto& drift = object->AddComponent<game::DiagonalParallax>();
        auto* image = object->GetComponent<engine::UIImage>();
        if (!image) continue;
        // The patterns fill the whole 1280 x 720 frame.
        image->uvRect = {0.0f, 0.0f, 1280.0f / kPatternTile, 720.0f / kPatternTile};
        // The rectangle set above spans 8 by 4.5 repetitions, which keeps each one square on
        // screen.
        drift._img = image;
        drift._x = kDriftX;
        drift._y = kDriftY;
    }
}

}  // namespace scene
