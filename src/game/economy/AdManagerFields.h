#pragma once
// Every interface field of the ads' bookkeeping, one line each, all of them objects. AdManager
// declares its fields from this list, the UI field binder wires and checks them from it (by the
// element of the same name in a layout), the scene builder requires each to be wired, and the
// dump's "ads" section says whether each SHOWN one is switched on; so a new field is one line here
// and an element in a layout.
//   FIELD(name):       the element's object
//   SHOWN(name, key):  an object the dump reports as switched on or off under key

// clang-format off
#define CD_AD_MANAGER_FIELDS(FIELD, SHOWN)                                                   \
    /* Carries the interstitial ad adapter. */                                               \
    FIELD(showInterstitialAdButton)                                                          \
    /* Shown during the five seconds before an interstitial ad. */                           \
    SHOWN(sponsorSihlouette, sponsorShown)                                                   \
    /* The coin ad button of the start screen. */                                            \
    SHOWN(userAdCoinGO, userAdCoinShown)                                                     \
    /* The ranch-box ad button of the start screen. */                                       \
    SHOWN(userAdRanchGO, userAdRanchShown)
// clang-format on
