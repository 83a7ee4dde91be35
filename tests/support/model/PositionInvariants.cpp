#include "support/model/PositionInvariants.h"

#include "model/Pieces.h"

#include <algorithm>
#include <bit>

namespace tesk::test {

namespace {

std::string text(Cell c) {
    return "(" + std::to_string(c.row) + ", " + std::to_string(c.column) + ")";
}

std::string number(int n) {
    return std::to_string(n);
}

bool inTray(Cell c) {
    return 1 <= c.row && c.row <= TrayBox && 1 <= c.column && c.column <= TrayBox;
}

} // namespace

std::string positionViolations(const Position& p) {
    std::string out;
    const auto fail = [&out](const std::string& what) { out += what + '\n'; };

    // What follows reads the puzzle's board and the squares in play.
    if (p.puzzle < 0 || p.puzzle >= int(puzzleCatalogue.size()))
        return "puzzle " + number(p.puzzle) + " not in the catalogue\n";
    const int N = p.NbPieces;
    if (N < 0 || N > Position::MaxPieces)
        return "NbPieces " + number(N) + " out of 0..12\n";

    if (p.NbPiecesTotal != p.current().NbPiecesTotal)
        fail("NbPiecesTotal " + number(p.NbPiecesTotal) + ", the puzzle needs " +
             number(p.current().NbPiecesTotal));
    if (N == 0 && !p.PiecePosee)
        fail("no piece but PiecePosee false");
    if (N > std::popcount(unsigned(p.given)) && !p.puzzlesLocked)
        fail("a piece taken but the choice of puzzle open");
    if (p.puzzlesLocked && !p.progressShown)
        fail("the choice of puzzle locked before the progress was shown");
    const int tray = p.trayPiece();

    // Plateau: free cells, and on the board blocked cells and the numbers of placed squares,
    // each on as many cells as it has squares (one). Tests block cells of their own, so the
    // blocked cells need not be the puzzle's.
    std::array<int, Position::MaxMinos + 1> cellsHolding{};
    for (int r = 0; r <= Position::PlateauRows; ++r)
        for (int c = 0; c <= Position::PlateauColumns; ++c) {
            const int v = p.Plateau[std::size_t(r)][std::size_t(c)];
            if (v == Position::Free || (v == Position::Blocked && p.onBoard({r, c})))
                continue;
            const auto at = [&] { return "Plateau" + text({r, c}) + " = " + number(v); };
            if (!p.onBoard({r, c}) || v < 1 || v > p.NbMinos())
                fail(at());
            else if (pieceOfSquare(v) == tray)
                fail(at() + ", a square of the tray piece");
            else
                ++cellsHolding[std::size_t(v)];
        }

    // The squares: the placed ones on the cell that holds their number, the tray piece's on
    // the cells of Forme, those not in play nowhere.
    int formeCells = 0;
    for (int r = 0; r <= TrayBox; ++r)
        for (int c = 0; c <= TrayBox; ++c) {
            const int v = p.Forme[std::size_t(r)][std::size_t(c)];
            if (v == 5 && inTray({r, c}))
                ++formeCells;
            else if (v != 0)
                fail("Forme" + text({r, c}) + " = " + number(v));
        }
    // Forme keeps the last tray piece's layout once it is dropped.
    if (tray ? formeCells != 5 : formeCells != 0 && formeCells != 5)
        fail("Forme holds " + number(formeCells) + " cells");
    for (int n = 1; n <= Position::MaxMinos; ++n) {
        const Cell at = p.squares[std::size_t(n)];
        const auto square = [&] { return "square " + number(n) + " at " + text(at); };
        if (n > p.NbMinos()) {
            if (at != Cell{})
                fail(square() + ", not in play");
        } else if (pieceOfSquare(n) == tray) {
            if (!inTray(at) || p.Forme[std::size_t(at.row)][std::size_t(at.column)] != 5)
                fail(square() + " in the tray, off the cells of Forme");
        } else if (!p.onBoard(at) || p.at(at) != n)
            fail(square() + ", a cell that does not hold its number");
        else if (cellsHolding[std::size_t(n)] != 1)
            fail(square() + ", its number on " + number(cellsHolding[std::size_t(n)]) + " cells");
    }

    // BoutonsPris: each piece from a button that the puzzle uses, no button twice, each piece
    // in the shape of its pentomino; the entries past the pieces stay buttons or 0.
    if (p.BoutonsPris[0] != 0)
        fail("BoutonsPris[0] = " + number(p.BoutonsPris[0]));
    const PuzzleEntry& puzzle = p.current();
    std::array<bool, PieceCount + 1> used{};
    for (int k = 1; k <= Position::MaxPieces; ++k) {
        const int button = p.BoutonsPris[std::size_t(k)];
        const auto piece = [&] { return "piece " + number(k) + " from button " + number(button); };
        if (button < (k <= N ? 1 : 0) || button > PieceCount) {
            fail(piece());
            continue;
        }
        if (k > N)
            continue;
        if (used[std::size_t(button)])
            fail(piece() + ", which holds another piece");
        used[std::size_t(button)] = true;
        if (puzzle.setup == Setup::Buttons &&
            std::find(puzzle.disabled.begin(), puzzle.disabled.end(), button) !=
                puzzle.disabled.end())
            fail(piece() + ", which the puzzle leaves off");
        PieceCells cells{};
        for (int i = 1; i <= 5; ++i)
            cells[std::size_t(i - 1)] = p.squares[std::size_t(squareOf(k, i))];
        if (orientationIndex(button, cells) < 0)
            fail(piece() + " not in the shape of " + pieceOfButton(button).letter);
    }
    return out;
}

} // namespace tesk::test
