#pragma once

namespace tesk {

// The five moments of play that sound a cue.
enum class Cue { Click1, Click2, Pose, Rot, Suppr };

} // namespace tesk
