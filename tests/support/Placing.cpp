#include "tests/support/Placing.h"

#include "app/Main.h"
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "platform/StatusBar.h"
#include "play/Table.h"
#include "play/TableGeometry.h"
#include "tests/support/MainWindow.h"

#include <QTest>
#include <algorithm>
#include <iterator>

namespace tesk {
QDebug operator<<(QDebug debug, const Cell& cell) {
    QDebugStateSaver saver(debug);
    debug.nospace() << '(' << cell.row << ", " << cell.column << ')';
    return debug;
}
} // namespace tesk

namespace tesk::test {

Cells trayCells(TMain& main) {
    const Position& s = main.state();
    const int L = main.Grille->LargeurCase();
    Cells cells;
    for (int n = 5 * s.NbPieces - 4; n >= 1 && n <= 5 * s.NbPieces; ++n) {
        const TTeskShape* square = main.parts().table.Minos[std::size_t(n)];
        if (!square) {
            cells.emplace_back(0, 0);
            continue;
        }
        Cell at;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                if (trayPosition({r, c}, L) == square->pos())
                    at = {r, c};
        cells.push_back(at);
    }
    return cells;
}

Cells boardCells(TMain& main, int piece) {
    const Position& s = main.state();
    Cells cells(5, {0, 0});
    for (int r = 1; r <= Position::PlateauRows; ++r)
        for (int c = 1; c <= Position::PlateauColumns; ++c) {
            const int k = s.Plateau[std::size_t(r)][std::size_t(c)] - 5 * (piece - 1);
            if (1 <= k && k <= 5)
                cells[std::size_t(k - 1)] = {r, c};
        }
    return cells;
}

Cells shapeOf(Cells cells) {
    if (cells.empty())
        return cells;
    int top = cells.front().row, left = cells.front().column;
    for (const auto& [r, c] : cells) {
        top = std::min(top, r);
        left = std::min(left, c);
    }
    for (auto& [r, c] : cells) {
        r -= top - 1;
        c -= left - 1;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

Cells cellsFrom(const QString& text) {
    Cells cells;
    for (const QString& pair : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList rc = pair.split(QLatin1Char(','));
        cells.emplace_back(rc.value(0).toInt(), rc.value(1).toInt());
    }
    return cells;
}

void take(MainWindow& w, const QString& piece) {
    w.clickButton(paletteButtonName(buttonOf(piece.at(0).toLatin1())));
    for (QChar turn : piece.mid(1)) {
        const char* command = turn == QLatin1Char('R')   ? "BtnRotationPlus90"
                              : turn == QLatin1Char('L') ? "BtnRotationMoins90"
                              : turn == QLatin1Char('H') ? "BtnSymetrieH"
                                                         : "BtnSymetrieV";
        w.clickButton(QLatin1String(command));
    }
}

int turningEnabledCount(TMain& main) {
    int n = 0;
    for (const char* name : turningControls)
        n += main.parts().controls.isEnabled(name) ? 1 : 0;
    return n;
}

bool placePiece(MainWindow& w, char letter, const Cells& cells) {
    const int button = buttonOf(letter);
    if (button == 0 || cells.size() != 5)
        return false;
    w.clickButton(paletteButtonName(button));
    const int piece = w->state().NbPieces;

    // The eight orientations: three quarter turns, a mirror, three more quarter turns.
    static constexpr const char* steps[] = {
        "BtnRotationPlus90", "BtnRotationPlus90", "BtnRotationPlus90", "BtnSymetrieV",
        "BtnRotationPlus90", "BtnRotationPlus90", "BtnRotationPlus90"};
    const Cells wanted = shapeOf(cells);
    std::size_t step = 0;
    while (shapeOf(trayCells(*w)) != wanted) {
        if (step == std::size(steps))
            return false; // not this pentomino's shape
        w.clickButton(QLatin1String(steps[step++]));
    }

    // The first square of the piece goes to the cell that its place in the shape gives.
    const Cells tray = trayCells(*w);
    const Cells trayShape = shapeOf(tray);
    int trayTop = tray[0].row, trayLeft = tray[0].column;
    for (const auto& [r, c] : tray) {
        trayTop = std::min(trayTop, r);
        trayLeft = std::min(trayLeft, c);
    }
    int top = cells[0].row, left = cells[0].column;
    for (const auto& [r, c] : cells) {
        top = std::min(top, r);
        left = std::min(left, c);
    }
    const int row = tray[0].row - trayTop + top, column = tray[0].column - trayLeft + left;
    w.drag(w.square(5 * piece - 4), w.cellCentre(row, column));

    Cells placed = boardCells(*w, piece), expected = cells;
    std::sort(placed.begin(), placed.end());
    std::sort(expected.begin(), expected.end());
    return placed == expected && w->state().PiecePosee;
}

HeldDrag::HeldDrag(MainWindow& w, TTeskShape* square) : w_(w), grabbed_(square) {
    last_ = square->geometry().center();
    QTest::mousePress(square, Qt::LeftButton, {}, square->rect().center());
}

QWidget* HeldDrag::receiver(QPoint at) const {
    if (grabbed_)
        return grabbed_;
    QWidget* client = w_->ClientArea;
    QWidget* under = client->childAt(at);
    return under ? under : client;
}

void HeldDrag::moveTo(QPoint to) {
    QWidget* r = receiver(to);
    last_ = to;
    QTest::mouseMove(r, r->mapFromGlobal(w_->ClientArea->mapToGlobal(to)));
}

void HeldDrag::release(QPoint at) {
    QWidget* r = receiver(at);
    last_ = at;
    QTest::mouseRelease(r, Qt::LeftButton, {}, r->mapFromGlobal(w_->ClientArea->mapToGlobal(at)));
}

} // namespace tesk::test
