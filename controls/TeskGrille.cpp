#include "controls/TeskGrille.h"

namespace tesk {

TTeskGrille::TTeskGrille(QWidget* owner) : WindowlessControl(owner) {
    // The fields start as declared, without the setters: every cell is 0, the ring included,
    // until Lignes or Colonnes is first set.
    resize(102, 102);
}

void TTeskGrille::SetColorCell(Colour value) {
    setIfChanged(ColorCell_, value);
}

void TTeskGrille::SetColorContour(Colour value) {
    setIfChanged(ColorContour_, value);
}

void TTeskGrille::SetLargeurCase(int value) {
    setIfChanged(LargeurCase_, value);
}
void TTeskGrille::SetEpaisseurLigne(int value) {
    setIfChanged(EpaisseurLigne_, value);
}

void TTeskGrille::SetLignes(int value) {
    if (value < 0 || value > MaxLines)
        return;
    setIfChanged(Lignes_, value);
    resetCells();
}

void TTeskGrille::SetColonnes(int value) {
    if (value < 0 || value > MaxLines)
        return;
    setIfChanged(Colonnes_, value);
    resetCells();
}

void TTeskGrille::setFirstCell(int ligne, int colonne) {
    firstRow_ = ligne;
    firstColumn_ = colonne;
}

bool TTeskGrille::inside(int& ligne, int& colonne) const {
    ligne -= firstRow_ - 1;
    colonne -= firstColumn_ - 1;
    return 1 <= ligne && ligne <= Lignes_ && 1 <= colonne && colonne <= Colonnes_;
}

int TTeskGrille::cellState(int ligne, int colonne) const {
    int r = ligne, c = colonne;
    if (inside(r, c) || (0 <= r && r <= Lignes_ + 1 && 0 <= c && c <= Colonnes_ + 1))
        return Cases[r][c];
    return Hole;
}

void TTeskGrille::resetCells() {
    for (int r = 0; r <= Lignes_ + 1; ++r)
        for (int c = 0; c <= Colonnes_ + 1; ++c)
            Cases[r][c] = Hole;
    for (int r = 1; r <= Lignes_; ++r)
        for (int c = 1; c <= Colonnes_; ++c)
            Cases[r][c] = BoardCell;
}

Rect TTeskGrille::rectAt(int r, int c) const {
    const int E = EpaisseurLigne_, P = LargeurCase_ + EpaisseurLigne_;
    return {(c - 1) * P + E, (r - 1) * P + E, c * P, r * P};
}

Rect TTeskGrille::RectCase(int Ligne, int Colonne) const {
    return rectAt(Ligne - firstRow_ + 1, Colonne - firstColumn_ + 1);
}

void TTeskGrille::CaseSousPoint(int X, int Y, int& Ligne, int& Colonne) const {
    const int E = EpaisseurLigne_, P = LargeurCase_ + EpaisseurLigne_;
    // Every index is tested so that, where two ranges share a pixel, the higher one wins.
    Colonne = 0;
    for (int c = 1; c <= Colonnes_; ++c)
        if ((c - 1) * P + E <= X && X <= c * P)
            Colonne = c + firstColumn_ - 1;
    Ligne = 0;
    for (int r = 1; r <= Lignes_; ++r)
        if ((r - 1) * P + E <= Y && Y <= r * P)
            Ligne = r + firstRow_ - 1;
}

void TTeskGrille::MarqueCase(int Ligne, int Colonne, Colour couleur) {
    if (inside(Ligne, Colonne))
        mark(Ligne, Colonne, couleur);
}

void TTeskGrille::mark(int r, int c, Colour couleur) {
    const Rect cell = rectAt(r, c);
    CouleurMarque_ = couleur;
    withCanvas(
        [&](Canvas& canvas) {
            canvas.setBrushColour(couleur);
            canvas.fillRect(cell);
        },
        cell);
    Cases[r][c] = Marked;
}

void TTeskGrille::Efface() {
    const Rect whole{0, 0, width(), height()};
    withCanvas(
        [&](Canvas& canvas) {
            canvas.setBrushColour(ColorCell_);
            for (int r = 1; r <= Lignes_; ++r)
                for (int c = 1; c <= Colonnes_; ++c)
                    if (Cases[r][c] == Marked)
                        canvas.fillRect(rectAt(r, c));
        },
        whole);
    resetCells();
}

void TTeskGrille::SupprimeCase(int Ligne, int Colonne) {
    if (inside(Ligne, Colonne))
        Cases[Ligne][Colonne] = Hole;
}

void TTeskGrille::CellClick(int Ligne, int Colonne) {
    if (OnCellClick)
        OnCellClick(Ligne, Colonne);
}

void TTeskGrille::leftButtonReleased(int x, int y) {
    // The interiors do not overlap, so at most one cell fires; every cell is still tested.
    for (int r = 1; r <= Lignes_; ++r)
        for (int c = 1; c <= Colonnes_; ++c) {
            const Rect cell = rectAt(r, c);
            if (cell.Left <= x && x < cell.Right && cell.Top <= y && y < cell.Bottom)
                CellClick(r + firstRow_ - 1, c + firstColumn_ - 1);
        }
}

void TTeskGrille::Paint(Canvas& canvas) {
    const int L = LargeurCase_, E = EpaisseurLigne_, P = L + E;
    const auto open = [this](int r, int c) { return Cases[r][c] != Hole; };

    canvas.setBrushColour(ColorContour_);
    for (int r = 1; r <= Lignes_; ++r)
        for (int i = 0; i <= Colonnes_; ++i)
            if (open(r, i) || open(r, i + 1))
                canvas.fillRect({i * P, (r - 1) * P + E, i * P + E, r * P});
    for (int c = 1; c <= Colonnes_; ++c)
        for (int a = 0; a <= Lignes_; ++a)
            if (open(a, c) || open(a + 1, c))
                canvas.fillRect({(c - 1) * P + E, a * P, c * P, a * P + E});
    for (int a = 0; a <= Lignes_; ++a)
        for (int i = 0; i <= Colonnes_; ++i)
            if (open(a, i) || open(a, i + 1) || open(a + 1, i) || open(a + 1, i + 1))
                canvas.fillRect({i * P, a * P, i * P + E, a * P + E});

    // The control sizes itself to its board at every paint, keeping its top-left corner.
    resize((Colonnes_ + 1) * E + Colonnes_ * L, (Lignes_ + 1) * E + Lignes_ * L);

    canvas.setBrushColour(ColorCell_);
    for (int r = 1; r <= Lignes_; ++r)
        for (int c = 1; c <= Colonnes_; ++c)
            if (open(r, c)) {
                RectTravail = rectAt(r, c);
                canvas.fillRect(RectTravail);
            }

    for (int r = 1; r <= Lignes_; ++r)
        for (int c = 1; c <= Colonnes_; ++c)
            if (Cases[r][c] == Marked)
                mark(r, c, CouleurMarque_);
}

} // namespace tesk
