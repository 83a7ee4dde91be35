#include "tests/support/Invariants.h"

#include "app/Blinker.h"
#include "app/Main.h"
#include "app/WindowDescription.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "platform/WrappingMenuBar.h"
#include "play/Table.h"
#include "play/TableGeometry.h"
#include "tests/support/model/PositionInvariants.h"

#include <QSet>
#include <QToolButton>

namespace tesk::test {

QString invariantViolations(TMain& main) {
    const Position& s = main.state();
    QStringList v = QString::fromStdString(positionViolations(s)).split('\n', Qt::SkipEmptyParts);
    const TTeskGrille& grid = *main.Grille;
    const int L = grid.LargeurCase();
    const int N = s.NbPieces;
    const auto fail = [&v](const QString& what) { v << what; };
    if (N < 0 || N > Position::MaxPieces)
        return v.join(QLatin1Char('\n'));
    // QMainWindow::menuBar() would put a plain QMenuBar, which cannot wrap, in the bar's place.
    if (main.menuWidget() != main.MainMenu1)
        fail(QStringLiteral("the window's menu bar is not its wrapping menu bar"));

    if (grid.Lignes() != s.Lignes() || grid.Colonnes() != s.Colonnes())
        fail(QStringLiteral("the grid shows %1 x %2 cells of a %3 x %4 board")
                 .arg(grid.Lignes())
                 .arg(grid.Colonnes())
                 .arg(s.Lignes())
                 .arg(s.Colonnes()));
    bool minosComplete = true;
    for (int n = 1; n <= Position::MaxMinos; ++n) {
        const bool live = n <= 5 * N;
        if (live != (main.parts().table.Minos[std::size_t(n)] != nullptr)) {
            fail(QStringLiteral("Minos[%1] %2").arg(n).arg(live ? "empty" : "not empty"));
            minosComplete = false;
        }
    }
    if (!minosComplete)
        return v.join(QLatin1Char('\n'));

    // Names: each live square bears its number, and no other live component bears it.
    QSet<const TTeskShape*> inTable;
    for (int n = 1; n <= 5 * N; ++n) {
        const TTeskShape* square = main.parts().table.Minos[std::size_t(n)];
        inTable.insert(square);
        const QString name = QStringLiteral("TeskShape%1").arg(n);
        if (square->objectName() != name)
            fail(QStringLiteral("square %1 named %2").arg(n).arg(square->objectName()));
        if (main.findChildren<QObject*>(name).size() != 1)
            fail(QStringLiteral("name %1 borne %2 times")
                     .arg(name)
                     .arg(main.findChildren<QObject*>(name).size()));
        // The squares of a piece that blocks the board go off and on for a moment.
        if (square->isDisposed() ||
            (!square->isVisible() && pieceOfSquare(n) != main.parts().blinker.piece()))
            fail(QStringLiteral("square %1 not in play").arg(n));
        if (square->width() != L + 4 || square->height() != L + 4)
            fail(QStringLiteral("square %1 is %2 x %3")
                     .arg(n)
                     .arg(square->width())
                     .arg(square->height()));
        const int button = s.BoutonsPris[std::size_t(pieceOfSquare(n))];
        if (button >= 1 && button <= PieceCount &&
            square->ShapeColor() != pieceOfButton(button).colour)
            fail(QStringLiteral("square %1 not in the colour of its piece").arg(n));
    }
    for (const TTeskShape* square : main.findChildren<TTeskShape*>())
        if (!square->isDisposed() && !inTable.contains(square))
            fail(QStringLiteral("live square %1 not in Minos").arg(square->objectName()));

    // Pixels: each placed square on its cell, the tray piece's squares on the cells of Forme.
    const int tray = s.trayPiece();
    for (int n = 1; n <= 5 * N; ++n) {
        if (pieceOfSquare(n) == tray)
            continue;
        const TTeskShape* square = main.parts().table.Minos[std::size_t(n)];
        const Cell cell = s.squares[std::size_t(n)];
        const QPoint expected = boardPosition(grid, cell);
        if (square->pos() != expected)
            fail(QStringLiteral("square %1 at (%2, %3), its cell (%4, %5) wants (%6, %7)")
                     .arg(n)
                     .arg(square->x())
                     .arg(square->y())
                     .arg(cell.row)
                     .arg(cell.column)
                     .arg(expected.x())
                     .arg(expected.y()));
    }
    if (tray) {
        QList<QPoint> fromForme, fromSquares;
        for (int r = 1; r <= 5; ++r)
            for (int c = 1; c <= 5; ++c)
                if (s.Forme[std::size_t(r)][std::size_t(c)] == 5)
                    fromForme << trayPosition({r, c}, L);
        for (const int n : {1, 2, 3, 4, 5})
            fromSquares << main.parts().table.Minos[std::size_t(squareOf(tray, n))]->pos();
        const auto readingOrder = [](QPoint a, QPoint b) {
            return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
        };
        std::sort(fromForme.begin(), fromForme.end(), readingOrder);
        std::sort(fromSquares.begin(), fromSquares.end(), readingOrder);
        if (fromForme != fromSquares)
            fail(QStringLiteral("tray squares do not stand at the cells of Forme"));
    }

    // Palette buttons: a piece on the board has its button off, the piece in the tray has it on.
    for (int k = 1; k <= N; ++k) {
        const int button = s.BoutonsPris[std::size_t(k)];
        if (button < 1 || button > PieceCount)
            continue;
        const bool enabled = main.parts().controls.button(paletteButtonName(button))->isEnabled();
        if (enabled != (k == tray))
            fail(QStringLiteral("button of piece %1 %2")
                     .arg(k)
                     .arg(enabled ? "enabled" : "disabled"));
    }
    return v.join(QLatin1Char('\n'));
}

} // namespace tesk::test
