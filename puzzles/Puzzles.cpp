#include "puzzles/Puzzles.h"

#include "controls/TeskGrille.h"
#include "play/GameHost.h"
#include "play/GameState.h"
#include "play/PieceCatalogue.h"

namespace tesk {

namespace {

// The order in which the restoring procedures test the check marks.
constexpr const char* blackCellPuzzles[] = {"N8x8", "N8x82", "N8x83", "N8x84"};
constexpr const char* holePuzzles[] = {"N8x8",   "N8x82",  "N8x83",    "N8x84",
                                       "Carre1", "N7x11",  "Ellipse1", "Circle1",
                                       "Cross1", "Cross2", "Cross3",   "Triangle1"};
constexpr const char* triplicationPuzzles[] = {
    "Xpentamino1", "UPentamino1", "VPentamino1", "TPentamino1", "PPentamino1", "WPentamino1",
    "FPentamino1", "ZPentamino1", "LPentamino1", "YPentamino1", "NPentamino1"};

} // namespace

Puzzles::Puzzles(GameState& state, GameHost& host) : state_(state), host_(host) {}

void Puzzles::Vide(int row, int column) {
    host_.grid().SupprimeCase(row, column);
    state_.Plateau[std::size_t(row)][std::size_t(column)] = GameState::Blocked;
}

void Puzzles::VideRect(int row1, int column1, int row2, int column2) {
    for (int r = row1; r <= row2; ++r)
        for (int c = column1; c <= column2; ++c)
            Vide(r, c);
}

void Puzzles::Carre(int a, int b) {
    for (int r = 3 * a - 2; r <= 3 * a; ++r)
        for (int c = 3 * b - 2; c <= 3 * b; ++c) {
            host_.grid().SupprimeCase(r, c);
            state_.Plateau[std::size_t(r)][std::size_t(c)] = GameState::Blocked;
        }
}

void Puzzles::Carres(std::span<const Block> blocks) {
    for (const Block& block : blocks)
        Carre(block.a, block.b);
}

void Puzzles::Carres3(std::span<const Block> blocks) {
    Carres(blocks);
}

void Puzzles::Trous7x11() {
    for (const Cell& cell : boards::Trous7x11)
        Vide(cell.row, cell.column);
}

void Puzzles::TrousEllipse() {
    for (const Cell& cell : boards::TrousEllipse)
        Vide(cell.row, cell.column);
}

void Puzzles::TrousCircle() {
    for (const Cell& cell : boards::TrousCircle)
        Vide(cell.row, cell.column);
}

void Puzzles::applyHoles(const PuzzleEntry& puzzle) {
    switch (puzzle.setup) {
    case Setup::Holes:
        for (const HoleStep& step : puzzle.holes) {
            if (step.kind == HoleStep::Vide)
                Vide(step.row1, step.column1);
            else
                VideRect(step.row1, step.column1, step.row2, step.column2);
        }
        break;
    case Setup::HoleList:
        for (const Cell& cell : puzzle.cells)
            Vide(cell.row, cell.column);
        break;
    case Setup::Carres:
        Carres(puzzle.blocks);
        break;
    case Setup::Carres3:
        Carres3(puzzle.blocks);
        break;
    case Setup::BlackCells:
        blockBlackCells(puzzle);
        break;
    case Setup::None:
    case Setup::Buttons:
        break;
    }
}

void Puzzles::markBlackCells(const PuzzleEntry& puzzle) {
    for (const Cell& cell : puzzle.cells)
        host_.grid().MarqueCase(cell.row, cell.column, colours::black);
}

void Puzzles::blockBlackCells(const PuzzleEntry& puzzle) {
    for (const Cell& cell : puzzle.cells)
        state_.Plateau[std::size_t(cell.row)][std::size_t(cell.column)] = GameState::Blocked;
}

void Puzzles::ReappliqueMarques() {
    for (const char* item : blackCellPuzzles)
        if (host_.isItemChecked(item))
            markBlackCells(*findPuzzle(item));
}

void Puzzles::ReappliqueTrous() {
    for (const char* item : holePuzzles)
        if (host_.isItemChecked(item))
            applyHoles(*findPuzzle(item));
}

void Puzzles::ReappliqueTriplication() {
    for (const char* item : triplicationPuzzles)
        if (host_.isItemChecked(item))
            applyHoles(*findPuzzle(item));
}

void Puzzles::DecochePuzzles() {
    for (const char* menu : puzzleMenus)
        for (int position = 0; position < menuLength(menu); ++position)
            host_.setItemCheckedAt(menu, position, false);
}

void Puzzles::select(const PuzzleEntry& puzzle) {
    DecochePuzzles();
    host_.setItemChecked(puzzle.item, true);
    state_.NbPiecesTotal = puzzle.NbPiecesTotal;
    host_.newGame();
    TTeskGrille& grid = host_.grid();
    grid.SetLargeurCase(puzzle.LargeurCase);
    grid.SetLignes(puzzle.Lignes);
    grid.SetColonnes(puzzle.Colonnes);
    grid.setTop(puzzle.Top);
    grid.setLeft(puzzle.Left);
    switch (puzzle.setup) {
    case Setup::Buttons:
        for (int button : puzzle.disabled)
            host_.setControlEnabled(pieceOfButton(button).button, false);
        break;
    case Setup::BlackCells:
        markBlackCells(puzzle);
        blockBlackCells(puzzle);
        break;
    default:
        applyHoles(puzzle);
        break;
    }
    // The shaped boards show their new holes at once. The boards of the first menu get a
    // repaint as well: after "Square" an 8 x 8 board changes no size, and its centre would
    // otherwise keep showing the old holes.
    if (puzzle.repaint)
        grid.refresh();
    else
        grid.invalidate();
}

} // namespace tesk
