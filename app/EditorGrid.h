#pragma once

#include "model/Cell.h"

#include <QWidget>
#include <functional>
#include <vector>

namespace tesk {

// The board editor's grid: a click or a drag blocks or frees cells (the first cell decides
// which, the others follow), and from the keyboard the arrows move a cursor and Space turns the
// cell under it. Up to 20 x 30 cells; a screen reader hears the cursor's cell as the grid's
// description.
class EditorGrid : public QWidget {
public:
    static constexpr int CellPixels = 18;

    explicit EditorGrid(QWidget* parent);

    void setSize(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    bool isBlocked(Cell c) const { return blocked_[index(c)]; }
    void setBlocked(Cell c, bool blocked);
    std::vector<Cell> blockedCells() const;
    Cell cursor() const { return cursor_; }
    // The centre of a cell, in the grid's pixels.
    QPoint centreOf(Cell c) const;

    // Called after every change of the cells.
    std::function<void()> onEdit;
    // The words for the cursor's cell: row, column, blocked.
    std::function<QString(Cell, bool)> describeCell;
    void describeCursor();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::size_t index(Cell c) const { return std::size_t((c.row - 1) * MaxColumns + c.column - 1); }
    // The cell under a point, or (0, 0).
    Cell cellAt(QPoint p) const;
    void paintOver(Cell c);

    static constexpr int MaxRows = 20;
    static constexpr int MaxColumns = 30;
    int rows_ = 1;
    int columns_ = 1;
    // Every cell of the largest board: cells outside the size keep their state for when the
    // board grows back.
    std::vector<bool> blocked_ = std::vector<bool>(std::size_t(MaxRows * MaxColumns));
    Cell cursor_{1, 1};
    bool dragging_ = false;
    bool dragBlocks_ = false;
};

} // namespace tesk
