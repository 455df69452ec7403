#pragma once
// What a farm box holds, as chances out of 100: an animal, nothing, diamonds or coins. The four add
// up to 100; the draw from 1 to 100 takes them in that order.

namespace game {

/// The farm box's chances in percent.
struct BoxOdds {
    int animal = 25;
    int nothing = 5;
    int diamonds = 60;
    int coins = 10;

    /// The four chances together (100 for a box that always holds something of them).
    int Total() const { return animal + nothing + diamonds + coins; }
};

}  // namespace game
