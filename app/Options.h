#pragma once

namespace tesk {

// The player's settings, as the window starts at every run; nothing keeps them between runs.
// The menu ticks show them (the window description ticks them as they start) and are never
// read back.
struct Options {
    bool sound = true;        // the cues sound
    bool iconBar = true;      // the icon bar is shown
    bool statusBar = true;    // the status bar is shown
    bool letters = false;     // each square carries its piece's letter
    bool solvability = false; // the status bar shows whether the board can still be completed
};

} // namespace tesk
