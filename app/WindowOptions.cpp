/*
 * Flips one boolean option through its member pointer, refreshes the ticks, then calls the effects
 * registered for that member.
 */
#include "app/WindowOptions.h"

#include "app/ControlStates.h"
#include "app/TextService.h"

namespace tesk {

WindowOptions::WindowOptions(const ControlStates& states, const TextService& texts)
    : states_(states), texts_(texts) {}

void WindowOptions::onSwitch(bool Options::*option, std::function<void(bool)> effect) {
    effects_.emplace_back(option, std::move(effect));
}

void WindowOptions::toggle(bool Options::*option) {
    options_.*option = !(options_.*option);
    showTicks();
    // Effects run in the order they were registered; one that called onSwitch could reallocate
    // effects_ under this loop.
    for (const auto& [switched, effect] : effects_)
        if (switched == option)
            effect(options_.*option);
}

void WindowOptions::showTicks() const {
    states_.showOptions(options_, texts_.language());
}

} // namespace tesk
