#pragma once

#include <functional>

namespace tesk {

class SoundService;

// The services that reach outside the process; tests pass recording fakes.
struct Services {
    SoundService* sound = nullptr;
    // Ends the process at once with the exit code.
    std::function<void(int)> exit;
};

} // namespace tesk
