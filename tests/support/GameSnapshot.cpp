#include "tests/support/GameSnapshot.h"

#include "app/Main.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "looks/PuzzleLooks.h"
#include "model/Puzzles.h"
#include "platform/StatusBar.h"
#include "play/Table.h"

#include <QAction>
#include <QMenu>
#include <QRegularExpression>
#include <QToolButton>

namespace tesk::test {

QStringList gameSnapshot(TMain& w) {
    QStringList lines;
    const Position& s = w.state();
    const TTeskGrille& g = *w.Grille;
    lines << QStringLiteral("grid %1 x %2, cell %3, line %4, at (%5, %6)")
                 .arg(g.Lignes())
                 .arg(g.Colonnes())
                 .arg(g.LargeurCase())
                 .arg(g.EpaisseurLigne())
                 .arg(g.Left())
                 .arg(g.Top());
    for (int r = 0; r <= g.Lignes() + 1; ++r) {
        QString row = QStringLiteral("grid row %1:").arg(r);
        for (int c = 0; c <= g.Colonnes() + 1; ++c)
            row += QLatin1Char(' ') + QString::number(g.cellState(r, c));
        lines << row;
    }
    for (int r = 1; r <= Position::PlateauRows; ++r) {
        QString row = QStringLiteral("Plateau row %1:").arg(r);
        for (int c = 1; c <= Position::PlateauColumns; ++c)
            row += QLatin1Char(' ') + QString::number(s.Plateau[std::size_t(r)][std::size_t(c)]);
        lines << row;
    }
    lines << QStringLiteral("NbPieces %1, NbPiecesTotal %2, NbMinos %3, PiecePosee %4")
                 .arg(s.NbPieces)
                 .arg(s.NbPiecesTotal)
                 .arg(s.NbMinos())
                 .arg(s.PiecePosee);
    QString tables = QStringLiteral("Minos, Forme, BoutonsPris:");
    for (const auto* square : w.parts().table.Minos)
        tables += square ? QStringLiteral(" square") : QStringLiteral(" -");
    for (const auto& row : s.Forme)
        for (int v : row)
            tables += QLatin1Char(' ') + QString::number(v);
    for (int b : s.BoutonsPris)
        tables += QLatin1Char(' ') + QString::number(b);
    lines << tables;
    for (const char* menu : puzzleMenus)
        for (const QAction* a : w.parts().controls.menu(QLatin1String(menu))->actions())
            lines << QStringLiteral("%1: checked %2, enabled %3")
                         .arg(a->objectName())
                         .arg(a->isChecked())
                         .arg(a->isEnabled());
    for (const QToolButton* b : w.findChildren<QToolButton*>())
        lines << QStringLiteral("%1 enabled %2").arg(b->objectName()).arg(b->isEnabled());
    for (const char* item : {"SymetrieV", "SymetrieH", "RotationPlus90", "RotationMoins90"})
        lines << QStringLiteral("%1 enabled %2")
                     .arg(QLatin1String(item))
                     .arg(w.parts().controls.item(QLatin1String(item))->isEnabled());
    for (int n = 1; n <= Position::MaxMinos; ++n)
        if (const TTeskShape* square = w.parts().table.Minos[std::size_t(n)])
            lines << QStringLiteral("square %1 %2 at %3,%4")
                         .arg(n)
                         .arg(quintptr(square), 0, 16)
                         .arg(square->x())
                         .arg(square->y());
    lines << w.StatusBar2->panelText(0) << w.StatusBar2->panelText(1);
    return lines;
}

QStringList gameSnapshotOfPlaces(TMain& w) {
    static const QRegularExpression identity(QStringLiteral("^(square \\d+) [0-9a-f]+ "));
    QStringList lines = gameSnapshot(w);
    for (QString& line : lines)
        line.replace(identity, QStringLiteral("\\1 "));
    return lines;
}

} // namespace tesk::test
