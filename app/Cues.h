#pragma once

#include "play/Cue.h"

namespace tesk {

// The sound file of each cue, at the fixed paths the game names them by.
struct CueRow {
    Cue cue;
    const char* path;
};

inline constexpr CueRow cueTable[] = {
    {Cue::Click1, "C:\\Tesks\\Click1.wav"}, {Cue::Click2, "C:\\Tesks\\Click2.wav"},
    {Cue::Pose, "C:\\Tesks\\Pose.wav"},     {Cue::Rot, "C:\\Tesks\\Rot.wav"},
    {Cue::Suppr, "C:\\Tesks\\Suppr.wav"},
};

inline const char* cuePath(Cue cue) {
    for (const CueRow& row : cueTable)
        if (row.cue == cue)
            return row.path;
    return "";
}

} // namespace tesk
