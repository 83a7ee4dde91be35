// Challenges made on every puzzle: one completion by the engine and by the reference solver,
// the pieces their level gives, the same challenge for the same number, and the levels graded.

#include "solver/Challenge.h"
#include "model/Rules.h"
#include "solver/Random.h"
#include "solver/ReferenceSolver.h"
#include "solver/Solver.h"

#include <QTest>

#include <set>
#include <sstream>

using namespace tesk;
using namespace tesk::solver;

namespace {

Problem emptyBoard(int puzzle) {
    return Problem::of(after(Position{}, Move::select(puzzle)).value());
}

std::vector<std::string> rowsOf(const std::string& grid) {
    std::vector<std::string> rows;
    std::istringstream in(grid);
    for (std::string row; std::getline(in, row);)
        rows.push_back(row);
    return rows;
}

constexpr std::uint32_t numbers[] = {1, 2, 777, 48213, 99999};

} // namespace

class SolverChallenge : public QObject {
    Q_OBJECT

private slots:
    void everyPuzzleAndLevel_data();
    void everyPuzzleAndLevel();
    void harderLevelsSearchMore();
    void sameNumberSameChallenge();
    void levelsTheBoardCannotGive();
    void randomSequenceIsFixed();
    void dailyNumbers();
    void cancelStops();
};

void SolverChallenge::everyPuzzleAndLevel_data() {
    QTest::addColumn<int>("puzzle");
    QTest::addColumn<int>("level");
    for (int puzzle = 0; puzzle < int(puzzleCatalogue.size()); ++puzzle)
        for (int level = 0; level < LevelCount; ++level)
            if (allows(puzzleCatalogue[std::size_t(puzzle)].NbPiecesTotal, Level(level)))
                QTest::addRow("%s level %d", puzzleCatalogue[std::size_t(puzzle)].item, level)
                    << puzzle << level;
}

void SolverChallenge::everyPuzzleAndLevel() {
    QFETCH(int, puzzle);
    QFETCH(int, level);
    const Problem board = emptyBoard(puzzle);
    const int left = piecesLeft(Level(level));
    for (const std::uint32_t number : numbers) {
        const Made made = makeChallenge(board, left, number);
        QVERIFY2(made.challenge, qPrintable(QString("number %1").arg(number)));
        const Challenge& c = *made.challenge;
        QCOMPARE(int(c.given.size()), board.piecesToPlace() - left);
        const Problem start = withGiven(board, c.given);
        QCOMPARE(start.piecesToPlace(), left);
        QCOMPARE(count(start).all, std::uint64_t(1));
        const test::ReferenceCounts reference =
            test::referenceCount(rowsOf(start.grid()), letters(board.available()));
        QCOMPARE(reference.all, std::uint64_t(1));
        QCOMPARE(c.difficulty, difficultyOf(start));
        QVERIFY(c.difficulty >= std::uint64_t(left - 1));
    }
}

// Summed over several numbers, so that one easy draw at a hard level proves nothing.
void SolverChallenge::harderLevelsSearchMore() {
    for (int puzzle = 0; puzzle < int(puzzleCatalogue.size()); ++puzzle) {
        const Problem board = emptyBoard(puzzle);
        std::uint64_t before = 0;
        for (int level = 0; level < LevelCount; ++level) {
            if (!allows(board.piecesToPlace(), Level(level)))
                break;
            std::uint64_t sum = 0;
            for (const std::uint32_t number : numbers)
                sum += makeChallenge(board, piecesLeft(Level(level)), number)
                           .challenge.value()
                           .difficulty;
            QVERIFY2(sum > before, qPrintable(QString("%1 level %2: %3 after %4")
                                                  .arg(puzzleCatalogue[std::size_t(puzzle)].item)
                                                  .arg(level)
                                                  .arg(sum)
                                                  .arg(before)));
            before = sum;
        }
    }
}

// The same board, level and number give the very same pieces, here as on any machine: the
// values below were made once and must never move.
void SolverChallenge::sameNumberSameChallenge() {
    const Problem board = emptyBoard(startPuzzle);
    const Made a = makeChallenge(board, 5, 48213);
    const Made b = makeChallenge(board, 5, 48213);
    QVERIFY(a.challenge && b.challenge);
    QCOMPARE(a.challenge->given, b.challenge->given);
    QCOMPARE(QString::fromStdString(withGiven(board, a.challenge->given).grid()),
             QString("W.....LLLL\n"
                     "WW....XUUL\n"
                     ".WWT.XXXU.\n"
                     "...TTTXUU.\n"
                     "...TNNN...\n"
                     "...NNIIIII\n"));
    QCOMPARE(a.challenge->difficulty, std::uint64_t(8));
    const Made other = makeChallenge(board, 5, 48214);
    QVERIFY(other.challenge);
    QVERIFY(other.challenge->given != a.challenge->given);
}

void SolverChallenge::levelsTheBoardCannotGive() {
    const Problem small = emptyBoard(0); // 5 x 6, six pieces
    QVERIFY(allows(small.piecesToPlace(), Level::Medium));
    QVERIFY(!allows(small.piecesToPlace(), Level::Hard));
    for (const int left : {0, 6, 7, -1})
        QVERIFY(!makeChallenge(small, left, 1).challenge);
    // Two pieces on a 1 x 10 board: no tiling, so no challenge.
    const Problem none = Problem::fromGrid("..........\n", "UVTLYNIXPWFZ");
    QVERIFY(!makeChallenge(none, 1, 1).challenge);
}

// xoshiro256** seeded by SplitMix64 from 0: its first words as its authors' code gives them.
void SolverChallenge::randomSequenceIsFixed() {
    std::uint64_t state = 0;
    QCOMPARE(splitMix(state), std::uint64_t(0xe220a8397b1dcdafull));
    Random random(0);
    std::vector<std::uint64_t> drawn;
    for (int i = 0; i < 3; ++i)
        drawn.push_back(random.next());
    QCOMPARE(drawn, (std::vector<std::uint64_t>{0x99ec5f36cb75f2b4ull, 0xbf6e1f784956452aull,
                                                0x1a5f849d4933e6e0ull}));
    Random r(7);
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 1000; ++i) {
        const std::uint64_t v = r.below(5);
        QVERIFY(v < 5);
        seen.insert(v);
    }
    QCOMPARE(seen.size(), std::size_t(5));
}

void SolverChallenge::dailyNumbers() {
    std::set<std::uint32_t> seen;
    for (int day = 1; day <= 31; ++day) {
        const std::uint32_t n = dailyNumber(2027, 1, day);
        QVERIFY(n >= FirstNumber && n <= LastNumber);
        seen.insert(n);
    }
    QVERIFY(seen.size() >= 30);
    QCOMPARE(dailyNumber(2027, 1, 2), dailyNumber(2027, 1, 2));
}

void SolverChallenge::cancelStops() {
    Cancel cancel;
    cancel.request();
    const Made made = makeChallenge(emptyBoard(startPuzzle), 9, 5, &cancel);
    QVERIFY(made.cancelled);
    QVERIFY(!made.challenge);
}

QTEST_APPLESS_MAIN(SolverChallenge)
#include "challenge.moc"
