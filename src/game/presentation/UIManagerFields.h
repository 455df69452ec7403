#pragma once
// Every interface field of the screens controller, one line each. UIManager declares its fields
// from this list, the UI field binder wires and checks them from it (by the element of the same
// name in a layout), the scene builder requires each to be wired, and the dump's "texts" section
// shows the SHOWN ones; so a new field is one line here and an element in a layout.
//   FIELD(T, name): the element's T (its object itself when T is engine::GameObject)
//   SHOWN(name):    a text the dump shows
//   LIST(T, name):  the T of each of the element's children

// clang-format off
#define CD_UI_MANAGER_FIELDS(FIELD, SHOWN, LIST)                                             \
    /* Start screen. */                                                                      \
    FIELD(engine::Panel, canvasStart)                                                        \
    /* The start prompt text's animation; triggers "START" and "VANISH". */                  \
    FIELD(engine::Animator, animatorStartText)                                               \
    /* End-of-run screen (animated). */                                                      \
    FIELD(engine::Panel, canvasGameover)                                                     \
    /* Title of the end-of-run screen. */                                                    \
    SHOWN(gameoverTitleText)                                                                 \
    /* Back-to-start button of the end-of-run screen. */                                     \
    FIELD(engine::GameObject, mainMenuButton)                                                \
    /* Extra-life ad button of the end-of-run screen. */                                     \
    FIELD(engine::GameObject, rewardedAdButton)                                              \
    /* Back-to-level-picker button of the end-of-run screen. */                              \
    FIELD(engine::GameObject, backLevelPickerButton)                                         \
    /* Top bar of the start screen. */                                                       \
    FIELD(engine::Panel, canvasTop)                                                          \
    /* Bar shown during a run. */                                                            \
    FIELD(engine::Panel, canvasBottom)                                                       \
    /* Gameplay panel. */                                                                    \
    FIELD(engine::Panel, canvasGameplay)                                                     \
    /* First heart icon. */                                                                  \
    FIELD(engine::Panel, canvasHeart1)                                                       \
    /* Second heart icon. */                                                                 \
    FIELD(engine::Panel, canvasHeart2)                                                       \
    /* Third heart icon. */                                                                  \
    FIELD(engine::Panel, canvasHeart3)                                                       \
    /* The break look of each heart icon, first to third; trigger "BREAK" plays it. */       \
    FIELD(engine::Animator, heartBreak1)                                                     \
    FIELD(engine::Animator, heartBreak2)                                                     \
    FIELD(engine::Animator, heartBreak3)                                                     \
    /* "New best!" on the end-of-run screen, shown after a run that beat a high score. */    \
    FIELD(engine::GameObject, newBestBadge)                                                  \
    /* Coin counter. */                                                                      \
    SHOWN(coinNumber)                                                                        \
    /* Heart counter. */                                                                     \
    SHOWN(heartNumber)                                                                       \
    /* Diamond counter. */                                                                   \
    SHOWN(diamondNumber)                                                                     \
    /* Time score counter. */                                                                \
    SHOWN(scoreNumber)                                                                       \
    /* Coin counter in the shop. */                                                          \
    SHOWN(shopCoinNumber)                                                                    \
    /* Diamond counter in the shop. */                                                       \
    SHOWN(shopDiamondNumber)                                                                 \
    /* The shout shown when the chaser appears. */                                           \
    FIELD(engine::GameObject, shoutGO)                                                       \
    /* Top bar of the level picker. */                                                       \
    FIELD(engine::Panel, canvasTopLevelPicker)                                               \
    /* Top bar of the shop. */                                                               \
    FIELD(engine::Panel, canvasTopShop)                                                      \
    /* Top bar of the settings. */                                                           \
    FIELD(engine::Panel, canvasTopSettings)                                                  \
    /* Top bar of the collection book. */                                                    \
    FIELD(engine::Panel, canvasTopIndex)                                                     \
    /* Level picker (animated; a developer tool). */                                         \
    FIELD(engine::Panel, canvasLevelPicker)                                                  \
    /* Shop. */                                                                              \
    FIELD(engine::Panel, canvasShop)                                                         \
    /* Shop message box. */                                                                  \
    FIELD(engine::Panel, canvasShopPrompt)                                                   \
    /* Shop message box text. */                                                             \
    FIELD(engine::UIText, shopPromptText)                                                    \
    /* One message object per shop prompt kind. */                                           \
    LIST(engine::GameObject, shopPromptGos)                                                  \
    /* Box opening screen. */                                                                \
    FIELD(engine::Panel, canvasBoxRewarded)                                                  \
    /* The ranch box (box B). */                                                             \
    FIELD(engine::GameObject, shopBox)                                                       \
    /* The farm box (box A). */                                                              \
    FIELD(engine::GameObject, shopBoxFarm)                                                   \
    /* The animal won from the ranch box. */                                                 \
    FIELD(engine::UIImage, shopBoxRewardImage)                                               \
    /* The animal won from the farm box. */                                                  \
    FIELD(engine::UIImage, shopBoxFarmRewardImage)                                           \
    /* The ranch box's opening animation. */                                                 \
    FIELD(engine::Animator, shopBoxAnim)                                                     \
    /* The farm box's opening animation. */                                                  \
    FIELD(engine::Animator, shopBoxFarmAnim)                                                 \
    /* Reward text of the ranch box. */                                                      \
    FIELD(engine::UIText, shopBoxRewardText)                                                 \
    /* Reward text of the farm box. */                                                       \
    FIELD(engine::UIText, shopBoxFarmRewardText)                                             \
    /* Name of the animal won from the ranch box. */                                         \
    FIELD(engine::UIText, animalNameBox)                                                     \
    /* Name of the animal won from the farm box. */                                          \
    FIELD(engine::UIText, animalNameFarmBox)                                                 \
    /* Ranch box reward text looked up in the string table. */                               \
    FIELD(engine::LocalizeStringEvent, shopBoxLocalText)                                     \
    /* Farm box reward text looked up in the string table. */                                \
    FIELD(engine::LocalizeStringEvent, shopBoxFarmLocalText)                                 \
    /* Rewarded-ad offer panel. */                                                           \
    FIELD(engine::Panel, canvasAdRewarded)                                                   \
    /* Interstitial-ad panel. */                                                             \
    FIELD(engine::Panel, canvasAdInterstitial)                                               \
    /* Start-screen ad offer panel. */                                                       \
    FIELD(engine::Panel, canvasAdUser)                                                       \
    /* Box won from a rewarded ad. */                                                        \
    FIELD(engine::Panel, canvasAdInterstitialBox)                                            \
    /* Prize after an interstitial ad. */                                                    \
    FIELD(engine::Panel, canvasAdInterstitialPrize)                                          \
    /* Coins and diamonds won from a rewarded ad. */                                         \
    FIELD(engine::Panel, canvasAdRewardedPrize)                                              \
    /* Notice shown when a rewarded ad fails to show. */                                     \
    FIELD(engine::Panel, canvasAdNone)                                                       \
    /* Prize amount after an interstitial ad. */                                             \
    FIELD(engine::UIText, interstitialRewardText)                                            \
    /* Currency icon of the interstitial prize. */                                           \
    FIELD(engine::UIImage, interstitialCurrency)                                             \
    /* "+n" coins of a rewarded ad. */                                                       \
    FIELD(engine::UIText, RewardedCoinRewardText)                                            \
    /* "+n" diamonds of a rewarded ad. */                                                    \
    FIELD(engine::UIText, RewardedDiamondRewardText)                                         \
    /* Settings. */                                                                          \
    FIELD(engine::Panel, canvasSettings)                                                     \
    /* Review request. */                                                                    \
    FIELD(engine::Panel, canvasReview)                                                       \
    /* Review request text. */                                                               \
    FIELD(engine::UIText, reviewText)                                                        \
    /* First review request variant. */                                                      \
    FIELD(engine::GameObject, reviewOneGo)                                                   \
    /* Second review request variant. */                                                     \
    FIELD(engine::GameObject, reviewTwoGo)                                                   \
    /* Reset panel. */                                                                       \
    FIELD(engine::Panel, canvasReset)                                                        \
    /* Reset confirmation. */                                                                \
    FIELD(engine::Panel, canvasResetConfirmed)                                               \
    /* Developer panel. */                                                                   \
    FIELD(engine::Panel, canvasDev)                                                          \
    /* Title of the open collection-book group. */                                           \
    FIELD(engine::UIText, indexGroupText)                                                    \
    /* The group pages of the collection book. */                                            \
    LIST(engine::Panel, indexCanvases)                                                       \
    /* Notice that the favourites list is full. */                                           \
    FIELD(engine::Panel, indexFavoriteFull)                                                  \
    /* Runner picker. */                                                                     \
    FIELD(engine::Panel, canvasAnimalPicker)                                                 \
    /* Barn entrance on the start screen. */                                                 \
    FIELD(engine::Panel, canvasBarnPicker)                                                   \
    /* The silhouette backdrop; its animation drives its opacity. */                         \
    FIELD(engine::Panel, canvasSihlouette)                                                   \
    /* The silhouette's animation; triggers "SHOW" and "FADE". */                            \
    FIELD(engine::Animator, animatorSihlouette)
// clang-format on
