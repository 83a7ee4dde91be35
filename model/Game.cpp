#include "model/Game.h"

namespace tesk {

namespace {

// Whether a turn leaves the piece in the tray as it was: the same shape, only moved in the tray.
bool keepsShape(const Position& before, const Position& after) {
    return normalized(before.cellsOf(before.trayPiece())) ==
           normalized(after.cellsOf(after.trayPiece()));
}

} // namespace

Change Game::play(const Move& move) {
    return play(std::vector<Move>{move});
}

Change Game::play(const std::vector<Move>& moves) {
    struct Played {
        Change change;
        Position after;
    };
    std::vector<Played> played;
    Rules trial = rules_;
    for (const Move& m : moves) {
        const Change change = trial.play(m, [&](const Change& c) {
            played.push_back({c, trial.position()});
        });
        if (!change)
            return change;
    }
    History::Group group(history_);
    for (std::size_t i = 0; i < played.size(); ++i) {
        played[i].change.endsStep = i + 1 == played.size();
        commit(played[i].change, played[i].after);
    }
    return played.empty() ? Change{} : played.back().change;
}

void Game::commit(const Change& change, const Position& after) {
    // Turned onto itself, the piece is as it was: nothing for an undo to show.
    const bool sameShape =
        change.kind == Change::Kind::Turned && keepsShape(rules_.position(), after);
    rules_.restore(after);
    switch (change.kind) {
    case Change::Kind::NewGame:
    case Change::Kind::Selected:
        history_.reset(after);
        break;
    case Change::Kind::Turned:
        if (sameShape)
            history_.amend(after);
        else
            history_.record(after);
        break;
    default:
        history_.record(after);
        break;
    }
    report(change);
}

Change Game::undo() {
    return history_.canUndo() ? back(history_.undo()) : Change{};
}

Change Game::redo() {
    return history_.canRedo() ? back(history_.redo()) : Change{};
}

Change Game::back(const Position& kept) {
    const Change change = rules_.restore(kept);
    report(change);
    return change;
}

Change Game::start(const Position& position, Start how) {
    const Change change = rules_.restore(position);
    if (how == Start::AsAStep)
        history_.open(position);
    else
        history_.reset(position);
    report(change);
    return change;
}

void Game::report(const Change& change) {
    if (onChange)
        onChange(change);
}

} // namespace tesk
