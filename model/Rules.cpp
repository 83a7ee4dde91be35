#include "model/Rules.h"

#include <algorithm>
#include <bit>

namespace tesk {

namespace {

// Where the squares of the piece in the tray go when it is turned, in reading order.
PieceCells turnedTray(const Position& p, Transform t) {
    PieceCells cells = p.cellsOf(p.NbPieces);
    for (Cell& c : cells)
        c = image(symmetryOf(t), c, TrayBox, TrayBox);
    std::sort(cells.begin(), cells.end());
    return cells;
}

Change refused(Refusal why) {
    Change change;
    change.refused = why;
    return change;
}

} // namespace

Rules::Rules() {
    newGame();
    p_.progressShown = false;
}

bool Rules::isAvailable(int button) const {
    if (button < 1 || button > PieceCount)
        return false;
    if (!(piecesInPlay(p_.current()) & (1u << (button - 1))))
        return false;
    for (int k = 1; k <= p_.placed(); ++k)
        if (p_.BoutonsPris[std::size_t(k)] == button)
            return false;
    return true;
}

bool Rules::canTake(int button) const {
    // Every table has room for twelve pieces.
    return isAvailable(button) && !(p_.PiecePosee && p_.NbPieces == Position::MaxPieces);
}

bool Rules::canTurn() const {
    return p_.trayPiece() != 0;
}

bool Rules::fits(int square, Cell target) const {
    if (square < 1 || square > p_.NbMinos() || p_.isGiven(pieceOfSquare(square)))
        return false;
    for (const Cell t : cellsCovered(square, target))
        if (!isOpenFor(square, t))
            return false;
    return true;
}

std::array<Cell, 5> Rules::cellsCovered(int square, Cell target) const {
    const Squares own = Squares::of(pieceOfSquare(square));
    const Cell reference = p_.squares[std::size_t(square)];
    std::array<Cell, 5> cells{};
    for (int s = own.first; s <= own.last; ++s)
        cells[std::size_t(s - own.first)] = target + (p_.squares[std::size_t(s)] - reference);
    return cells;
}

bool Rules::isOpenFor(int square, Cell cell) const {
    if (!p_.onBoard(cell))
        return false;
    const int v = p_.at(cell);
    return v == Position::Free || Squares::of(pieceOfSquare(square)).contains(v);
}

int Rules::leadSquare(int piece) const {
    const Squares own = Squares::of(piece);
    int lead = own.first;
    for (int s = own.first + 1; s <= own.last; ++s)
        if (p_.squares[std::size_t(s)] < p_.squares[std::size_t(lead)])
            lead = s;
    return lead;
}

std::optional<Cell> Rules::firstFit(int square) const {
    for (int r = 1; r <= p_.Lignes(); ++r)
        for (int c = 1; c <= p_.Colonnes(); ++c)
            if (fits(square, {r, c}))
                return Cell{r, c};
    return std::nullopt;
}

bool Rules::canTakeBack(int square) const {
    return 1 <= square && square <= p_.NbMinos() && pieceOfSquare(square) != p_.trayPiece() &&
           !p_.isGiven(pieceOfSquare(square));
}

Move Rules::dropOf(int square, Cell target) const {
    if (square < 1 || square > p_.NbMinos())
        return Move::drop(0, 0, target);
    return Move::drop(p_.BoutonsPris[std::size_t(pieceOfSquare(square))], indexInPiece(square),
                      target);
}

Move Rules::takeBackOf(int square) const {
    if (square < 1 || square > p_.NbMinos())
        return Move::takeBack(0);
    return Move::takeBack(p_.BoutonsPris[std::size_t(pieceOfSquare(square))]);
}

void Rules::clearCellsOf(int piece) {
    const Squares own = Squares::of(piece);
    p_.forEachCell([&](Cell c) {
        if (own.contains(p_.at(c)))
            p_.at(c) = Position::Free;
    });
}

Change Rules::take(int button) {
    Change change{Change::Kind::Took};
    change.replaced = !p_.PiecePosee;
    if (!change.replaced)
        ++p_.NbPieces;
    const int N = p_.NbPieces;
    for (auto& row : p_.Forme)
        row.fill(0);
    const Piece& piece = pieceOfButton(button);
    for (int k = 1; k <= 5; ++k) {
        const Cell cell = piece.tray[std::size_t(k - 1)];
        p_.squares[std::size_t(squareOf(N, k))] = cell;
        p_.Forme[std::size_t(cell.row)][std::size_t(cell.column)] = 5;
    }
    p_.PiecePosee = false;
    p_.BoutonsPris[std::size_t(N)] = button;
    p_.puzzlesLocked = true;
    p_.progressShown = true;
    change.piece = N;
    return change;
}

Change Rules::turn(Transform transform) {
    const int N = p_.NbPieces;
    const PieceCells cells = turnedTray(p_, transform);
    // The squares are made again row by row, so they are numbered in that order.
    for (auto& row : p_.Forme)
        row.fill(0);
    for (int k = 1; k <= 5; ++k) {
        const Cell cell = cells[std::size_t(k - 1)];
        p_.squares[std::size_t(squareOf(N, k))] = cell;
        p_.Forme[std::size_t(cell.row)][std::size_t(cell.column)] = 5;
    }
    Change change{Change::Kind::Turned};
    change.piece = N;
    return change;
}

Change Rules::drop(int square, Cell target) {
    const int P = pieceOfSquare(square);
    Change change{Change::Kind::Dropped};
    change.piece = P;
    change.committed = P == p_.NbPieces;
    if (change.committed) {
        p_.PiecePosee = true;
        p_.progressShown = true;
    }
    const Cell reference = p_.squares[std::size_t(square)];
    clearCellsOf(P);
    for (int k = 1; k <= 5; ++k) {
        const int s = squareOf(P, k);
        const Cell t = target + (p_.squares[std::size_t(s)] - reference);
        p_.at(t) = s;
        p_.squares[std::size_t(s)] = t;
    }
    return change;
}

Change Rules::takeBack(int R) {
    const int N = p_.NbPieces;
    const Squares gone = Squares::of(R), last = Squares::of(N);
    clearCellsOf(R);
    // The later pieces close up the numbering: each square's number goes down by five.
    for (int i = gone.last + 1; i <= last.last; ++i)
        p_.squares[std::size_t(i - 5)] = p_.squares[std::size_t(i)];
    for (int i = last.first; i <= last.last; ++i)
        p_.squares[std::size_t(i)] = {};
    p_.forEachCell([&](Cell c) {
        if (p_.at(c) > gone.last)
            p_.at(c) -= 5;
    });
    p_.NbPieces = N - 1;
    // The later pieces' entries move down with them; the last entry keeps its value.
    for (int j = R + 1; j <= Position::MaxPieces; ++j)
        p_.BoutonsPris[std::size_t(j - 1)] = p_.BoutonsPris[std::size_t(j)];
    p_.progressShown = true;
    Change change{Change::Kind::TookBack};
    change.piece = R;
    change.piecesBefore = N;
    return change;
}

Change Rules::newGame() {
    // A challenge begins again with its given pieces where they lie.
    std::vector<Move> kept;
    for (int k = 1; k <= p_.placed(); ++k)
        if (p_.isGiven(k))
            kept.push_back(Move::place(p_.BoutonsPris[std::size_t(k)], p_.cellsOf(k)));
    for (auto& row : p_.Plateau)
        row.fill(Position::Free);
    forEachBlockedCell(p_.current(), [this](Cell c) { p_.at(c) = Position::Blocked; });
    p_.squares.fill({});
    for (auto& row : p_.Forme)
        row.fill(0);
    p_.BoutonsPris.fill(0);
    p_.NbPieces = 0;
    p_.PiecePosee = true;
    p_.puzzlesLocked = false;
    p_.progressShown = true;
    for (const Move& m : kept)
        lay(m, [](const Move&, const Change&) {});
    // As at any new game, a puzzle may be chosen, which leaves the challenge.
    p_.puzzlesLocked = false;
    return {Change::Kind::NewGame};
}

Change Rules::select(int puzzle) {
    p_.given = 0;
    p_.puzzle = puzzle;
    p_.NbPiecesTotal = p_.current().NbPiecesTotal;
    newGame();
    return {Change::Kind::Selected};
}

Refusal Rules::canPlay(const Move& m) const {
    switch (m.kind) {
    case Move::Kind::Take:
        if (!isAvailable(m.button))
            return Refusal::Unavailable;
        return canTake(m.button) ? Refusal::None : Refusal::NoRoom;
    case Move::Kind::Turn:
        return canTurn() ? Refusal::None : Refusal::NothingToTurn;
    case Move::Kind::Drop: {
        const int piece = p_.pieceFrom(m.button);
        if (!piece || m.held < 1 || m.held > 5)
            return Refusal::NoSuchPiece;
        if (fits(squareOf(piece, m.held), m.cell))
            return Refusal::None;
        return givenIn(m) ? Refusal::Given : Refusal::DoesNotFit;
    }
    case Move::Kind::TakeBack: {
        const int piece = p_.pieceFrom(m.button);
        if (!piece)
            return Refusal::NoSuchPiece;
        if (p_.isGiven(piece))
            return Refusal::Given;
        return piece != p_.trayPiece() ? Refusal::None : Refusal::NotOnBoard;
    }
    case Move::Kind::NewGame:
        return Refusal::None;
    case Move::Kind::Select:
        if (m.puzzle < 0 || m.puzzle >= boardCount())
            return Refusal::NoSuchPuzzle;
        return canChoosePuzzle() ? Refusal::None : Refusal::PuzzlesLocked;
    case Move::Kind::Place: {
        if (m.button < 1 || m.button > PieceCount || m.orientation < 0 || m.orientation > 7)
            return Refusal::NotItsShape;
        const int tray = p_.trayPiece();
        if (!tray || p_.BoutonsPris[std::size_t(tray)] != m.button)
            if (const Refusal why = canPlay(Move::take(m.button)); why != Refusal::None)
                return why;
        for (const Cell c : m.cells())
            if (!p_.onBoard(c) || p_.at(c) != Position::Free)
                return givenIn(m) ? Refusal::Given : Refusal::DoesNotFit;
        return Refusal::None;
    }
    }
    return Refusal::NoSuchPiece;
}

int Rules::givenIn(const Move& m) const {
    const auto under = [&](Cell c) {
        const int v = p_.onBoard(c) ? p_.at(c) : Position::Free;
        return v > 0 && p_.isGiven(pieceOfSquare(v)) ? p_.BoutonsPris[std::size_t(pieceOfSquare(v))]
                                                     : 0;
    };
    switch (m.kind) {
    case Move::Kind::TakeBack:
    case Move::Kind::Drop: {
        const int piece = p_.pieceFrom(m.button);
        if (p_.isGiven(piece))
            return m.button;
        if (m.kind == Move::Kind::TakeBack || !piece || m.held < 1 || m.held > 5)
            return 0;
        for (const Cell c : cellsCovered(squareOf(piece, m.held), m.cell))
            if (const int button = under(c))
                return button;
        return 0;
    }
    case Move::Kind::Place:
        if (m.button < 1 || m.button > PieceCount || m.orientation < 0 || m.orientation > 7)
            return 0;
        for (const Cell c : m.cells())
            if (const int button = under(c))
                return button;
        return 0;
    default:
        return 0;
    }
}

Change Rules::play(const Move& m, const std::function<void(const Change&)>& played) {
    if (const Refusal why = canPlay(m); why != Refusal::None)
        return refused(why);
    Change change;
    const auto tell = [&](const Move&, const Change& c) {
        change = c;
        if (played)
            played(c);
    };
    if (m.kind == Move::Kind::Place)
        lay(m, tell);
    else
        tell(m, apply(m));
    return change;
}

Change Rules::apply(const Move& m) {
    switch (m.kind) {
    case Move::Kind::Take:
        return take(m.button);
    case Move::Kind::Turn:
        return turn(m.transform);
    case Move::Kind::Drop:
        return drop(squareOf(p_.pieceFrom(m.button), m.held), m.cell);
    case Move::Kind::TakeBack:
        return takeBack(p_.pieceFrom(m.button));
    case Move::Kind::NewGame:
        return newGame();
    case Move::Kind::Select:
        return select(m.puzzle);
    case Move::Kind::Place:
        break;
    }
    return {};
}

Change Rules::restore(const Position& position) {
    p_ = position;
    return {Change::Kind::Restored};
}

std::optional<Position> after(const Position& position, const Move& move) {
    Rules rules(position);
    if (!rules.play(move))
        return std::nullopt;
    return rules.position();
}

std::optional<Position> after(const Position& position, const std::vector<Move>& moves) {
    Rules rules(position);
    for (const Move& m : moves)
        if (!rules.play(m))
            return std::nullopt;
    return rules.position();
}

std::optional<Position> withGiven(const Position& position, const std::vector<Move>& given) {
    std::optional<Position> out = after(position, given);
    if (!out)
        return out;
    for (const Move& m : given)
        out->given = std::uint16_t(out->given | (1u << (m.button - 1)));
    // The start of a challenge is a new game's: the choice of puzzle stays open.
    out->puzzlesLocked = out->NbPieces > std::popcount(unsigned(out->given));
    return out;
}

} // namespace tesk
