#pragma once
// Every interface field of the end-of-run summary, one line each. EndManager declares its fields
// from this list, the UI field binder wires and checks them from it (by the element of the same
// name in a layout), the scene builder requires each to be wired, and the dump's "end" section
// shows the SHOWN ones; so a new field is one line here and an element in a layout.
//   FIELD(T, name): the element's T
//   SHOWN(name):    a text the dump shows

// clang-format off
#define CD_END_MANAGER_FIELDS(FIELD, SHOWN)                                                  \
    /* Shows roundTotalCoinsCollected (or the test summary sentence). */                     \
    SHOWN(roundTotalCoinsNumber)                                                             \
    /* Shows roundTotalTime. */                                                              \
    SHOWN(roundTotalTimeNumber)                                                              \
    /* Shows roundTotalDistanceRan. */                                                       \
    SHOWN(roundTotalDistanceNumber)                                                          \
    /* Shows roundCoinsCollected. */                                                         \
    FIELD(engine::UIText, roundCoinsNumber)                                                  \
    /* Shows roundDiamondsCollected. */                                                      \
    FIELD(engine::UIText, roundDiamondsNumber)                                               \
    /* Shows roundHeartsCollected. */                                                        \
    FIELD(engine::UIText, roundHeartsNumber)                                                 \
    /* Shows roundGoldHeartsCollected. */                                                    \
    FIELD(engine::UIText, roundGoldHeartsNumber)                                             \
    /* Shows roundAnimalGoodsCollected. */                                                   \
    FIELD(engine::UIText, roundAnimalGoodsNumber)                                            \
    /* Shows roundGoldAnimalGoodsCollected. */                                               \
    FIELD(engine::UIText, roundGoldAnimalGoodsNumber)                                        \
    /* Icon of the runner's normal goods. */                                                 \
    FIELD(engine::UIImage, animalGood)                                                       \
    /* Icon of the runner's gold goods. */                                                   \
    FIELD(engine::UIImage, animalGoodGold)
// clang-format on
