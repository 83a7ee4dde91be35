// The reference solver: the rules of its search on small boards worked out by hand, the counts
// known for some puzzles, and every puzzle of the catalogue against PuzzleCounts.h.
#include "tests/solver/PuzzleCounts.h"
#include "tests/solver/ReferenceSolver.h"

#include <QTest>

#include <future>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace tesk;
using namespace tesk::test;

namespace {

const QString twelve = QStringLiteral("UVTLYNIXPWFZ");

std::vector<std::string> gridOf(const QStringList& rows) {
    std::vector<std::string> grid;
    for (const QString& row : rows)
        grid.push_back(row.toStdString());
    return grid;
}

// Both counts in one text, so that a failure shows them side by side.
QString textOf(std::uint64_t all, std::uint64_t distinct) {
    return QStringLiteral("%1 / %2").arg(all).arg(distinct);
}
QString textOf(const ReferenceCounts& c) {
    return textOf(c.all, c.distinct);
}

} // namespace

class ReferenceTest : public QObject {
    Q_OBJECT
private slots:
    void searchRules_data();
    void searchRules();
    void refusedGrids_data();
    void refusedGrids();
    void knownCounts_data();
    void knownCounts();
    void everyPuzzleOfTheMenu_data();
    void everyPuzzleOfTheMenu();
};

void ReferenceTest::searchRules_data() {
    QTest::addColumn<QStringList>("grid");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<quint64>("all");
    QTest::addColumn<quint64>("distinct");

    const QStringList strip{"....."};
    QTest::newRow("a 5 x 1 strip: the I, its own image") << strip << twelve << 1ull << 1ull;
    QTest::newRow("the strip standing")
        << QStringList{".", ".", ".", ".", "."} << twelve << 1ull << 1ull;
    QTest::newRow("the strip without the I") << strip << "UVTLYNXPWFZ" << 0ull << 0ull;
    QTest::newRow("the plus: the X") << QStringList{"#.#", "...", "#.#"} << twelve << 1ull << 1ull;

    // Only an I fills the free row, and the I is on the board; nor can the search move it
    // there, as no two different pentominoes fill 2 x 5.
    QTest::newRow("a placed piece is not used again")
        << QStringList{"IIIII", "....."} << twelve << 0ull << 0ull;
    QTest::newRow("a solved board, nothing allowed")
        << QStringList{"UUXVVV", "UXXXFV", "UUXFFV", "PPNNFF", "PPPNNN"} << QString() << 1ull
        << 1ull;
    const QStringList board5x6(5, "......");
    QTest::newRow("5 x 6 with its six pieces") << board5x6 << "UVNXPF" << 8ull << 2ull;
    QTest::newRow("an allowed set too small: 5 x 6 without the F")
        << board5x6 << "UVNXP" << 0ull << 0ull;

    // 3 x 5 is filled in 28 ways, none its own image under the rectangle's four symmetries,
    // and none with the I (only a 1 x 5 row or a 2 x 5 block would be left beside it).
    const QStringList board3x5(3, ".....");
    QTest::newRow("3 x 5") << board3x5 << twelve << 28ull << 7ull;
    // Its symmetries are those of its open cells, not of the grid around them.
    QTest::newRow("blocked cells beside a board change nothing")
        << (QStringList{"######"} << QStringList(3, "#.....")) << twelve << 28ull << 7ull;
    // Above it a placed I: the same 28, but only the left-right mirror keeps the I in place.
    QTest::newRow("a placed piece leaves fewer symmetries")
        << (QStringList{"IIIII"} << board3x5) << twelve << 28ull << 14ull;
}

void ReferenceTest::searchRules() {
    QFETCH(QStringList, grid);
    QFETCH(QString, allowed);
    QFETCH(quint64, all);
    QFETCH(quint64, distinct);
    QCOMPARE(textOf(referenceCount(gridOf(grid), allowed.toStdString())), textOf(all, distinct));
}

void ReferenceTest::refusedGrids_data() {
    QTest::addColumn<QStringList>("grid");
    QTest::newRow("rows of different lengths") << QStringList{".....", "...."};
    QTest::newRow("a character that is no cell") << QStringList{"..a.."};
    QTest::newRow("a letter that is no pentomino") << QStringList{"..O.."};
}

void ReferenceTest::refusedGrids() {
    QFETCH(QStringList, grid);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             referenceCount(gridOf(grid), twelve.toStdString()));
}

// Counts published for these boards, independently of any program of ours.
void ReferenceTest::knownCounts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<quint64>("all");
    QTest::addColumn<quint64>("distinct");
    QTest::newRow("6 x 10") << "N6x10" << 9356ull << 2339ull;
    QTest::newRow("5 x 12") << "N5x12" << 4040ull << 1010ull;
    QTest::newRow("4 x 15") << "N4x15" << 1472ull << 368ull;
    QTest::newRow("3 x 20") << "N3x20" << 8ull << 2ull;
    QTest::newRow("8 x 8 with the 2 x 2 centre hole") << "Carre1" << 520ull << 65ull;
}

void ReferenceTest::knownCounts() {
    QFETCH(QString, item);
    QFETCH(quint64, all);
    QFETCH(quint64, distinct);
    const int puzzle = puzzleIndex(item.toStdString());
    QVERIFY(puzzle >= 0);
    QCOMPARE(textOf(referenceCount(puzzle)), textOf(all, distinct));
}

void ReferenceTest::everyPuzzleOfTheMenu_data() {
    QTest::addColumn<QString>("menu");
    for (const char* menu : puzzleMenus)
        QTest::newRow(menu) << QString::fromLatin1(menu);
}

void ReferenceTest::everyPuzzleOfTheMenu() {
    QFETCH(QString, menu);
    // Each puzzle on a thread of its own: a menu takes as long as its slowest board.
    std::vector<std::pair<int, std::future<ReferenceCounts>>> runs;
    for (int i = 0; i < int(puzzleCatalogue.size()); ++i)
        if (menu == QLatin1String(puzzleLooks[std::size_t(i)].menu))
            runs.emplace_back(i, std::async(std::launch::async, [i] { return referenceCount(i); }));
    QVERIFY(!runs.empty());
    QStringList wrong;
    for (auto& [i, run] : runs) {
        const PuzzleCount& row = puzzleCounts[std::size_t(i)];
        const QString counted = textOf(run.get()), expected = textOf(row.all, row.distinct);
        if (counted != expected)
            wrong << QStringLiteral("%1: %2, the table has %3")
                         .arg(QLatin1String(row.caption), counted, expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(ReferenceTest)
#include "reference.moc"
