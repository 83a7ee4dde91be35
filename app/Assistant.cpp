#include "app/Assistant.h"

#include "app/SolverJobs.h"
#include "app/TextService.h"
#include "model/Rules.h"
#include "solver/Solver.h"
#include "texts/Texts.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <random>
#include <utility>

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

// How many pieces of a completion to solve are chosen at random: enough for a different
// tiling each time on the larger boards, few enough that each choice, checked by the solver,
// stays quick.
constexpr int randomPieces = 4;

bool solvable(const Position& p, const solver::Cancel& cancel) {
    const std::optional<solver::Problem> problem = problemOf(p);
    return problem && solver::exists(*problem, &cancel).yes;
}

// The placements that may come next in a completion: those of the piece in the tray while it
// waits, else those covering the first free cell in reading order, which every completion
// covers with the first cell of one piece.
std::vector<Move> nextPlacements(const Position& p, int trayPiece) {
    std::vector<Move> moves;
    // Each placement once, under the first of the orientations with its shape, as the solver
    // names it.
    const auto tryPlace = [&](const Move& m) {
        if (orientationIndex(m.button, m.cells()) == m.orientation && after(p, m))
            moves.push_back(m);
    };
    if (trayPiece) {
        for (int r = 1; r <= p.Lignes(); ++r)
            for (int c = 1; c <= p.Colonnes(); ++c)
                for (int o = 0; o < 8; ++o)
                    tryPlace(Move::place(trayPiece, o, {r, c}));
        return moves;
    }
    for (int r = 1; r <= p.Lignes(); ++r)
        for (int c = 1; c <= p.Colonnes(); ++c)
            if (p.at({r, c}) == Position::Free) {
                for (int button = 1; button <= PieceCount; ++button)
                    for (int o = 0; o < 8; ++o)
                        tryPlace(Move::place(button, o, {r, c}));
                return moves;
            }
    return moves;
}

// A completion picked at random among the position's: its first pieces chosen one by one at
// random among those that leave the board solvable, the rest the search's first completion.
// The piece in the tray comes first when a completion uses it.
Assistant::Pieces randomCompletion(const Position& start, std::mt19937& random,
                                   const solver::Cancel& cancel) {
    const std::optional<solver::Problem> problem = problemOf(start);
    if (!problem)
        return {};
    const int tray = trayButton(start);
    const solver::Found first = solver::first(*problem, &cancel, tray);
    if (!first.solution)
        return {};
    bool trayUsed = false;
    for (const Move& m : *first.solution)
        trayUsed = trayUsed || m.button == tray;
    Assistant::Pieces pieces;
    Position p = start;
    for (int level = 0; level < randomPieces && !cancel.requested(); ++level) {
        std::vector<Move> next = nextPlacements(p, level == 0 && trayUsed ? tray : 0);
        std::shuffle(next.begin(), next.end(), random);
        bool chosen = false;
        for (const Move& m : next) {
            const std::optional<Position> laid = after(p, m);
            if (!laid || !solvable(*laid, cancel))
                continue;
            pieces.push_back(m);
            p = *laid;
            chosen = true;
            break;
        }
        if (!chosen || p.placed() == p.NbPiecesTotal)
            break;
    }
    if (cancel.requested())
        return {};
    if (p.placed() < p.NbPiecesTotal) {
        const std::optional<solver::Problem> rest = problemOf(p);
        const solver::Found found = rest ? solver::first(*rest, &cancel) : solver::Found{};
        if (!found.solution)
            return {};
        pieces.insert(pieces.end(), found.solution->begin(), found.solution->end());
    }
    return pieces;
}

