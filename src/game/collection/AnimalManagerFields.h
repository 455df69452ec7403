#pragma once
// Every interface field of the animal book and its statistics panel, one line each. AnimalManager
// declares these fields from this list, the UI field binder wires and checks them from it (by the
// element of the same name in a layout), the scene builder requires each to be wired, and the
// dump's "book" section shows the SHOWN ones; so a new field is one line here and an element in a
// layout.
//   FIELD(T, name): the element's T (its object itself when T is engine::GameObject)
//   SHOWN(name):    a text the dump shows

// clang-format off
#define CD_ANIMAL_MANAGER_FIELDS(FIELD, SHOWN)                                               \
    /* The group containers of the book, and the favourites container. */                    \
    FIELD(engine::GameObject, indexUnreal)                                                   \
    FIELD(engine::GameObject, indexMagicalMisfits)                                           \
    FIELD(engine::GameObject, indexCluckinChaos)                                             \
    FIELD(engine::GameObject, indexClassics)                                                 \
    FIELD(engine::GameObject, indexForestFriends)                                            \
    FIELD(engine::GameObject, indexPrimePicks)                                               \
    FIELD(engine::GameObject, indexTinyAndAdorable)                                          \
    FIELD(engine::GameObject, indexSafariSquad)                                              \
    FIELD(engine::GameObject, indexSlimeAndScale)                                            \
    FIELD(engine::GameObject, indexTheOddLot)                                                \
    FIELD(engine::GameObject, indexFavorites)                                                \
    /* Overall book progress: "n/size" and its bar. */                                       \
    SHOWN(maxIndexProgressText)                                                              \
    FIELD(engine::UIImage, imageMaxIndexProgress)                                            \
    /* Shows the favourites count out of maxFavourites. */                                   \
    SHOWN(indexFavouriteText)                                                                \
    /* The marker of the statistics panel shown while its animal is a favourite. */          \
    FIELD(engine::GameObject, favouritedImage)                                               \
    /* The statistics panel's animation: triggers "OPEN", "CLOSE", "CHANGED", flag "FAV". */  \
    FIELD(engine::Animator, statAnimator)                                                    \
    /* The statistics panel's picture, name and four totals. */                              \
    FIELD(engine::UIImage, statAnimalImage)                                                  \
    SHOWN(statNameText)                                                                      \
    FIELD(engine::UIText, statRunsText)                                                      \
    FIELD(engine::UIText, statCoinsText)                                                     \
    FIELD(engine::UIText, statTimeText)                                                      \
    FIELD(engine::UIText, statDistanceText)                                                  \
    /* The four totals as bars against the roster's highest total of each kind. */           \
    FIELD(engine::UIImage, statRunsBar)                                                      \
    FIELD(engine::UIImage, statCoinsBar)                                                     \
    FIELD(engine::UIImage, statTimeBar)                                                      \
    FIELD(engine::UIImage, statDistanceBar)                                                  \
    /* The notice a locked animal's book entry opens: what the animal is and how to get it. */ \
    FIELD(engine::Panel, lockedAnimalPanel)                                                  \
    FIELD(engine::UIImage, lockedAnimalPicture)                                              \
    FIELD(engine::UIText, lockedAnimalName)                                                  \
    FIELD(engine::UIText, lockedAnimalHow)
// clang-format on
