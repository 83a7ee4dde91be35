#pragma once

#include "platform/WindowlessControl.h"

#include <array>
#include <cstdint>

namespace tesk {

using TCellClickEvent = std::function<void(int Ligne, int Colonne)>;

// The board: Lignes x Colonnes square cells of LargeurCase pixels, separated by grid lines of
// EpaisseurLigne pixels. A cell is a board cell (0), a hole (-1: not drawn, and its lines only
// where they border a cell that is not a hole) or a marked cell (3: filled with CouleurMarque).
// Rows and columns count from 1; row 0, row Lignes+1, column 0 and column Colonnes+1 form a
// ring of holes so that every board cell has four neighbours in the array. The grid may show a
// part of a larger board: its cells then keep the board's numbers, from its first cell on, in
// every call that names one; a cell outside the part is a hole and is never drawn.
class TTeskGrille : public WindowlessControl {
    Q_OBJECT
public:
    static constexpr int Hole = -1;
    static constexpr int BoardCell = 0;
    static constexpr int Marked = 3;
    static constexpr int MaxLines = 99; // the ring needs index Lignes + 1 <= 100

    explicit TTeskGrille(QWidget* owner);

    Colour ColorCell() const { return ColorCell_; }
    Colour ColorContour() const { return ColorContour_; }
    int Lignes() const { return Lignes_; }
    int Colonnes() const { return Colonnes_; }
    int LargeurCase() const { return LargeurCase_; }
    int EpaisseurLigne() const { return EpaisseurLigne_; }
    Colour CouleurMarque() const { return CouleurMarque_; }

    void SetColorCell(Colour value);
    void SetColorContour(Colour value);
    // Both reset every cell (holes and marks cleared) even when the value stays; a value
    // outside 0..99 is refused and changes nothing.
    void SetLignes(int value);
    void SetColonnes(int value);
    void SetLargeurCase(int value);
    void SetEpaisseurLigne(int value);
    // The board's numbers of the grid's top-left cell; (1, 1) unless set.
    void setFirstCell(int ligne, int colonne);
    int firstRow() const { return firstRow_; }
    int firstColumn() const { return firstColumn_; }

    int cellState(int ligne, int colonne) const;

    Rect RectCase(int Ligne, int Colonne) const;
    // The row and column of the cell under a point; 0 for a coordinate that hits no cell.
    void CaseSousPoint(int X, int Y, int& Ligne, int& Colonne) const;
    void MarqueCase(int Ligne, int Colonne, Colour couleur);
    void Efface();
    void SupprimeCase(int Ligne, int Colonne);

    TCellClickEvent OnCellClick;

protected:
    virtual void CellClick(int Ligne, int Colonne);
    void Paint(Canvas& canvas) override;
    void leftButtonReleased(int x, int y) override;

private:
    void resetCells();
    // A cell by the board's numbers as an index of Cases; false outside the part shown.
    bool inside(int& ligne, int& colonne) const;
    Rect rectAt(int r, int c) const;
    void mark(int r, int c, Colour couleur);

    std::array<std::array<std::int32_t, 101>, 101> Cases{};
    Colour CouleurMarque_ = colours::black;
    int Colonnes_ = 3;
    int Lignes_ = 3;
    Rect RectTravail;
    Colour ColorCell_ = colours::gray;
    Colour ColorContour_ = colours::black;
    int LargeurCase_ = 30;
    int EpaisseurLigne_ = 3;
    int firstRow_ = 1;
    int firstColumn_ = 1;
};

} // namespace tesk
