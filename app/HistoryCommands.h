#pragma once

#include "app/GameStep.h"

#include <QString>
#include <functional>

class QKeyEvent;

namespace tesk {

struct Controls;
class Game;
class TextService;

// Undo and redo, each saying what it undid or redid where the keys' moves are said, or that
// there was nothing to do, even from the key of a command that is off.
class HistoryCommands {
public:
    struct Host {
        std::function<bool(const GameStep&)> play;
        std::function<void(const QString&)> announce;
    };
    HistoryCommands(const Game& game, const Controls& controls, const TextService& texts,
                    Host host);

    void undo();
    void redo();
    // Undo's and Redo's keys with nothing to do say so; true when the key was one of them.
    bool saysNothingToDo(const QKeyEvent& event) const;

private:
    // What one step did, from the positions before and after it.
    QString stepWords(const Position& before, const Position& after) const;

    const Game& game_;
    const Controls& controls_;
    const TextService& texts_;
    Host host_;
};

} // namespace tesk
