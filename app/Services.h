#pragma once

#include <functional>

namespace tesk {

class HelpService;
class PrintService;
class SoundService;

// The services that reach outside the process; tests pass recording fakes.
struct Services {
    SoundService* sound = nullptr;
    HelpService* help = nullptr;
    PrintService* print = nullptr;
    // Ends the process at once with the exit code.
    std::function<void(int)> exit;
};

} // namespace tesk
