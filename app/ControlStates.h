#pragma once

#include "model/Rules.h"
#include "texts/Language.h"

namespace tesk {

struct Controls;
class Game;
struct Options;

// The enabled states and the ticks of the window's controls, set from the game's queries and
// the options, never read back: the palette, the turning commands, the puzzle items and the
// tick of the one in play, undo and redo, the options' ticks and the language's.
class ControlStates {
public:
    explicit ControlStates(const Controls& controls) : controls_(controls) {}

    // Every state after a change of the game, in the order a player with a screen reader hears
    // them: the game's own first, then those of the commands the game adds.
    void follow(Change::Kind kind, const Game& game) const;
    void showOptions(const Options& options, Language language) const;

private:
    void setEnabled(const char* name, bool enabled) const;

    const Controls& controls_;
};

} // namespace tesk
