#pragma once

#include "app/Options.h"

#include <functional>
#include <utility>
#include <vector>

namespace tesk {

class ControlStates;
class TextService;

// The player's options: each switched by its command, its tick shown from it, and what it
// changes in the window done by the effect bound to it.
class WindowOptions {
public:
    WindowOptions(const ControlStates& states, const TextService& texts);

    const Options& options() const { return options_; }
    // `effect` gets the option's new value each time it is switched.
    void onSwitch(bool Options::*option, std::function<void(bool)> effect);
    void toggle(bool Options::*option);
    // Every tick from the options and the language.
    void showTicks() const;

private:
    const ControlStates& states_;
    const TextService& texts_;
    Options options_;
    std::vector<std::pair<bool Options::*, std::function<void(bool)>>> effects_;
};

} // namespace tesk
