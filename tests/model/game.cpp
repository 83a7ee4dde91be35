// The game without any window: a long random walk of every kind of move, each checked against
// what must hold of any position, against what the move must have done, and against the history
// that undo and redo walk.
#include "model/Game.h"
#include "looks/PuzzleLooks.h"
#include "support/Solutions.h"
#include "support/model/PlayedPositions.h"
#include "support/model/PositionInvariants.h"

#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <map>
#include <random>
#include <set>

using namespace tesk;
using namespace tesk::test;

namespace {

// Indexed by the enumerator's value, so the strings must stand in the order of Move::Kind. They
// also begin the keys of Walk::seen, which the closing checks of the random walk look up by the
// same spelling.
const char* kindName(Move::Kind kind) {
    constexpr const char* names[] = {"take",    "turn",   "drop", "takeBack",
                                     "newGame", "select", "place"};
    return names[int(kind)];
}

// Gives the failure messages their account of a move, with just the fields that its kind uses. A
// cell reads as " at (2, 5)", row first.
std::string describe(const Move& m) {
    const auto n = [](int v) { return std::to_string(v); };
    const std::string cell = " at (" + n(m.cell.row) + ", " + n(m.cell.column) + ")";
    switch (m.kind) {
    case Move::Kind::Take:
        return "take " + n(m.button);
    case Move::Kind::Turn:
        return "turn " + n(int(m.transform));
    case Move::Kind::Drop:
        return "drop button " + n(m.button) + " square " + n(m.held) + cell;
    case Move::Kind::TakeBack:
        return "take back button " + n(m.button);
    case Move::Kind::NewGame:
        return "new game";
    case Move::Kind::Select:
        return "select puzzle " + n(m.puzzle);
    case Move::Kind::Place:
        return "place button " + n(m.button) + " orientation " + n(m.orientation) + cell;
    }
    return "?";
}

// What the player sees of a position: the cells of each placed piece by its button, the tray
// piece's button and cells. Square numbers aside, a move must change exactly what it says.
struct Layout {
    // Indexed by button, and buttons count from 1, so entry 0 stays empty. An entry equal to
    // PieceCells{} means that the button has no piece on the board, which allowed() relies on to
    // tell whether a button can be taken.
    std::array<PieceCells, PieceCount + 1> placed{};
    int trayButton = 0;
    PieceCells tray{};
    friend bool operator==(const Layout&, const Layout&) = default;
};

// The five cells of a piece in sorted order, so that two positions compare equal when the piece
// covers the same cells, whichever of its squares lies on which.
PieceCells pieceCells(const Position& p, int piece) {
    PieceCells cells{};
    for (int k = 1; k <= 5; ++k)
        cells[std::size_t(k - 1)] = p.squares[std::size_t(squareOf(piece, k))];
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Files each piece under its button instead of its number. A move may renumber the pieces, and
// layouts built this way still compare equal as long as the same buttons cover the same cells.
Layout layoutOf(const Position& p) {
    Layout l;
    for (int k = 1; k <= p.NbPieces; ++k)
        if (k == p.trayPiece()) {
            l.trayButton = p.BoutonsPris[std::size_t(k)];
            l.tray = pieceCells(p, k);
        } else
            l.placed[std::size_t(p.BoutonsPris[std::size_t(k)])] = pieceCells(p, k);
    return l;
}

// The disabled list counts only for a puzzle set up by buttons; under another setup this answers
// false without reading it.
bool disabledIn(const Position& p, int button) {
    const PuzzleEntry& puzzle = p.current();
    return puzzle.setup == Setup::Buttons &&
           std::find(puzzle.disabled.begin(), puzzle.disabled.end(), button) !=
               puzzle.disabled.end();
}

// The bounds test comes first, so that a cell off the board is never looked up.
bool freeCell(const Position& p, Cell c) {
    return p.onBoard(c) && p.at(c) == Position::Free;
}

// The live piece from a palette button, or 0.
int pieceFromButton(const Position& p, int button) {
    // Pieces are numbered from 1, which leaves 0 free to mean none. Callers test for it before
    // turning the number into squares.
    for (int k = 1; k <= p.NbPieces; ++k)
        if (p.BoutonsPris[std::size_t(k)] == button)
            return k;
    return 0;
}

// Whether the rules must take the move, worked out from the position alone.
bool allowed(const Position& p, const Move& m) {
    switch (m.kind) {
    case Move::Kind::Take:
        // The range test must come before the button is used as an index. A button whose piece
        // waits in the tray passes, as only placed pieces are looked at. The limit on pieces
        // applies only with PiecePosee set: with a piece in the tray, the new one takes its place,
        // as wrongEffect() expects, and the count does not grow.
        return m.button >= 1 && m.button <= PieceCount && !disabledIn(p, m.button) &&
               layoutOf(p).placed[std::size_t(m.button)] == PieceCells{} &&
               !(p.PiecePosee && p.NbPieces == Position::MaxPieces);
    case Move::Kind::Turn:
        return p.trayPiece() != 0;
    case Move::Kind::Drop: {
        const int piece = pieceFromButton(p, m.button);
        // Both tests guard the lookups below: without a piece, or with a held square outside 1 to
        // 5, squareOf() would be asked for a square that is not the piece's.
        if (!piece || m.held < 1 || m.held > 5)
            return false;
        const Squares own = Squares::of(piece);
        const Cell held = p.squares[std::size_t(squareOf(piece, m.held))];
        // Each square keeps its offset from the held one. With the held square at (2, 2) dropped
        // on (4, 5), a square at (2, 3) lands on (4, 5) + (0, 1) = (4, 6). Cells under the piece's
        // own squares count as free, so a placed piece may slide onto part of where it already
        // lies.
        for (int s = own.first; s <= own.last; ++s) {
            const Cell c = m.cell + (p.squares[std::size_t(s)] - held);
            if (!p.onBoard(c) || !(p.at(c) == Position::Free || own.contains(p.at(c))))
                return false;
        }
        return true;
    }
    case Move::Kind::TakeBack: {
        // A piece in the tray is live but not on the board, so there is nothing to take back.
        const int piece = pieceFromButton(p, m.button);
        return piece && piece != p.trayPiece();
    }
    case Move::Kind::NewGame:
        return true;
    case Move::Kind::Select:
        return m.puzzle >= 0 && m.puzzle < int(puzzleCatalogue.size()) && !p.puzzlesLocked;
    case Move::Kind::Place: {
        if (m.orientation < 0 || m.orientation > 7)
            return false;
        // A placement starts either from the piece already in the tray or from a take, and in the
        // second case the rules for a take must hold too.
        const bool inTray = p.trayPiece() && p.BoutonsPris[std::size_t(p.trayPiece())] == m.button;
        if (!inTray && !allowed(p, Move::take(m.button)))
            return false;
        // Stricter than a drop: every cell must be free, with no allowance for the piece's own
        // squares, since a piece to be placed is not on the board yet.
        const PieceCells cells = m.cells();
        return std::all_of(cells.begin(), cells.end(), [&](Cell c) { return freeCell(p, c); });
    }
    }
    return false;
}

// The change that play() must report for a move. A placement is reported as a drop, since the drop
// is the last of the player's moves that lay it.
Change::Kind changeOf(Move::Kind kind) {
    switch (kind) {
    case Move::Kind::Take:
        return Change::Kind::Took;
    case Move::Kind::Turn:
        return Change::Kind::Turned;
    case Move::Kind::Drop:
    case Move::Kind::Place:
        return Change::Kind::Dropped;
    case Move::Kind::TakeBack:
        return Change::Kind::TookBack;
    case Move::Kind::NewGame:
        return Change::Kind::NewGame;
    case Move::Kind::Select:
        return Change::Kind::Selected;
    }
    return Change::Kind::None;
}

// The puzzle's own blocked cells, and those of a position's board.
std::set<Cell> blockedOf(const PuzzleEntry& puzzle) {
    std::set<Cell> cells;
    forEachBlockedCell(puzzle, [&](Cell c) { cells.insert(c); });
    return cells;
}
// Reads the board itself, where rows and columns count from 1. Comparing this set with the one
// from the puzzle shows whether the board was set up as the puzzle says.
std::set<Cell> blockedOf(const Position& p) {
    std::set<Cell> cells;
    for (int r = 1; r <= p.Lignes(); ++r)
        for (int c = 1; c <= p.Colonnes(); ++c)
            if (p.at({r, c}) == Position::Blocked)
                cells.insert({r, c});
    return cells;
}

// What a move taken must have changed: the layout before with the move's part changed.
std::string wrongEffect(const Position& before, const Move& m, const Position& after) {
    // Only the part that the move names is changed in this copy, so the comparison at the end also
    // catches a move that disturbs another piece.
    Layout expected = layoutOf(before);
    const Layout got = layoutOf(after);
    switch (m.kind) {
    case Move::Kind::Take:
        expected.trayButton = m.button;
        // Whatever was in the tray is replaced, and the new piece lies as the palette gives it,
        // before any turn.
        expected.tray = pieceOfButton(m.button).tray;
        std::sort(expected.tray.begin(), expected.tray.end());
        break;
    // For example, the cell (2, 3), just above the centre, goes to (3, 6 - 2) = (3, 4), just right
    // of it, under RotationPlus90. The cells are sorted again afterwards, because a turn changes
    // their order.
    case Move::Kind::Turn:
        // About the tray's centre cell (3, 3): a quarter turn clockwise, anticlockwise, top and
        // bottom swapped, left and right swapped.
        for (Cell& c : expected.tray)
            c = m.transform == Transform::RotationPlus90    ? Cell{c.column, 6 - c.row}
                : m.transform == Transform::RotationMoins90 ? Cell{6 - c.column, c.row}
                : m.transform == Transform::SymetrieH       ? Cell{6 - c.row, c.column}
                                                            : Cell{c.row, 6 - c.column};
        std::sort(expected.tray.begin(), expected.tray.end());
        break;
    case Move::Kind::Drop: {
        // Every square moves with the one held.
        const int piece = pieceFromButton(before, m.button);
        // Read from the position before the move, as are the offsets below: the expected cells
        // must owe nothing to the result being checked.
        const Cell held = before.squares[std::size_t(squareOf(piece, m.held))];
        PieceCells& cells = expected.placed[std::size_t(m.button)];
        for (int k = 1; k <= 5; ++k)
            cells[std::size_t(k - 1)] =
                m.cell + (before.squares[std::size_t(squareOf(piece, k))] - held);
        std::sort(cells.begin(), cells.end());
        // A piece dropped from the tray leaves it empty. One moved on the board leaves the tray as
        // it was, perhaps with another piece waiting.
        if (piece == before.trayPiece()) {
            expected.trayButton = 0;
            expected.tray = {};
        }
        break;
    }
    case Move::Kind::TakeBack:
        expected.placed[std::size_t(m.button)] = {};
        break;
    case Move::Kind::Place:
        // Compared with sorted cells and not sorted here, so m.cells() has to give them in sorted
        // order.
        expected.placed[std::size_t(m.button)] = m.cells();
        // The tray ends empty even when another piece was waiting there, since the take inside the
        // placement replaces it.
        expected.trayButton = 0;
        expected.tray = {};
        break;
    case Move::Kind::NewGame:
    case Move::Kind::Select:
        // Both empty the board and the tray. They differ in the puzzle: a selection goes to the
        // one asked for, a new game stays on the same one. The choice of puzzle must be open again
        // after either.
        expected = {};
        if (after.puzzle != (m.kind == Move::Kind::Select ? m.puzzle : before.puzzle))
            return "on puzzle " + std::to_string(after.puzzle);
        if (after.puzzlesLocked)
            return "the choice of puzzle locked";
        if (blockedOf(after) != blockedOf(after.current()))
            return "not the puzzle's blocked cells";
        break;
    }
    // A Layout holds no blocked cells, so they are compared apart. A new game and a selection were
    // already held against the puzzle's own cells above.
    if (m.kind != Move::Kind::NewGame && m.kind != Move::Kind::Select &&
        blockedOf(after) != blockedOf(before))
        return "blocked cells changed";
    return got == expected ? std::string() : "not the pieces the move leaves";
}

// Plays a Game at random beside a simple model of its history, two stacks of whole positions. A
// step draws an action, foretells its outcome from the position before, performs it and compares.
// The model is kept up only while steps succeed, so a walk must end at its first failure.
class Walk {
public:
    explicit Walk(std::uint32_t seed) : rng_(seed) {
        // The callback holds the address of this Walk, so the object must stay where it was built
        // for as long as its game reports changes.
        game_.onChange = [this](const Change& c) { reports_.push_back(c); };
    }

    // Plays one step at random and checks it; a line saying what went wrong, or empty.
    std::string step();

    // How often each kind of move was taken and refused, undo and redo done, puzzles played.
    std::map<std::string, int> seen;
    // Indices of the puzzles that the game stood on after a step; the test asks for a minimum of
    // different ones.
    std::set<int> puzzles;

private:
    // Used as the index drawn from the weights in step(), so both lists must keep the same order
    // and length.
    enum Action {
        Take,
        Turn,
        DropTray,
        MovePlaced,
        TakeBack,
        Undo,
        Redo,
        Place,
        Select,
        New,
        Start
    };

    // Uniform from 0 to n - 1. The count must be at least 1, as the distribution has no valid
    // range for 0.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool oneIn(int n) { return pick(n) == 0; }
    // Each coordinate runs from -1 to two past the last: with 5 rows, pick(9) - 1 gives -1 to 7.
    // So cells off the board on every side come up as well.
    Cell anyCell(const Position& p) {
        return {pick(p.Lignes() + 4) - 1, pick(p.Colonnes() + 4) - 1};
    }
    Move dropOf(int button, int held);
    // A button at random: that of a live piece unless there is none, now and then any.
    int liveButton();
    Move placement();
    Move moveFor(Action a);
    std::string playMove(const Move& m);
    std::string walkHistory(bool back);
    std::string restart();
    std::string historyAgrees() const;

    // The one source of chance in the walk, also handed to playedPosition(), so that a seed
    // decides the whole sequence.
    std::mt19937 rng_;
    Game game_;
    // Filled by onChange and emptied at the start of each step, so it holds the reports of the
    // current step alone.
    std::vector<Change> reports_;
    // The positions that undo must give back, newest last, and those that redo must.
    std::vector<Position> undo_, redo_;
};

// Draws cells until the drop is allowed, for at most 30 more tries, with one chance in six before
// each of giving up early. That leaves a share of drops that do not fit. With a held square out of
// range no cell can help, and the move goes out to be refused.
Move Walk::dropOf(int button, int held) {
    const Position& p = game_.position();
    Move m = Move::drop(button, held, anyCell(p));
    // Mostly where the piece fits, as a player drops it.
    for (int tries = 0; tries < 30 && !oneIn(6) && !allowed(p, m); ++tries)
        m.cell = anyCell(p);
    return m;
}

int Walk::liveButton() {
    const Position& p = game_.position();
    // The range here is 0 to PieceCount + 1, so it reaches one past the palette at both ends, and
    // it also covers buttons with no live piece.
    if (p.NbPieces == 0 || oneIn(10))
        return pick(PieceCount + 2);
    return p.BoutonsPris[std::size_t(1 + pick(p.NbPieces))];
}

// Prefers buttons that can be laid now, the tray's or one that may be taken, since a button drawn
// blindly would often be refused whatever the cell. One time in eight, or with none usable, it
// draws from the whole palette.
Move Walk::placement() {
    const Position& p = game_.position();
    std::vector<int> usable;
    for (int button = 1; button <= PieceCount; ++button)
        if (allowed(p, Move::take(button)) ||
            (p.trayPiece() && p.BoutonsPris[std::size_t(p.trayPiece())] == button))
            usable.push_back(button);
    const int button = usable.empty() || oneIn(8) ? 1 + pick(PieceCount)
                                                  : usable[std::size_t(pick(int(usable.size())))];
    // Orientation and cell are drawn again together in the loop below, while the button stays. The
    // loop asks the game's own rules what fits, but playMove() still judges the outcome by
    // allowed().
    Move m = Move::place(button, pick(8), anyCell(p));
    // Mostly where the piece fits, as the solver's hints are.
    for (int tries = 0; tries < 30 && !oneIn(8) && game_.rules().canPlay(m) != Refusal::None;
         ++tries)
        m = Move::place(button, pick(8), anyCell(p));
    return m;
}

// Turns an action into a move, at times one that must be refused. Undo, Redo and Start have no
// move and are handled in step() before this is called.
Move Walk::moveFor(Action a) {
    const Position& p = game_.position();
    const int tray = p.trayPiece();
    switch (a) {
    case Take:
        // One take in twenty draws from -1 to 12, which brings in numbers below the first button.
        return Move::take(oneIn(20) ? pick(14) - 1 : 1 + pick(PieceCount));
    case Turn:
        return Move::turn(Transform(pick(4)));
    case DropTray:
        // With an empty tray the button is any of the palette's, so the drop may name a piece on
        // the board or none at all.
        return dropOf(tray ? p.BoutonsPris[std::size_t(tray)] : 1 + pick(PieceCount), 1 + pick(5));
    // The odd held square is 6 * pick(2), that is 0 or 6, the two values just outside 1 to 5.
    case MovePlaced:
        // The placed pieces come first in the numbering; now and then no square of a piece.
        return dropOf(p.placed() > 0 && !oneIn(20)
                          ? p.BoutonsPris[std::size_t(1 + pick(p.placed()))]
                          : liveButton(),
                      oneIn(20) ? 6 * pick(2) : 1 + pick(5));
    case TakeBack:
        return Move::takeBack(liveButton());
    case Place:
        return placement();
    case Select:
        // One selection in twenty draws from -5 to 34, so that puzzle numbers outside the
        // catalogue are tried.
        return Move::select(oneIn(20) ? pick(40) - 5 : pick(int(puzzleCatalogue.size())));
    default:
        return Move::newGame();
    }
}

std::string Walk::step() {
    // While the choice of puzzle is open, it is made more often than not.
    static constexpr double weights[] = {14, 12, 14, 10, 8, 12, 6, 10, 2, 1, 0.3};
    // Weights are relative and sum to 89.3: a start, at 0.3, comes about once in 300 draws, a take
    // about once in 6.
    std::discrete_distribution<int> action(std::begin(weights), std::end(weights));
    const Action a = !game_.position().puzzlesLocked && oneIn(2) ? Select : Action(action(rng_));
    // Must come before the action, as the checks count the reports that it alone produced.
    reports_.clear();
    std::string wrong;
    if (a == Undo || a == Redo)
        wrong = walkHistory(a == Undo);
    else if (a == Start)
        wrong = restart();
    else
        wrong = playMove(moveFor(a));
    // playMove() has already made this check, ahead of its others; the actions that do not go
    // through it get it here.
    if (wrong.empty() && (a == Undo || a == Redo || a == Start))
        wrong = positionViolations(game_.position());
    if (wrong.empty())
        wrong = historyAgrees();
    puzzles.insert(game_.position().puzzle);
    return wrong;
}

std::string Walk::playMove(const Move& m) {
    // A copy, since the game changes its position in place; the reference taken after the move
    // sees the new state.
    const Position before = game_.position();
    // Worked out before the move is played, as is the number of moves needed to lay a placement:
    // both depend on the position that the move starts from.
    const bool expected = allowed(before, m);
    const std::size_t moves = m.kind == Move::Kind::Place ? game_.rules().movesToLay(m).size() : 1;
    const Change c = game_.play(m);
    const Position& after = game_.position();
    const std::string what = describe(m);
    // First, as what follows reads the position's tables.
    if (const std::string broken = positionViolations(after); !broken.empty())
        return what + ": " + broken;
    // The key reads "drop taken" or "drop refused: " and the reason. The end of the random walk
    // builds the same strings to see that each outcome came up.
    seen[std::string(kindName(m.kind)) +
         (c ? " taken" : std::string(" refused: ") + reasonOf(c.refused))]++;

    if (!c) {
        if (expected)
            return what + ": refused (" + reasonOf(c.refused) + "), where the rules allow it";
        if (c.refused == Refusal::None)
            return what + ": refused with no reason";
        // For a puzzle that exists, the lock is the only acceptable reason. For a number outside
        // the catalogue the reason is left open, as both could apply.
        if (m.kind == Move::Kind::Select && before.puzzlesLocked && m.puzzle >= 0 &&
            m.puzzle < int(puzzleCatalogue.size()) && c.refused != Refusal::PuzzlesLocked)
            return what + ": refused while locked, but for " + reasonOf(c.refused);
        // A refusal must leave no trace: the same position to the last table, and no report to the
        // listener.
        if (!(after == before))
            return what + ": refused, yet the position changed";
        if (!reports_.empty())
            return what + ": refused, yet it reported a change";
        return {};
    }
    if (!expected)
        return what + ": taken, where the rules forbid it";
    // One report a move, a placement one for each of the player's moves that lay it; only the
    // last ends the step.
    if (reports_.size() != moves)
        return what + ": " + std::to_string(reports_.size()) + " reports for " +
               std::to_string(moves) + " moves";
    for (std::size_t i = 0; i < reports_.size(); ++i)
        if (reports_[i].endsStep != (i + 1 == reports_.size()) || !reports_[i])
            return what + ": report " + std::to_string(i) + " ends the step wrongly";
    // The kind is checked both in the value that play() returns and in the last report, which must
    // agree.
    if (c.kind != changeOf(m.kind) || reports_.back().kind != c.kind)
        return what + ": reported as change " + std::to_string(int(c.kind));
    if (const std::string wrong = wrongEffect(before, m, after); !wrong.empty())
        return what + ": " + wrong + "\nbefore:\n" + before.text() + "after:\n" + after.text();

    // Neither can be undone: the history starts over in both directions.
    if (m.kind == Move::Kind::NewGame || m.kind == Move::Kind::Select) {
        undo_.clear();
        redo_.clear();
    } else if (!(after == before)) {
        // A move that leaves the position as it was is no step of the history, nor is a turn
        // that leaves the piece as it was, only moved in the tray: it joins the step before.
        if (m.kind != Move::Kind::Turn || normalized(before.cellsOf(before.trayPiece())) !=
                                              normalized(after.cellsOf(after.trayPiece())))
            undo_.push_back(before);
        // Reached by a turn that only shifted the piece in the tray too: it adds no step to undo,
        // but the position has changed, so what could be redone no longer follows from it.
        redo_.clear();
    }
    return {};
}

// Undo and redo are the same walk with the two stacks exchanged. With undo_ holding A, B and the
// game at C, an undo must give B, leaving A in undo_ and C in redo_.
std::string Walk::walkHistory(bool back) {
    const char* what = back ? "undo" : "redo";
    std::vector<Position>& from = back ? undo_ : redo_;
    std::vector<Position>& to = back ? redo_ : undo_;
    const Position before = game_.position();
    const Change c = back ? game_.undo() : game_.redo();
    seen[std::string(what) + (c ? " done" : " refused")]++;
    // With nothing to go back to, the call must be refused, report nothing and leave the position
    // as it was.
    if (from.empty()) {
        if (c || !reports_.empty() || !(game_.position() == before))
            return std::string(what) + " with nothing to " + what + " changed the game";
        return {};
    }
    if (c.kind != Change::Kind::Restored || reports_.size() != 1 || !reports_[0].endsStep)
        return std::string(what) + ": not one report of a restored position";
    // Whole positions are compared, square numbers and tables included, which is stricter than the
    // Layout used for moves.
    if (!(game_.position() == from.back()))
        return std::string(what) + ": not the position of that step\ngot:\n" +
               game_.position().text() + "wanted:\n" + from.back().text();
    from.pop_back();
    to.push_back(before);
    return {};
}

// Hands the game a position made elsewhere, then brings the model's stacks in line with how it was
// started.
std::string Walk::restart() {
    // A game played some way, or a board solved, where every piece is out.
    Position p = playedPosition(rng_, pick(int(puzzleCatalogue.size())), pick(8));
    if (oneIn(2)) {
        const SolvedBoard& board = solvedBoards[std::size_t(pick(int(std::size(solvedBoards))))];
        // Stays -1 when no puzzle has the board's caption. The text then names puzzle "?", and a
        // position that cannot be read is reported below as a failure.
        int puzzle = -1;
        for (int i = 0; i < int(puzzleCatalogue.size()); ++i)
            if (std::string_view(startCaption(i)) == board.puzzle)
                puzzle = i;
        const std::optional<Position> solved = Position::fromText(
            std::string("puzzle ") +
            (puzzle < 0 ? "?" : puzzleCatalogue[std::size_t(puzzle)].item) + "\n" + board.grid);
        if (!solved)
            return std::string("start: no position of ") + board.puzzle;
        p = *solved;
    }
    // Half the time as a step, as a file opened: undo goes back to the game before it.
    const bool asAStep = oneIn(2);
    const Position before = game_.position();
    const Change c = game_.start(p, asAStep ? Game::Start::AsAStep : Game::Start::Afresh);
    seen[asAStep ? "start as a step done" : "start done"]++;
    // A fresh start forgets both stacks. As a step it saves the game before it and drops the redo
    // stack, unless the position given equals the current one: then there is no step, and both
    // stacks stay.
    if (!asAStep)
        undo_.clear();
    else if (!(before == p))
        undo_.push_back(before);
    if (!asAStep || !(before == p))
        redo_.clear();
    // The report is due even when the given position equals the current one.
    if (!(game_.position() == p) || c.kind != Change::Kind::Restored || reports_.size() != 1)
        return "start: not the position given, as one report";
    return {};
}

// Compares only whether there is something to undo or redo. That the steps themselves match comes
// out in walkHistory(), as they are walked.
std::string Walk::historyAgrees() const {
    if (game_.canUndo() != !undo_.empty() || game_.canRedo() != !redo_.empty())
        return "the history holds " + std::string(game_.canUndo() ? "" : "no ") + "undo and " +
               (game_.canRedo() ? "" : "no ") + "redo, the walk " + std::to_string(undo_.size()) +
               " and " + std::to_string(redo_.size());
    return {};
}

// Positions that a faulty move could leave behind, each from a game with U placed at (1, 1)
// (piece 1) and L in the tray (piece 2).
struct Fault {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and work on the
    // position they are given.
    void (*apply)(Position&);
};
// The numbers follow from that start: U has squares 1 to 5 and L squares 6 to 10, so 6 on Plateau
// is a tray square, and 11 is the first number belonging to no piece.
const Fault faults[] = {
    {"thirteen pieces", [](Position& p) { p.NbPieces = 13; }},
    {"tray piece with no piece",
     [](Position& p) {
         // Starts from a fresh position, since this fault needs a game with no pieces at all.
         p = Rules().position();
         p.PiecePosee = false;
     }},
    {"puzzles open after a take", [](Position& p) { p.puzzlesLocked = false; }},
    {"the piece count of another puzzle", [](Position& p) { p.NbPiecesTotal = 6; }},
    {"tray square on Plateau", [](Position& p) { p.Plateau[5][5] = 6; }},
    {"placed square lost from Plateau", [](Position& p) { p.Plateau[1][1] = 0; }},
    {"placed square on two cells", [](Position& p) { p.Plateau[5][5] = 1; }},
    {"a number past the squares", [](Position& p) { p.Plateau[5][5] = 11; }},
    {"blocked off the board", [](Position& p) { p.Plateau[7][1] = Position::Blocked; }},
    {"square's cell not its own",
     [](Position& p) {
         // Plateau still has square 2 in its old cell, so the two tables disagree.
         p.squares[2] = {4, 4};
     }},
    {"square out of play on a cell",
     [](Position& p) {
         p.squares[11] = {1, 1};
     }},
    {"tray square off Forme", [](Position& p) { std::swap(p.Forme[1][1], p.Forme[5][5]); }},
    {"Forme with a sixth cell", [](Position& p) { p.Forme[5][5] = 5; }},
    {"button past the palette", [](Position& p) { p.BoutonsPris[2] = 13; }},
    {"one button for two pieces", [](Position& p) { p.BoutonsPris[2] = 1; }},
    {"a piece in another's shape", [](Position& p) { p.BoutonsPris[1] = 2; }},
    {"a piece broken apart",
     [](Position& p) {
         // The old cell must be read before squares[5] is overwritten. Board and table are changed
         // together and still agree, so what is left to find is the shape of the piece.
         const Cell from = p.squares[5];
         p.at(from) = Position::Free;
         p.at({4, 4}) = 5;
         p.squares[5] = {4, 4};
     }},
};

} // namespace

// Tests the checker first, on positions broken on purpose, as the random walk relies on it after
// its steps.
class GameTest : public QObject {
    Q_OBJECT
private slots:
    void theCheckerCatchesABrokenPosition_data();
    void theCheckerCatchesABrokenPosition();
    void randomWalkOfEveryMove();
};

void GameTest::theCheckerCatchesABrokenPosition_data() {
    // A row carries an index into faults, and the fault's name labels it in the results.
    QTest::addColumn<int>("fault");
    for (int i = 0; i < int(std::size(faults)); ++i)
        QTest::newRow(faults[i].name) << i;
}

void GameTest::theCheckerCatchesABrokenPosition() {
    QFETCH(int, fault);
    Rules rules;
    QVERIFY(rules.play(Move::place(buttonOf('U'), 0, {1, 1})));
    QVERIFY(rules.play(Move::take(buttonOf('L'))));
    Position p = rules.position();
    // The position must pass before it is broken; otherwise the last check could succeed for a
    // reason that has nothing to do with the fault.
    QCOMPARE(QString::fromStdString(positionViolations(p)), QString());
    faults[fault].apply(p);
    QVERIFY(!positionViolations(p).empty());
}

void GameTest::randomWalkOfEveryMove() {
    // Printed with the step number on failure, so that the same walk can be run again.
    const std::uint32_t seed = testSeed();
    Walk walk(seed);
    constexpr int steps = 100'000;
    QElapsedTimer clock;
    clock.start();
    // Stops at the first failure, since QFAIL returns from the test; later steps would compare
    // against a model that no longer matches the game.
    for (int i = 0; i < steps; ++i)
        if (const std::string wrong = walk.step(); !wrong.empty())
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(QString::fromStdString(wrong))));
    qInfo("%d steps in %lld ms on %zu puzzles", steps, clock.elapsed(), walk.puzzles.size());
    // The walk went everywhere: every kind of move taken, and refused for each reason that
    // matters; undo and redo.
    for (const char* kind : {"take", "turn", "drop", "takeBack", "newGame", "select", "place"})
        QVERIFY2(walk.seen[std::string(kind) + " taken"] > 0, kind);
    // A key that never came up reads as 0 through operator[], so a missing outcome fails here like
    // any other.
    for (const char* key : {"undo done", "undo refused", "redo done", "redo refused", "start done"})
        QVERIFY2(walk.seen[key] > 0, key);
    // Pairs of a move and a reason to refuse it that the walk must have met. Without them, a
    // change to the odds could leave a rule untried while every step still passed.
    const std::pair<const char*, Refusal> refusals[] = {
        {"take", Refusal::Unavailable},     {"turn", Refusal::NothingToTurn},
        {"drop", Refusal::DoesNotFit},      {"drop", Refusal::NoSuchPiece},
        {"takeBack", Refusal::NotOnBoard},  {"takeBack", Refusal::NoSuchPiece},
        {"select", Refusal::PuzzlesLocked}, {"select", Refusal::NoSuchPuzzle},
        {"place", Refusal::DoesNotFit},     {"place", Refusal::Unavailable},
    };
    for (const auto& [kind, why] : refusals) {
        const std::string key = std::string(kind) + " refused: " + reasonOf(why);
        QVERIFY2(walk.seen[key] > 0, key.c_str());
    }
    QVERIFY2(walk.puzzles.size() >= 10, "few puzzles played");
}

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(GameTest)
#include "game.moc"
