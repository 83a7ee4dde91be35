#pragma once

// The solver's readers and messages use the model's view of outside text.
#include "model/Text.h"

namespace tesk::solver {
using tesk::isShown;
using tesk::printable;
using tesk::utf8At;
using tesk::Utf8Char;
} // namespace tesk::solver
