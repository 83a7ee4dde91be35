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

Refusal Game::expand(const std::vector<Move>& moves, std::vector<Move>& steps) const {
    Rules trial = rules_;
    for (const Move& m : moves) {
        if (const Refusal why = trial.canPlay(m); why != Refusal::None)
            return why;
        if (m.kind == Move::Kind::Place)
            for (const Move& step : trial.movesToLay(m)) {
                steps.push_back(step);
                trial.play(step);
            }
        else {
            steps.push_back(m);
            trial.play(m);
        }
    }
    return Refusal::None;
}

Change Game::play(const std::vector<Move>& moves) {
    std::vector<Move> steps;
    if (const Refusal why = expand(moves, steps); why != Refusal::None) {
        Change change;
        change.refused = why;
        return change;
    }
    Change last;
    History::Group group(history_);
    for (std::size_t i = 0; i < steps.size(); ++i)
        last = apply(steps[i], i + 1 == steps.size());
    return last;
}

Change Game::apply(const Move& move, bool endsStep) {
    const Position before = move.kind == Move::Kind::Turn ? rules_.position() : Position{};
    Change change = rules_.play(move);
    change.endsStep = endsStep;
    switch (change.kind) {
    case Change::Kind::None:
        return change;
    case Change::Kind::NewGame:
    case Change::Kind::Selected:
        history_.reset(rules_.position());
        break;
    case Change::Kind::Turned:
        // Turned onto itself, the piece is as it was: nothing for an undo to show.
        if (keepsShape(before, rules_.position()))
            history_.amend(rules_.position());
        else
            history_.record(rules_.position());
        break;
    default:
        history_.record(rules_.position());
        break;
    }
    report(change);
    return change;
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

Change Game::start(const Position& position) {
    const Change change = rules_.restore(position);
    history_.reset(position);
    report(change);
    return change;
}

void Game::report(const Change& change) {
    if (onChange)
        onChange(change);
}

} // namespace tesk
