// Letters on the pieces: each square shows its pentomino's letter, centred, in black or white
// against the piece's colour, in the tray and on the board; unticked, the pixels are as before.
#include "app/WindowDescription.h"
#include "controls/TeskShape.h"
#include "model/Pieces.h"
#include "tests/support/MainWindow.h"
#include "tests/support/Placing.h"
#include "tests/support/Solutions.h"

#include <QFrame>
#include <QTest>
#include <QToolButton>
#include <array>

using namespace tesk;
using namespace tesk::test;

namespace {

QImage shown(MainWindow& w) {
    return w->ClientArea->grab().toImage();
}

// The ink of the square's letter as drawn: how many pixels inside its frame have the ink's
// colour, and where their middle is against the square's middle.
struct Ink {
    int pixels = 0;
    QPoint offCentre;
};

Ink inkOf(const QImage& image, const TTeskShape& square, Colour ink) {
    const int frame = square.LineWidth();
    const QRect inside = square.geometry().adjusted(frame, frame, -frame, -frame);
    Ink found;
    QRect box;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (fromQColor(image.pixelColor(x, y)) == ink) {
                ++found.pixels;
                box |= QRect(x, y, 1, 1);
            }
    found.offCentre = box.center() - square.geometry().center();
    return found;
}

} // namespace

class Letters : public QObject {
    Q_OBJECT
private slots:
    void everySquareShowsItsLetterInTheTrayAndOnTheBoard_data();
    void everySquareShowsItsLetterInTheTrayAndOnTheBoard();
    void untickedThePixelsAreAsBefore();
    void thePaletteButtonsShowTheirLettersToo();
};

void Letters::everySquareShowsItsLetterInTheTrayAndOnTheBoard_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<Colour>("ink");
    // White on the dark colours, black on the light ones.
    const std::pair<const char*, Colour> rows[] = {
        {"U", colours::white}, {"V", colours::black}, {"T", colours::black}, {"L", colours::black},
        {"Y", colours::black}, {"N", colours::black}, {"I", colours::black}, {"X", colours::black},
        {"P", colours::white}, {"W", colours::white}, {"F", colours::white}, {"Z", colours::black}};
    for (const auto& [letter, ink] : rows)
        QTest::newRow(letter) << QString::fromLatin1(letter) << ink;
}

void Letters::everySquareShowsItsLetterInTheTrayAndOnTheBoard() {
    QFETCH(QString, letter);
    QFETCH(Colour, ink);
    MainWindow w;
    w.triggerItem(QStringLiteral("Lettersonpieces1"));
    QVERIFY(w->parts().controls.item(QStringLiteral("Lettersonpieces1"))->isChecked());
    const SolvedBoard& board = solvedBoards[0];
    const char l = letter.at(0).toLatin1();

    const auto check = [&](const char* where) {
        const QImage image = shown(w);
        for (int n = 1; n <= 5; ++n) {
            const Ink found = inkOf(image, *w.square(n), ink);
            const QByteArray what =
                letter.toLatin1() + ' ' + where + " square " + QByteArray::number(n);
            QVERIFY2(found.pixels >= 15, what);
            QVERIFY2(std::abs(found.offCentre.x()) <= 3 && std::abs(found.offCentre.y()) <= 3,
                     what);
        }
    };
    take(w, letter);
    check("tray");
    QVERIFY(placePiece(w, l, cellsOf(board, l)));
    check("board");
    // Made again from the history, the squares keep their letters.
    QTest::keyClick(w.main.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::qWait(0);
    check("tray after an undo");
}

void Letters::untickedThePixelsAreAsBefore() {
    MainWindow w;
    const SolvedBoard& board = solvedBoards[0];
    for (char l : std::string("PYX"))
        QVERIFY(placePiece(w, l, cellsOf(board, l)));
    take(w, QStringLiteral("W"));
    const QImage before = shown(w);

    w.triggerItem(QStringLiteral("Lettersonpieces1"));
    const QImage ticked = shown(w);
    QVERIFY(ticked != before);
    // The white X gets black letters, the maroon W white ones.
    QVERIFY(inkOf(ticked, *w.square(11), colours::black).pixels >= 15);
    QVERIFY(inkOf(ticked, *w.square(16), colours::white).pixels >= 15);
    // Nothing but the squares and the palette's buttons changes.
    const QRect palette(w->Panel1->mapTo(w->ClientArea, QPoint(0, 0)), w->Panel1->size());
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != ticked.pixel(x, y)) {
                bool onASquare = palette.contains(x, y);
                for (int n = 1; n <= w->state().NbMinos(); ++n)
                    onASquare = onASquare || w.square(n)->geometry().contains(x, y);
                QVERIFY2(onASquare, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }

    w.triggerItem(QStringLiteral("Lettersonpieces1"));
    QVERIFY(!w->parts().controls.item(QStringLiteral("Lettersonpieces1"))->isChecked());
    QCOMPARE(shown(w), before);
}

void Letters::thePaletteButtonsShowTheirLettersToo() {
    MainWindow w;
    QVERIFY(placePiece(w, 'X', cellsOf(solvedBoards[0], 'X'))); // its button greyed out
    const auto button = [&](int n) { return w->parts().controls.button(paletteButtonName(n)); };
    const auto corner = [&](int n) {
        // The top left corner of the button's icon, where the letter goes.
        return button(n)->grab().toImage().copy(QRect(4, 4, 13, 13));
    };
    const auto inked = [](const QImage& image) {
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    std::array<QImage, PieceCount + 1> before;
    for (int n = 1; n <= PieceCount; ++n)
        before[std::size_t(n)] = button(n)->grab().toImage();
    w.triggerItem(QStringLiteral("Lettersonpieces1"));
    for (int n = 1; n <= PieceCount; ++n) {
        const char letter = pieceOfButton(n).letter;
        QVERIFY2(button(n)->grab().toImage() != before[std::size_t(n)], &letter);
        if (n != buttonOf('X'))
            QVERIFY2(inked(corner(n)) >= 8, &letter);
    }
    // Two letters drawn alike differ, so each button has its own.
    QVERIFY(corner(buttonOf('U')) != corner(buttonOf('V')));
    w.triggerItem(QStringLiteral("Lettersonpieces1"));
    for (int n = 1; n <= PieceCount; ++n)
        QCOMPARE(button(n)->grab().toImage(), before[std::size_t(n)]);
}

QTEST_MAIN(Letters)
#include "letters.moc"
