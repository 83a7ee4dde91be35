#pragma once

#include "model/Position.h"

namespace tesk {

// What one step of a game did, told from the positions before and after it: as the player
// names a move, whatever moves of the rules it took.
struct Step {
    enum class Kind {
        None,     // the same pieces where they were
        Take,     // a piece taken into the tray
        Turn,     // the piece in the tray turned
        Mirror,   // the piece in the tray turned over
        Drop,     // the piece in the tray dropped as it stood
        Lay,      // a piece laid in one step: taken or turned, and dropped, as a hint lays one
        Move,     // a placed piece moved
        TakeBack, // a placed piece taken back
        Pieces,   // several placed pieces changed at once
        Solution, // several pieces changed at once, leaving the board complete
    };
    Kind kind = Kind::None;
    // The palette button of the piece it moved; for several, how many changed.
    int button = 0;

    friend bool operator==(const Step&, const Step&) = default;
};

Step stepBetween(const Position& before, const Position& after);

} // namespace tesk