// The same pieces on the same cells, whatever their order.
bool sameTiling(const Assistant::Pieces& a, const Assistant::Pieces& b) {
    const auto cellsOf = [](const Assistant::Pieces& pieces) {
        std::vector<std::pair<int, PieceCells>> cells;
        for (const Move& m : pieces)
            cells.emplace_back(m.button, m.cells());
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    return cellsOf(a) == cellsOf(b);
}

// A completion from a position, with the piece in the tray first when it is part of it; only
// its first piece for a hint, the same every time. Solving picks one at random, other than
// `avoid` (the one laid last from the same position) when there is another.
Assistant::Pieces complete(const Position& p, bool whole, unsigned seed,
                           const Assistant::Pieces& avoid, const solver::Cancel& cancel) {
    Assistant::Pieces pieces;
    const std::optional<solver::Problem> problem = problemOf(p);
    if (!problem)
        return pieces;
    const int tray = trayButton(p);
    if (!whole) {
        if (const solver::Hint h = solver::hint(*problem, tray, &cancel); h.placement)
            pieces.push_back(*h.placement);
        return pieces;
    }
    std::mt19937 random(seed);
    for (int tries = 0; tries < 4; ++tries) {
        pieces = randomCompletion(p, random, cancel);
        if (pieces.empty() || avoid.empty() || !sameTiling(pieces, avoid))
            return pieces;
    }
    // The same one every time so far: the first other one the search finds, if any.
    solver::enumerate(
        *problem,
        [&](const solver::Solution& s) {
            if (sameTiling(s, avoid))
                return true;
            pieces = s;
            std::stable_partition(pieces.begin(), pieces.end(),
                                  [&](const Move& q) { return q.button == tray; });
            return false;
        },
        &cancel);
    return pieces;
}

} // namespace

Assistant::Assistant(Host host, const TextService& texts, SolverJobs& jobs, QObject* parent)
    : QObject(parent), host_(std::move(host)), texts_(texts), jobs_(jobs) {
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
        if (lay(place))
            sayHint(place, place.button == tray ? 0 : tray);
    });
}

void Assistant::solve() {
    const int tray = trayButton(host_.position());
    askCompletion(SolverJobs::Solve, [this, tray](const Pieces& pieces) {
        queue_ = pieces;
        laid_ = 0;
        unusedTray_ = pieces.front().button == tray ? 0 : tray;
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
    const unsigned seed = random_();
    const Pieces avoid = whole && solvedFrom_ && *solvedFrom_ == p ? solved_ : Pieces{};
    jobs_.ask<Pieces>(
        SolverJobs::Slot(slot),
        [p, whole, seed, avoid](const solver::Cancel& cancel) {
            return complete(p, whole, seed, avoid, cancel);
        },
        [this, p, whole, use = std::move(use)](const Pieces& pieces) {
            if (host_.position() != p)
                return;
            if (pieces.empty())
                return noSolution(p);
            if (whole) {
                solvedFrom_ = p;
                solved_ = pieces;
            }
            use(pieces);
        });
}

bool Assistant::lay(const Move& piece) {
    return host_.lay(piece);
}

void Assistant::noSolution(const Position& p) {
    host_.announce(texts_.text(Text::NoSolution));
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
    saySolved(laid_, unusedTray_);
}

void Assistant::sayHint(const Move& place, int unusedTray) {
    const QString letter(QLatin1Char(pieceOfButton(place.button).letter));
    const QString row = QString::number(place.cell.row),
                  column = QString::number(place.cell.column);
    host_.announce(unusedTray ? texts_.text(Text::HintWithoutTray)
                                    .arg(QLatin1Char(pieceOfButton(unusedTray).letter))
                                    .arg(letter, row, column)
                              : texts_.text(Text::HintLaid).arg(letter, row, column));
}

void Assistant::saySolved(int pieces, int unusedTray) {
    const Text said = unusedTray
                          ? (pieces == 1 ? Text::SolvedOneWithoutTray : Text::SolvedWithoutTray)
                          : (pieces == 1 ? Text::SolvedOne : Text::Solved);
    QString text = texts_.text(said);
    if (unusedTray)
        text = text.arg(QLatin1Char(pieceOfButton(unusedTray).letter));
    host_.announce(pieces == 1 ? text : text.arg(QString::number(pieces)));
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
        const std::optional<Position> without =
            after(position, Move::takeBack(position.BoutonsPris[std::size_t(piece)]));
        if (without && solver::exists(solver::Problem::of(*without), cancel).yes)
            return piece;
        if (cancel && cancel->requested())
            return 0;
    }
    return position.placed();
}

} // namespace tesk
