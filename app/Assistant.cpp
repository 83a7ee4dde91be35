#include "app/Assistant.h"

#include "app/SolverJobs.h"
#include "model/Rules.h"
#include "solver/Solver.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace tesk {

namespace {

// The palette button of the piece waiting in the tray, which a completion uses first.
int trayButton(const Position& p) {
    return p.trayPiece() ? p.BoutonsPris[std::size_t(p.trayPiece())] : 0;
}

// A position's board as the solver reads it, or nothing for one it cannot read.
std::optional<solver::Problem> problemOf(const Position& p) {
    try {
        return solver::Problem::of(p);
    } catch (const solver::BadInput&) {
        return std::nullopt;
    }
}

// A completion from a position, with the piece in the tray first when it is part of it; only
// its first piece for a hint.
Assistant::Pieces complete(const Position& p, bool whole, const solver::Cancel& cancel) {
    Assistant::Pieces pieces;
    const std::optional<solver::Problem> problem = problemOf(p);
    if (!problem)
        return pieces;
    const int tray = trayButton(p);
    if (whole) {
        if (solver::Found f = solver::first(*problem, &cancel, tray); f.solution) {
            pieces = *f.solution;
            std::stable_partition(pieces.begin(), pieces.end(),
                                  [&](const Move& q) { return q.button == tray; });
        }
    } else if (const solver::Hint h = solver::hint(*problem, tray, &cancel); h.placement) {
        pieces.push_back(*h.placement);
    }
    return pieces;
}

} // namespace

Assistant::Assistant(Host host, SolverJobs& jobs, QObject* parent)
    : QObject(parent), host_(std::move(host)), jobs_(jobs) {
    steps_.setSingleShot(true);
    connect(&steps_, &QTimer::timeout, this, &Assistant::step);
}

int Assistant::stepMs(int pieces) {
    return pieces <= 0 ? 0 : std::min(150, 2000 / pieces);
}

void Assistant::hint() {
    // The hint of another piece says that the one in the tray is in no completion.
    const int tray = trayButton(host_.position());
    askCompletion(SolverJobs::Hint, [this, tray](const Pieces& pieces) {
        const Move& place = pieces.front();
        if (lay(place) && host_.hinted)
            host_.hinted(place, place.button == tray ? 0 : tray);
    });
}

void Assistant::solve() {
    askCompletion(SolverJobs::Solve, [this](const Pieces& pieces) {
        queue_ = pieces;
        laid_ = 0;
        steps_.setInterval(stepMs(int(queue_.size())));
        QCoreApplication::instance()->installEventFilter(this);
        step();
    });
}

// A completion of the position as it is now, worked out off the window's thread; `use` gets
// it if the position is still the same when it comes, else nothing happens.
void Assistant::askCompletion(int slot, std::function<void(const Pieces&)> use) {
    interrupt();
    const Position p = host_.position();
    // A full board is solved: nothing to lay, nothing to say.
    if (p.placed() == p.NbPiecesTotal)
        return;
    const bool whole = slot == SolverJobs::Solve;
    jobs_.ask<Pieces>(
        SolverJobs::Slot(slot),
        [p, whole](const solver::Cancel& cancel) { return complete(p, whole, cancel); },
        [this, p, use = std::move(use)](const Pieces& pieces) {
            if (host_.position() != p)
                return;
            if (pieces.empty())
                noSolution(p);
            else
                use(pieces);
        });
}

bool Assistant::lay(const Move& piece) {
    return host_.lay(piece);
}

void Assistant::noSolution(const Position& p) {
    host_.noSolution();
    jobs_.ask<int>(
        SolverJobs::Hint, [p](const solver::Cancel& cancel) { return blockingPiece(p, &cancel); },
        [this, p](const int& piece) {
            if (host_.position() == p)
                host_.blocking(piece);
        });
}

void Assistant::step() {
    if (queue_.empty())
        return;
    const Move next = queue_.front();
    queue_.erase(queue_.begin());
    if (!lay(next))
        return interrupt();
    ++laid_;
    if (!queue_.empty())
        return steps_.start();
    interrupt();
    if (host_.solved)
        host_.solved(laid_);
}

void Assistant::interrupt() {
    jobs_.cancel(SolverJobs::Hint);
    jobs_.cancel(SolverJobs::Solve);
    steps_.stop();
    queue_.clear();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Assistant::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        interrupt();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

int blockingPiece(const Position& position, const solver::Cancel* cancel) {
    for (int piece = position.placed(); piece >= 1; --piece) {
        Rules rules;
        rules.setPosition(position);
        rules.play(Move::takeBack(squareOf(piece, 1)));
        if (solver::exists(solver::Problem::of(rules.position()), cancel).yes)
            return piece;
        if (cancel && cancel->requested())
            return 0;
    }
    return position.placed();
}

} // namespace tesk
