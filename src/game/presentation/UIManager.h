#pragma once
// The screens controller: holds every panel, text field and button of the interface and switches
// panels for everyone else (plain and animated show and hide, the silhouette backdrop, the game-over
// panel's variants, the start text's animation and the collection book's title).

#include <string>
#include <vector>

#include "game/presentation/UIManagerFields.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Coroutine.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIText.h"

namespace engine {
class Scene;
class Animator;
class LocalizeStringEvent;
}  // namespace engine

namespace game {

/// Panels, texts and buttons of the interface and the operations that switch them.
class UIManager : public engine::Component {
public:
    // The fields, declared from the list in UIManagerFields.h (each with its comment there).
#define CD_UI_DECLARE(T, name) engine::Ref<T> name;
#define CD_UI_DECLARE_SHOWN(name) engine::Ref<engine::UIText> name;
#define CD_UI_DECLARE_LIST(T, name) std::vector<engine::Ref<T>> name;
    CD_UI_MANAGER_FIELDS(CD_UI_DECLARE, CD_UI_DECLARE_SHOWN, CD_UI_DECLARE_LIST)
#undef CD_UI_DECLARE
#undef CD_UI_DECLARE_SHOWN
#undef CD_UI_DECLARE_LIST

    /// The scene's UIManager, found once and remembered until it is destroyed.
    static UIManager* MyInstance(engine::Scene& scene);

    /// Opacity 1 and blocks input.
    void _ShowCanvas(engine::Ref<engine::Panel> panel);
    /// Opacity 0 and stops blocking input; the panel stays active.
    void _HideCanvas(engine::Ref<engine::Panel> panel);
    /// Raises the silhouette, shows the panel, blocks input and triggers "START" on it.
    void _ShowAnimCanvas(engine::Ref<engine::Panel> panel);
    /// Triggers "END" on the panel and stops it blocking input; its animation owns the opacity.
    void _HideAnimCanvas(engine::Ref<engine::Panel> panel);
    /// Triggers "SHOW" on the silhouette.
    void ShowSihlouette();
    /// Starts FadeSihlouette(0.05).
    void Fade();
    /// Waits delay seconds of game time, then triggers "FADE" on the silhouette.
    engine::Coroutine FadeSihlouette(float delay);
    /// Hides every page of the collection book.
    void _HideIndexCanvases();
    /// Sets the end-of-run screen's variant: "YES" after a scored run, "NO" after a level test.
    void _SetGameoverUI(const std::string& gameoverYESNO);
    /// Fires the named trigger on the start text's animation.
    void TriggerStartTextAnim(const std::string& CAPS);
    /// The start control was pressed (while picking a runner too): the barn's picker and the top bar
    /// go, the bottom bar shows.
    void ShowRunScreens();
    /// A run starts: the start text vanishes.
    void OnRunStart();
    /// Does nothing.
    void ResetAnimalChooser();
    /// Plays the break look on the heart icon of that place (0 = first, 2 = third); others do nothing.
    void BreakHeart(int heartIndex);
    /// Shows or hides "New best!" on the end-of-run screen.
    void ShowNewBest(bool shown);
    /// Copies the text of newText into the collection book's title.
    void _ChangeIndexTitleText(engine::Ref<engine::UIText> newText);
};

}  // namespace game
