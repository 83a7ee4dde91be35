#include "play/Game.h"

#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "platform/ComponentNames.h"
#include "play/GameHost.h"
#include "play/GameState.h"
#include "play/PieceCatalogue.h"

namespace tesk {

namespace {

// Taking a piece locks the choice of puzzle until the next new game, in this order.
constexpr const char* puzzleItemsLockedByTaking[] = {
    "N6x10",       "N5x12",       "N4x15",       "N3x20",       "N5x6",        "N5x62",
    "N8x8",        "N8x82",       "N8x83",       "N8x84",       "Xpentamino1", "UPentamino1",
    "VPentamino1", "TPentamino1", "PPentamino1", "WPentamino1", "FPentamino1", "ZPentamino1",
    "LPentamino1", "YPentamino1", "NPentamino1", "IPentamino1", "Carre1",      "N7x11",
    "Ellipse1",    "Circle1",     "Cross1",      "Cross2",      "Cross3",      "Triangle1"};

} // namespace

Game::Game(GameState& state, GameHost& host, Puzzles& puzzles)
    : state_(state), host_(host), puzzles_(puzzles) {}

void Game::BoutonClick(int button) {
    const PieceEntry& piece = pieceOfButton(button);
    const auto& c = piece.cells;
    TracePentaminos(c[0].row, c[0].column, c[1].row, c[1].column, c[2].row, c[2].column, c[3].row,
                    c[3].column, c[4].row, c[4].column, piece.colour);
    state_.BoutonsPris[std::size_t(state_.NbPieces)] = button;
    PieceSortie();
}

void Game::TracePentaminos(int R1, int C1, int R2, int C2, int R3, int C3, int R4, int C4, int R5,
                           int C5, Colour Color) {
    GameState& s = state_;
    if (!s.PiecePosee)
        AnnulePiece(); // the waiting piece is thrown away and the new one takes its number
    else
        ++s.NbPieces;
    s.clearForms();
    s.CouleurCourante = Color;
    const TrayCell cells[] = {{R1, C1}, {R2, C2}, {R3, C3}, {R4, C4}, {R5, C5}};
    for (const TrayCell& cell : cells) {
        DrawMinos(cell.row, cell.column);
        s.Forme[std::size_t(cell.row)][std::size_t(cell.column)] = 5;
    }
    s.PiecePosee = false;
    AfficheProgression(s, host_, s.NbPieces - 1, s.NbPiecesTotal - s.NbPieces + 1);
}

void Game::DrawMinos(int row, int column) {
    GameState& s = state_;
    auto* square = new TTeskShape(host_.pieceParent());
    square->SetLineWidth(2);
    const int L = host_.grid().LargeurCase();
    square->resize(L + 4, L + 4);
    square->SetShapeColor(s.CouleurCourante);
    square->move(column * (L + 2) - 10, row * (L + 2) + 115);
    ++s.NbMinos;
    s.NomMino = QStringLiteral("TeskShape") + QString::number(s.NbMinos);
    setComponentName(square, s.NomMino);
    square->setDragMode(DragMode::Automatic);
    s.Minos[std::size_t(s.NbMinos)] = square;
    square->OnTeskShapeDblClick = [this](WindowlessControl* sender) { TeskShapeDblClick(sender); };
    square->OnStartDrag = [this](WindowlessControl* sender) { ShapeStartDrag(sender); };
    square->show();
}

void Game::AnnulePiece() {
    GameState& s = state_;
    s.NbMinos = 5 * s.NbPieces - 5;
    for (int i = 1; i <= 5; ++i)
        LibereMino(5 * s.NbPieces - 5 + i);
    s.clearForms();
}

void Game::LibereMino(int n) {
    TTeskShape*& square = state_.Minos[std::size_t(n)];
    if (square)
        square->dispose();
    square = nullptr;
}

void Game::setTurningEnabled(bool enabled) {
    for (const char* name :
         {"BtnSymetrieV", "BtnSymetrieH", "BtnRotationPlus90", "BtnRotationMoins90", "SymetrieV",
          "SymetrieH", "RotationPlus90", "RotationMoins90"})
        host_.setControlEnabled(name, enabled);
}

void Game::PieceSortie() {
    setTurningEnabled(true);
    for (const char* item : puzzleItemsLockedByTaking)
        host_.setControlEnabled(item, false);
    host_.playCue(Cue::Pose);
}

} // namespace tesk
