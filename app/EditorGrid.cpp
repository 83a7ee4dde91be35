#include "app/EditorGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tesk {

EditorGrid::EditorGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize EditorGrid::sizeHint() const {
    return {columns_ * CellPixels + 1, rows_ * CellPixels + 1};
}

void EditorGrid::setSize(int rows, int columns) {
    rows_ = std::clamp(rows, 1, MaxRows);
    columns_ = std::clamp(columns, 1, MaxColumns);
    cursor_ = {std::min(cursor_.row, rows_), std::min(cursor_.column, columns_)};
    setFixedSize(sizeHint());
    update();
    describeCursor();
}

void EditorGrid::setBlocked(Cell c, bool blocked) {
    if (c.row < 1 || c.row > rows_ || c.column < 1 || c.column > columns_ ||
        blocked_[index(c)] == blocked)
        return;
    blocked_[index(c)] = blocked;
    update();
    if (c == cursor_)
        describeCursor();
    if (onEdit)
        onEdit();
}

std::vector<Cell> EditorGrid::blockedCells() const {
    std::vector<Cell> cells;
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= columns_; ++c)
            if (blocked_[index({r, c})])
                cells.push_back({r, c});
    return cells;
}

QPoint EditorGrid::centreOf(Cell c) const {
    return {(c.column - 1) * CellPixels + CellPixels / 2,
            (c.row - 1) * CellPixels + CellPixels / 2};
}

Cell EditorGrid::cellAt(QPoint p) const {
    const int row = p.y() / CellPixels + 1, column = p.x() / CellPixels + 1;
    if (p.x() < 0 || p.y() < 0 || row > rows_ || column > columns_)
        return {};
    return {row, column};
}

void EditorGrid::describeCursor() {
    if (!describeCell)
        return;
    setAccessibleDescription(describeCell(cursor_, isBlocked(cursor_)));
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void EditorGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor free(255, 255, 255), blocked(0, 128, 128), line(0, 0, 0);
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= columns_; ++c) {
            const QRect cell((c - 1) * CellPixels, (r - 1) * CellPixels, CellPixels, CellPixels);
            painter.fillRect(cell, isBlocked({r, c}) ? blocked : free);
            painter.setPen(line);
            painter.drawRect(cell);
        }
    if (hasFocus()) {
        const QRect at((cursor_.column - 1) * CellPixels + 2, (cursor_.row - 1) * CellPixels + 2,
                       CellPixels - 4, CellPixels - 4);
        painter.setPen(QPen(QColor(255, 0, 0), 2));
        painter.drawRect(at);
    }
}

void EditorGrid::paintOver(Cell c) {
    if (c.row == 0)
        return;
    cursor_ = c;
    setBlocked(c, dragBlocks_);
    update();
}

void EditorGrid::mousePressEvent(QMouseEvent* event) {
    const Cell c = cellAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || c.row == 0)
        return;
    dragging_ = true;
    dragBlocks_ = !isBlocked(c);
    paintOver(c);
}

void EditorGrid::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_)
        paintOver(cellAt(event->position().toPoint()));
}

void EditorGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void EditorGrid::keyPressEvent(QKeyEvent* event) {
    // The arrows move the cursor and stop at the edges; Space turns its cell.
    constexpr struct {
        int key;
        Cell step;
    } moves[] = {{Qt::Key_Left, {0, -1}},
                 {Qt::Key_Right, {0, 1}},
                 {Qt::Key_Up, {-1, 0}},
                 {Qt::Key_Down, {1, 0}}};
    for (const auto& m : moves)
        if (event->key() == m.key) {
            cursor_ = {std::clamp(cursor_.row + m.step.row, 1, rows_),
                       std::clamp(cursor_.column + m.step.column, 1, columns_)};
            update();
            describeCursor();
            return;
        }
    if (event->key() == Qt::Key_Space) {
        setBlocked(cursor_, !isBlocked(cursor_));
        return;
    }
    QWidget::keyPressEvent(event);
}

void EditorGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    describeCursor();
}

void EditorGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tesk
