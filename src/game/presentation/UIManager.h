#pragma once
// The screens controller: holds every panel, text field and button of the interface and switches
// panels for everyone else (plain and animated show and hide, the silhouette backdrop, the game-over
// panel's variants, the start text's animation and the collection book's title).

#include <string>
#include <vector>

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
    /// Start screen.
    engine::Ref<engine::Panel> canvasStart;
    /// The start prompt text's animation; triggers "START" and "VANISH".
    engine::Ref<engine::Animator> animatorStartText;
    /// End-of-run screen (animated).
    engine::Ref<engine::Panel> canvasGameover;
    /// Title of the end-of-run screen.
    engine::Ref<engine::UIText> gameoverTitleText;
    /// Back-to-start button of the end-of-run screen.
    engine::Ref<engine::GameObject> mainMenuButton;
    /// Extra-life ad button of the end-of-run screen.
    engine::Ref<engine::GameObject> rewardedAdButton;
    /// Back-to-level-picker button of the end-of-run screen.
    engine::Ref<engine::GameObject> backLevelPickerButton;
    /// Top bar of the start screen.
    engine::Ref<engine::Panel> canvasTop;
    /// Bar shown during a run.
    engine::Ref<engine::Panel> canvasBottom;
    /// Gameplay panel.
    engine::Ref<engine::Panel> canvasGameplay;
    /// First heart icon.
    engine::Ref<engine::Panel> canvasHeart1;
    /// Second heart icon.
    engine::Ref<engine::Panel> canvasHeart2;
    /// Third heart icon.
    engine::Ref<engine::Panel> canvasHeart3;
    /// The break look of each heart icon, first to third; trigger "BREAK" plays it.
    engine::Ref<engine::Animator> heartBreak1;
    engine::Ref<engine::Animator> heartBreak2;
    engine::Ref<engine::Animator> heartBreak3;
    /// "New best!" on the end-of-run screen, shown after a run that beat a high score.
    engine::Ref<engine::GameObject> newBestBadge;
    /// Coin counter.
    engine::Ref<engine::UIText> coinNumber;
    /// Heart counter.
    engine::Ref<engine::UIText> heartNumber;
    /// Diamond counter.
    engine::Ref<engine::UIText> diamondNumber;
    /// Time score counter.
    engine::Ref<engine::UIText> scoreNumber;
    /// Coin counter in the shop.
    engine::Ref<engine::UIText> shopCoinNumber;
    /// Diamond counter in the shop.
    engine::Ref<engine::UIText> shopDiamondNumber;
    /// The shout shown when the chaser appears.
    engine::Ref<engine::GameObject> shoutGO;

    /// Top bar of the level picker.
    engine::Ref<engine::Panel> canvasTopLevelPicker;
    /// Top bar of the shop.
    engine::Ref<engine::Panel> canvasTopShop;
    /// Top bar of the settings.
    engine::Ref<engine::Panel> canvasTopSettings;
    /// Top bar of the collection book.
    engine::Ref<engine::Panel> canvasTopIndex;
    /// Level picker (animated; a developer tool).
    engine::Ref<engine::Panel> canvasLevelPicker;

    /// Shop.
    engine::Ref<engine::Panel> canvasShop;
    /// Shop message box.
    engine::Ref<engine::Panel> canvasShopPrompt;
    /// Shop message box text.
    engine::Ref<engine::UIText> shopPromptText;
    /// One message object per shop prompt kind.
    std::vector<engine::Ref<engine::GameObject>> shopPromptGos;
    /// Box opening screen.
    engine::Ref<engine::Panel> canvasBoxRewarded;
    /// The ranch box (box B).
    engine::Ref<engine::GameObject> shopBox;
    /// The farm box (box A).
    engine::Ref<engine::GameObject> shopBoxFarm;
    /// The animal won from the ranch box.
    engine::Ref<engine::UIImage> shopBoxRewardImage;
    /// The animal won from the farm box.
    engine::Ref<engine::UIImage> shopBoxFarmRewardImage;
    /// The ranch box's opening animation.
    engine::Ref<engine::Animator> shopBoxAnim;
    /// The farm box's opening animation.
    engine::Ref<engine::Animator> shopBoxFarmAnim;
    /// Reward text of the ranch box.
    engine::Ref<engine::UIText> shopBoxRewardText;
    /// Reward text of the farm box.
    engine::Ref<engine::UIText> shopBoxFarmRewardText;
    /// Name of the animal won from the ranch box.
    engine::Ref<engine::UIText> animalNameBox;
    /// Name of the animal won from the farm box.
    engine::Ref<engine::UIText> animalNameFarmBox;
    /// Ranch box reward text looked up in the string table.
    engine::Ref<engine::LocalizeStringEvent> shopBoxLocalText;
    /// Farm box reward text looked up in the string table.
    engine::Ref<engine::LocalizeStringEvent> shopBoxFarmLocalText;

    /// Rewarded-ad offer panel.
    engine::Ref<engine::Panel> canvasAdRewarded;
    /// Interstitial-ad panel.
    engine::Ref<engine::Panel> canvasAdInterstitial;
    /// Start-screen ad offer panel.
    engine::Ref<engine::Panel> canvasAdUser;
    /// Box won from a rewarded ad.
    engine::Ref<engine::Panel> canvasAdInterstitialBox;
    /// Prize after an interstitial ad.
    engine::Ref<engine::Panel> canvasAdInterstitialPrize;
    /// Coins and diamonds won from a rewarded ad.
    engine::Ref<engine::Panel> canvasAdRewardedPrize;
    /// Notice shown when a rewarded ad fails to show.
    engine::Ref<engine::Panel> canvasAdNone;
    /// Prize amount after an interstitial ad.
    engine::Ref<engine::UIText> interstitialRewardText;
    /// Currency icon of the interstitial prize.
    engine::Ref<engine::UIImage> interstitialCurrency;
    /// "+n" coins of a rewarded ad.
    engine::Ref<engine::UIText> RewardedCoinRewardText;
    /// "+n" diamonds of a rewarded ad.
    engine::Ref<engine::UIText> RewardedDiamondRewardText;

    /// Settings.
    engine::Ref<engine::Panel> canvasSettings;
    /// Review request.
    engine::Ref<engine::Panel> canvasReview;
    /// Review request text.
    engine::Ref<engine::UIText> reviewText;
    /// First review request variant.
    engine::Ref<engine::GameObject> reviewOneGo;
    /// Second review request variant.
    engine::Ref<engine::GameObject> reviewTwoGo;
    /// Reset panel.
    engine::Ref<engine::Panel> canvasReset;
    /// Reset confirmation.
    engine::Ref<engine::Panel> canvasResetConfirmed;
    /// Developer panel.
    engine::Ref<engine::Panel> canvasDev;

    /// Title of the open collection-book group.
    engine::Ref<engine::UIText> indexGroupText;
    /// The group pages of the collection book.
    std::vector<engine::Ref<engine::Panel>> indexCanvases;
    /// Notice that the favourites list is full.
    engine::Ref<engine::Panel> indexFavoriteFull;
    /// Runner picker.
    engine::Ref<engine::Panel> canvasAnimalPicker;
    /// Barn entrance on the start screen.
    engine::Ref<engine::Panel> canvasBarnPicker;
    /// The silhouette backdrop; its animation drives its opacity.
    engine::Ref<engine::Panel> canvasSihlouette;
    /// The silhouette's animation; triggers "SHOW" and "FADE".
    engine::Ref<engine::Animator> animatorSihlouette;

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
