// The solver against known counts, random positions reached in play, and bad input.

#include "model/Rules.h"
#include "solver/Count.h"
#include "solver/PuzzleCounts.h"
#include "solver/ReferenceSolver.h"
#include "solver/Solver.h"
#include "support/model/PlayedPositions.h"

#include <QTest>

#include <algorithm>
#include <bit>
#include <chrono>
#include <set>
#include <thread>

using namespace tesk;
using namespace tesk::solver;

namespace {

int puzzleNamed(const char* caption) {
    for (std::size_t i = 0; i < puzzleCatalogue.size(); ++i)
        if (std::string_view(startCaption(int(i))) == caption)
            return int(i);
    return -1;
}

Problem emptyBoard(int puzzle) {
    return Problem::of(after(Position{}, Move::select(puzzle)).value());
}

// Every placement added lies on free cells of the problem, is its piece's shape, uses a piece
// still available, and together they cover every free cell exactly once.
QString completionFault(const Problem& problem, const Solution& solution) {
    std::set<Cell> covered;
    PieceSet used = 0;
    for (const Move& p : solution) {
        if (!(problem.available() & pieceBit(p.button)) || (used & pieceBit(p.button)))
            return QStringLiteral("piece %1 not available or used twice").arg(p.button);
        used |= pieceBit(p.button);
        try {
            Problem::Builder(problem.rows(), problem.columns()).place(p);
        } catch (const BadInput& e) {
            return QString::fromStdString(e.what());
        }
        for (const Cell& c : p.cells()) {
            if (c.row < 1 || c.column < 1 || c.row > problem.rows() ||
                c.column > problem.columns() || !problem.isFree(c))
                return QStringLiteral("piece %1 covers a cell that is not free").arg(p.button);
            if (!covered.insert(c).second)
                return QStringLiteral("two pieces cover one cell");
        }
    }
    if (int(covered.size()) != problem.freeCells())
        return QStringLiteral("%1 of %2 free cells covered")
            .arg(covered.size())
            .arg(problem.freeCells());
    return {};
}

// A board turned and mirrored every way, as grid text.
std::vector<std::string> orientations(std::vector<std::string> g) {
    auto turned = [](const std::vector<std::string>& g) {
        std::vector<std::string> out(g[0].size(), std::string(g.size(), ' '));
        for (std::size_t r = 0; r < g.size(); ++r)
            for (std::size_t c = 0; c < g[0].size(); ++c)
                out[c][g.size() - 1 - r] = g[r][c];
        return out;
    };
    std::vector<std::string> all;
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
        if (mirrored)
            for (std::string& row : g)
                std::reverse(row.begin(), row.end());
        for (int turn = 0; turn < 4; ++turn, g = turned(g)) {
            std::string text;
            for (const std::string& row : g)
                text += row + '\n';
            all.push_back(text);
        }
    }
    return all;
}

} // namespace

class SolverEngine : public QObject {
    Q_OBJECT

private slots:
    void knownCounts_data();
    void knownCounts();
    void everyPuzzle_data();
    void everyPuzzle();
    void partialBoards_data();
    void partialBoards();
    void placedFromTilings();
    void randomPositions();
    void badInput_data();
    void badInput();
    void gridAsWritten();
    void cancelStopsAtOnce();
    void enumerateStops();
    void enumerateOnThreads_data();
    void enumerateOnThreads();
    void everyOrientation();
    void slowestBoards_data();
    void slowestBoards();
    void wideTilings_data();
    void wideTilings();
    void insideAFrame();
    void noTilingFoundFast_data();
    void noTilingFoundFast();
    void firstFoundInAnotherOrder_data();
    void firstFoundInAnotherOrder();
};

void SolverEngine::knownCounts_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<quint64>("all");
    QTest::addColumn<quint64>("distinct");
    QTest::addColumn<int>("symmetries");
    auto rectangle = [](int rows, int columns) {
        QString grid;
        for (int r = 0; r < rows; ++r)
            grid += QString(columns, '.') + '\n';
        return grid;
    };
    QTest::newRow("6 x 10") << rectangle(6, 10) << quint64(9356) << quint64(2339) << 4;
    QTest::newRow("5 x 12") << rectangle(5, 12) << quint64(4040) << quint64(1010) << 4;
    QTest::newRow("4 x 15") << rectangle(4, 15) << quint64(1472) << quint64(368) << 4;
    QTest::newRow("3 x 20") << rectangle(3, 20) << quint64(8) << quint64(2) << 4;
    QString holed = rectangle(8, 8);
    for (int i : {3 * 9 + 3, 3 * 9 + 4, 4 * 9 + 3, 4 * 9 + 4})
        holed[i] = '#';
    QTest::newRow("8 x 8, centre hole") << holed << quint64(520) << quint64(65) << 8;
    // A blocked border changes nothing: the symmetries are those of the cells in play.
    QTest::newRow("3 x 20 in a frame")
        << "######################\n#" + QString(20, '.') + "#\n#" + QString(20, '.') + "#\n#" +
               QString(20, '.') + "#\n######################"
        << quint64(8) << quint64(2) << 4;
}

void SolverEngine::knownCounts() {
    QFETCH(QString, grid);
    QFETCH(quint64, all);
    QFETCH(quint64, distinct);
    QFETCH(int, symmetries);
    const Problem problem = Problem::fromGrid(grid.toStdString());
    QCOMPARE(solver::symmetries(problem), symmetries);
    for (int threads : {1, 4}) {
        const Counts c = count(problem, threads);
        QVERIFY(!c.cancelled);
        QCOMPARE(c.all, all);
        QCOMPARE(c.distinct, distinct);
    }
    QVERIFY(exists(problem).yes);
    // One of each class, handed out one by one.
    if (all <= 2000) {
        quint64 leading = 0;
        QVERIFY(enumerate(
            problem, [&](const Solution&) { return ++leading > 0; }, nullptr, Which::Distinct));
        QCOMPARE(leading, distinct);
    }
}

// The thirty puzzles, counted by the reference solver.
void SolverEngine::everyPuzzle_data() {
    QTest::addColumn<int>("puzzle");
    for (std::size_t i = 0; i < test::puzzleCounts.size(); ++i)
        QTest::newRow(test::puzzleCounts[i].caption) << int(i);
}

void SolverEngine::everyPuzzle() {
    QFETCH(int, puzzle);
    const test::PuzzleCount& expected = test::puzzleCounts[std::size_t(puzzle)];
    const Problem problem = emptyBoard(puzzle);
    for (int threads : {1, 8}) {
        const Counts c = count(problem, threads);
        QCOMPARE(c.all, expected.all);
        QCOMPARE(c.distinct, expected.distinct);
    }
}

// Pieces already on the board: kept, not used again, and they break symmetries.
void SolverEngine::partialBoards_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<quint64>("all");
    QTest::addColumn<int>("symmetries");
    QTest::newRow("a strip") << "....."
                             << "UVTLYNIXPWFZ" << quint64(1) << 4;
    QTest::newRow("a strip without its piece") << "....."
                                               << "UVTLYNXPWFZ" << quint64(0) << 4;
    QTest::newRow("a strip beside a placed I") << "IIIII\n....."
                                               << "UVTLYNIXPWFZ" << quint64(0) << 2;
    // No mirror maps an L in a corner onto itself.
    QTest::newRow("a full board") << "IIIII"
                                  << "UVTLYNIXPWFZ" << quint64(1) << 4;
    QTest::newRow("an L in a corner of 5 x 6") << "LLLL..\nL.....\n......\n......\n......"
                                               << "UVTLYNIXPWFZ" << quint64(67) << 1;
}

void SolverEngine::partialBoards() {
    QFETCH(QString, grid);
    QFETCH(QString, pieces);
    QFETCH(quint64, all);
    QFETCH(int, symmetries);
    const Problem problem = Problem::fromGrid(grid.toStdString(), pieces.toStdString());
    QCOMPARE(solver::symmetries(problem), symmetries);
    const Counts c = count(problem);
    QCOMPARE(c.all, all);
    if (symmetries == 1)
        QCOMPARE(c.distinct, all);
    QCOMPARE(exists(problem).yes, all > 0);
    // A hint adds a piece; a full board has none to add.
    QCOMPARE(hint(problem).placement.has_value(), all > 0 && problem.freeCells() > 0);
    std::vector<std::string> rows;
    for (const QString& row : grid.split('\n'))
        rows.push_back(row.toStdString());
    const test::ReferenceCounts reference = test::referenceCount(rows, pieces.toStdString());
    QCOMPARE(c.all, reference.all);
    QCOMPARE(c.distinct, reference.distinct);
}

// The completions of a board with one piece of a known tiling placed are the tilings that have
// it there; placed on the middle, a piece that is its own mirror keeps one symmetry.
void SolverEngine::placedFromTilings() {
    const Problem board = emptyBoard(puzzleNamed("3 x 20"));
    std::vector<Solution> tilings;
    enumerate(board, [&](const Solution& s) {
        tilings.push_back(s);
        return true;
    });
    QCOMPARE(tilings.size(), std::size_t(8));
    for (const Solution& tiling : tilings)
        for (const Move& piece : tiling) {
            const Problem placed = Problem::fromGrid(board.grid({piece}));
            std::uint64_t having = 0;
            for (const Solution& other : tilings)
                having += std::count(other.begin(), other.end(), piece);
            const Counts c = count(placed);
            QCOMPARE(c.all, having);
            QVERIFY(c.distinct >= 1 && c.distinct <= c.all);
            QCOMPARE(c.distinct * std::uint64_t(symmetries(placed)) >= c.all, true);
        }
}

// Positions as play reaches them: every completion found extends the position and covers every
// free cell once; exists, first, count and hint agree; a hint is the same every time and leaves
// the board solvable.
void SolverEngine::randomPositions() {
    std::mt19937 rng(test::testSeed());
    int solvable = 0;
    for (int round = 0; round < 360; ++round) {
        const int puzzle = round % int(puzzleCatalogue.size());
        // Half the rounds play at random; the others keep some pieces of a tiling, which can
        // always be completed.
        Problem problem = emptyBoard(puzzle);
        int preferred = 0;
        QByteArray where = "round " + QByteArray::number(round) + "\n";
        if (round % 2 == 0) {
            const Position position = test::playedPosition(rng, puzzle, 1 + round / 30 % 4);
            problem = Problem::of(position);
            if (position.trayPiece())
                preferred = position.BoutonsPris[std::size_t(position.trayPiece())];
            where += position.text().c_str();
        } else {
            Solution tiling;
            int skip = std::uniform_int_distribution<int>(0, 40)(rng);
            enumerate(problem, [&](const Solution& s) {
                tiling = s;
                return skip-- > 0;
            });
            std::shuffle(tiling.begin(), tiling.end(), rng);
            tiling.resize(
                std::size_t(std::uniform_int_distribution<int>(0, int(tiling.size()) - 1)(rng)));
            problem = Problem::fromGrid(problem.grid(tiling), letters(problem.available()));
            preferred = std::uniform_int_distribution<int>(0, 12)(rng);
            where += problem.grid().c_str();
        }
        const Answer yes = exists(problem);
        const Found found = first(problem);
        QVERIFY2(yes.yes == found.solution.has_value(), where);
        int seen = 0;
        enumerate(problem, [&](const Solution& s) {
            const QString fault = completionFault(problem, s);
            if (!fault.isEmpty())
                qFatal("%s: %s", where.constData(), qPrintable(fault));
            return ++seen < 50;
        });
        QVERIFY2((seen > 0) == yes.yes, where);
        const Hint h = hint(problem, preferred);
        QVERIFY2(h.placement.has_value() == yes.yes, where);
        if (!yes.yes)
            continue;
        ++solvable;
        QVERIFY2(completionFault(problem, *found.solution).isEmpty(), where);
        if (problem.piecesToPlace() <= 4)
            QVERIFY2(count(problem).all >= std::uint64_t(seen), where);
        QCOMPARE(hint(problem, preferred).placement, h.placement);
        // When every completion uses every piece left, the preferred one is the hint.
        if (preferred && (problem.available() & pieceBit(preferred)) &&
            std::popcount(unsigned(problem.available())) == problem.piecesToPlace())
            QVERIFY2(h.placement->button == preferred, where);
        // The hint's piece placed, the board stays solvable.
        std::string grid = problem.grid({*h.placement});
        QVERIFY2(exists(Problem::fromGrid(grid, letters(problem.available()))).yes, where);
    }
    qInfo("%d of 360 positions could be completed", solvable);
    QVERIFY(solvable >= 180);
}

void SolverEngine::badInput_data() {
    QTest::addColumn<QByteArray>("grid");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("message");
    // A well-formed board that no choice of pieces tiles, rather than text that is no board.
    QTest::addColumn<bool>("noTiling");
    const auto row = [](const char* name, QByteArray grid, QString pieces, QString message,
                        bool noTiling = false) {
        QTest::newRow(name) << grid << pieces << message << noTiling;
    };
    const QString all = "UVTLYNIXPWFZ";
    row("not a multiple of 5", "....\n", all, "the board has 4 free cells, not a multiple of 5",
        true);
    // The 7 x 11 board with each hole's row and column swapped: what a search that reads the
    // board the wrong way round sees, and why it once found no tiling there.
    row("7 x 11, holes swapped",
        "#.....#....\n..#.#......\n...........\n.#.#.#.....\n...........\n.#.#.#.....\n"
        "...........",
        all, "67 free cells, not a multiple of 5", true);
    row("more than the pieces cover", ".....\n.....", "I",
        "10 free cells but the 1 piece available covers at most 5", true);
    row("more than two pieces cover", "...............", "IL",
        "15 free cells but the 2 pieces available cover at most 10", true);
    row("no pieces", ".....", "", "the board has 5 free cells but no piece is available", true);
    row("a piece listed twice", ".....", "IUI", "the I is listed twice");
    row("not a piece", ".....", "IQ", "'Q' is not a pentomino letter");
    row("an accented letter among the pieces", ".....", "I\u00e9",
        "'\u00e9' is not a pentomino letter");
    row("a bad character", ".....\n..?..", "I", "bad character '?' at row 2, column 3");
    // Bytes that are not printable are named escaped, with their place; a NUL cuts nothing.
    row("a NUL", QByteArray(".....\n..\0..", 11), "I",
        "bad character '\\0' at row 2, column 3 (use '.'");
    row("an escape", ".....\n.\x1b...", "I", "bad character '\\x1b' at row 2, column 2");
    row("a tab", "..\t..", "I", "bad character '\\t' at row 1, column 3");
    row("a lone carriage return", "..\r..\n.....", "I", "bad character '\\r' at row 1, column 3");
    // A UTF-8 character is one cell, so the row is not taken for a longer one.
    row("a UTF-8 letter", "........\n..\xc3\xa9..", "I",
        "bad character '\u00e9' at row 2, column 3");
    row("a direction override", "..\xe2\x80\xae", "I",
        "bad character '\\u202e' at row 1, column 3");
    row("a byte that is not UTF-8", ".....\n...\xe9.", "I",
        "bad character '\\xe9' at row 2, column 4");
    row("a sequence cut short", "....\xc3", "I", "bad character '\\xc3' at row 1, column 5");
    row("binary",
        "\x7f"
        "ELF\x02\x01",
        "I", "bad character '\\x7f' at row 1, column 1");
    row("a byte order mark inside", ".....\n\xef\xbb\xbf.....", "I",
        "bad character '\\ufeff' at row 2, column 1");
    row("a ragged grid", ".....\n....", "I", "row 2 has 4 cells, row 1 has 5");
    row("a piece twice on the board", "IIIII\nIIIII\n.....", all, "10 squares of I");
    row("one square of a piece", "I....", all, "the board has 1 square of I");
    row("a wrong U", "UUUUU\n.....", all, "the squares placed as U do not form a U");
    row("a wrong X", "XXXXX\n.....", all, "the squares placed as X do not form an X");
    row("a wrong F", "FFFFF\n.....", all, "the squares placed as F do not form an F");
    row("a wrong Y", "YYYYY\n.....", all, "the squares placed as Y do not form a Y");
    row("too wide", QByteArray(31, '.'), "I", "1 x 31");
    row("too long", QByteArray(Problem::MaxGridBytes + 1, '.'), "I",
        QString("more than %1 bytes").arg(Problem::MaxGridBytes));
    row("empty", "\n\n", "I", "the board is empty");
    row("only a byte order mark", "\xef\xbb\xbf\n", "I", "the board is empty");
}

void SolverEngine::badInput() {
    QFETCH(QByteArray, grid);
    QFETCH(QString, pieces);
    QFETCH(QString, message);
    QFETCH(bool, noTiling);
    try {
        Problem::fromGrid(std::string_view(grid.data(), std::size_t(grid.size())),
                          pieces.toStdString());
        QFAIL("accepted");
    } catch (const NoTiling& e) {
        QVERIFY2(noTiling, e.what());
        QVERIFY2(QString(e.what()).contains(message), e.what());
        QCOMPARE(e.board().rows(), int(grid.count('\n')) + (grid.endsWith('\n') ? 0 : 1));
    } catch (const BadInput& e) {
        QVERIFY2(!noTiling, e.what());
        QVERIFY2(QString(e.what()).contains(message), e.what());
    }
}

void SolverEngine::gridAsWritten() {
    // A byte order mark, Windows line ends and blank lines around the board are not cells.
    const Problem p = Problem::fromGrid("\xef\xbb\xbf\r\n\nI....\r\nI....\r\nI....\r\n"
                                        "I....\r\nI....\r\n\r\n\n");
    QCOMPARE(p.rows(), 5);
    QCOMPARE(p.columns(), 5);
    QCOMPARE(p.freeCells(), 20);
    QCOMPARE(p.placed().size(), std::size_t(1));
    // The largest board, written with every room a grid is allowed, is still read.
    std::string largest = "\xef\xbb\xbf" + std::string(10, '\n');
    for (int r = 0; r < Problem::MaxRows; ++r)
        largest += std::string(5 * (r == 0), '.') +
                   std::string(Problem::MaxColumns - 5 * (r == 0), '#') + "\r\n";
    largest += std::string(Problem::MaxGridBytes - largest.size(), '\n');
    QCOMPARE(Problem::fromGrid(largest).rows(), Problem::MaxRows);
}

void SolverEngine::cancelStopsAtOnce() {
    // Overlapping pieces and pieces on blocked cells come from a builder, not from a grid.
    try {
        Problem::Builder(3, 5).block({1, 1}).place(
            Move::place(7, {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}}));
        QFAIL("accepted a piece on a blocked cell");
    } catch (const BadInput& e) {
        QVERIFY2(QString(e.what()).contains("covers a blocked cell"), e.what());
    }
    try {
        Problem::Builder(3, 5)
            .place(Move::place(7, {{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}}))
            .place(Move::place(4, {{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}}));
        QFAIL("accepted overlapping pieces");
    } catch (const BadInput& e) {
        QVERIFY2(QString(e.what()).contains("overlaps the I"), e.what());
    }

    // A board with no tiling that a count takes a tenth of a second to rule out, far longer
    // than the wait before the cancel.
    const Problem problem = Problem::fromGrid(
        "........\n........\n........\n........\n........\n......#.\n....#...\n...#.#..\n");
    Cancel cancel;
    Counts counts;
    std::chrono::steady_clock::time_point returned;
    std::thread worker([&] {
        counts = count(problem, 2, &cancel);
        returned = std::chrono::steady_clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto asked = std::chrono::steady_clock::now();
    cancel.request();
    worker.join();
    QVERIFY(counts.cancelled);
    QCOMPARE(counts.all, quint64(0));
    // A millisecond on a quiet machine; generous here for the sanitizer build.
    QVERIFY(returned - asked < std::chrono::milliseconds(100));
    QVERIFY(first(problem, &cancel).cancelled);
    QVERIFY(hint(problem, 0, &cancel).cancelled);
}

void SolverEngine::enumerateStops() {
    const Problem problem = emptyBoard(puzzleNamed("5 x 12"));
    int seen = 0;
    QVERIFY(!enumerate(problem, [&](const Solution&) { return ++seen < 3; }));
    QCOMPARE(seen, 3);
    std::set<std::string> grids;
    QVERIFY(enumerate(emptyBoard(puzzleNamed("3 x 20")), [&](const Solution& s) {
        grids.insert(emptyBoard(puzzleNamed("3 x 20")).grid(s));
        return true;
    }));
    QCOMPARE(grids.size(), std::size_t(8));
}

// Every completion, or one of each class with its size, the same in the same order on one and on
// eight threads; the images of the representatives are the completions the count finds.
void SolverEngine::enumerateOnThreads_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("pieces");
    const QString row6 = "......\n", row12 = "............\n";
    QTest::newRow("6 x 10") << QString(row6).repeated(10) << "UVTLYNIXPWFZ";
    // The X on the middle row is its own mirror image.
    QTest::newRow("5 x 12") << QString(row12).repeated(5) << "UVTLYNIXPWFZ";
    QTest::newRow("8 x 8, centre hole")
        << "........\n........\n........\n...##...\n...##...\n........\n........\n........"
        << "UVTLYNIXPWFZ";
    // Six of twelve pieces: no plan by orbits, the whole board one root.
    QTest::newRow("5 x 6 of any six") << QString(row6).repeated(5) << "UVTLYNIXPWFZ";
    QTest::newRow("no symmetry") << "LLLL..\nL.....\n......\n......\n......"
                                 << "UVTLYNIXPWFZ";
}

void SolverEngine::enumerateOnThreads() {
    QFETCH(QString, grid);
    QFETCH(QString, pieces);
    const Problem problem = Problem::fromGrid(grid.toStdString(), pieces.toStdString());
    const Counts c = count(problem);
    QVERIFY(c.all > 0);
    for (Which which : {Which::All, Which::Distinct}) {
        std::vector<std::string> seen[2];
        std::uint64_t total[2] = {0, 0};
        for (int run = 0; run < 2; ++run)
            QVERIFY(enumerate(
                problem,
                [&](const Solution& s, std::uint64_t size) {
                    const QString fault = completionFault(problem, s);
                    if (!fault.isEmpty())
                        qFatal("%s", qPrintable(fault));
                    seen[run].push_back(problem.grid(s));
                    total[run] += size;
                    return true;
                },
                run == 0 ? 1 : 8, nullptr, which));
        QCOMPARE(seen[1], seen[0]);
        QCOMPARE(total[1], total[0]);
        const std::set<std::string> different(seen[0].begin(), seen[0].end());
        QCOMPARE(different.size(), seen[0].size());
        QCOMPARE(quint64(seen[0].size()), which == Which::All ? c.all : c.distinct);
        QCOMPARE(total[0], c.all);
    }
}

// A lopsided board, which the search fills from whichever corner suits it, counts the same
// turned and mirrored every way.
void SolverEngine::everyOrientation() {
    const std::vector<std::string> rows = {"#......", ".......", ".......",
                                           ".......", ".....#.", "......."};
    // Eight pieces of twelve on forty cells.
    const std::string pieces = "UVTLYNIXPWFZ";
    const test::ReferenceCounts reference = test::referenceCount(rows, pieces);
    QVERIFY(reference.all > 0);
    for (const std::string& grid : orientations(rows)) {
        const Problem problem = Problem::fromGrid(grid, pieces);
        for (int threads : {1, 8}) {
            const Counts c = count(problem, threads);
            QCOMPARE(c.all, reference.all);
            QCOMPARE(c.distinct, reference.distinct);
        }
    }
}

// The 60-cell boards that the search found slowest, which it counts with its largest tables:
// the reference's counts in every orientation, on one thread and on several.
void SolverEngine::slowestBoards_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("two corners of 8 x 8")
        << QStringList{".......#", ".......#", "........", "........",
                       "........", "........", "........", "......##"};
    QTest::newRow("climbed, 8 x 8") << QStringList{".......#", "........", "........", "........",
                                                   "........", "......#.", "........", "......##"};
    QTest::newRow("climbed, three corners of 8 x 8")
        << QStringList{"#......#", "........", "........", "........",
                       "........", "........", "........", "......##"};
    QTest::newRow("climbed, edges of 8 x 8")
        << QStringList{"........", "........", "........", "........",
                       "........", ".......#", ".......#", "#......#"};
}

void SolverEngine::slowestBoards() {
    QFETCH(QStringList, rows);
    std::vector<std::string> grid;
    for (const QString& row : rows)
        grid.push_back(row.toStdString());
    const test::ReferenceCounts reference = test::referenceCount(grid, "UVTLYNIXPWFZ");
    QVERIFY(reference.all > 0);
    for (const std::string& text : orientations(grid)) {
        const Problem problem = Problem::fromGrid(text);
        for (int threads : {1, 2, 15}) {
            const Counts c = count(problem, threads);
            QCOMPARE(c.all, reference.all);
            QCOMPARE(c.distinct, reference.distinct);
        }
    }
}

// The tilings of a region whose counts do not fit the table's narrow words are kept in wide
// ones. No board has such a count: the tests lower the bar, so that regions of both kinds meet
// in one count, or all are wide.
void SolverEngine::wideTilings_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("pieces");
    QTest::newRow("6 x 10") << QStringList(6, QString(10, '.')) << "UVTLYNIXPWFZ";
    QTest::newRow("two corners of 8 x 8")
        << QStringList{".......#", ".......#", "........", "........",
                       "........", "........", "........", "......##"}
        << "UVTLYNIXPWFZ";
    // Not every piece used: the regions are looked up by the pieces left, not exactly.
    QTest::newRow("5 x 5, twelve pieces") << QStringList(5, QString(5, '.')) << "UVTLYNIXPWFZ";
    QTest::newRow("7 x 5, eleven pieces")
        << QStringList{".....", ".....", ".....", ".....", ".....", ".....", "....."}
        << "UVTLYNIPWFZ";
}

void SolverEngine::wideTilings() {
    QFETCH(QStringList, rows);
    QFETCH(QString, pieces);
    const Problem problem = Problem::fromGrid(rows.join('\n').toStdString(), pieces.toStdString());
    // Narrow, as they are counted; the other tests hold these against the reference counter.
    const Counts narrow = count(problem, 1);
    QVERIFY(narrow.all > 0);
    struct Restore {
        ~Restore() { solver::detail::keepWideFrom(0); }
    } restore;
    for (std::uint64_t from : {2, 1}) {
        solver::detail::keepWideFrom(from);
        for (int threads : {1, 4}) {
            const Counts c = count(problem, threads);
            QCOMPARE(c.all, narrow.all);
            QCOMPARE(c.distinct, narrow.distinct);
        }
    }
}

// A board inside a blocked frame, off its centre, is solved as the same board alone, every
// answer naming the cells of the frame.
void SolverEngine::insideAFrame() {
    std::vector<std::string> rows(20, std::string(30, '#'));
    for (int r = 2; r < 17; ++r)
        rows[std::size_t(r)].replace(3, 4, "....");
    std::string grid;
    for (const std::string& row : rows)
        grid += row + '\n';
    const Problem framed = Problem::fromGrid(grid);
    const test::ReferenceCounts alone =
        test::referenceCount(std::vector<std::string>(15, "...."), "UVTLYNIXPWFZ");
    for (int threads : {1, 8}) {
        const Counts c = count(framed, threads);
        QCOMPARE(c.all, alone.all);
        QCOMPARE(c.distinct, alone.distinct);
    }
    std::uint64_t listed = 0;
    QVERIFY(enumerate(
        framed,
        [&](const Solution& s, std::uint64_t) {
            if (const QString fault = completionFault(framed, s); !fault.isEmpty())
                qFatal("%s", qPrintable(fault));
            return ++listed, true;
        },
        4, nullptr, Which::Distinct));
    QCOMPARE(listed, alone.distinct);
    const Found f = first(framed);
    QVERIFY(f.solution);
    QCOMPARE(completionFault(framed, *f.solution), QString());
    const Hint h = hint(framed, 9);
    QVERIFY(h.placement);
    QCOMPARE(h.placement->button, 9);
    for (const Cell& c : h.placement->cells())
        QVERIFY(framed.isFree(c));
}

// Boards with no tiling that the first-found search gives up on with the count's pruning, once
// it has run a while: the answer is no, and a cancel is no "no". The positions of play are those
// the live mark was slowest on.
void SolverEngine::noTilingFoundFast_data() {
    QTest::addColumn<QString>("grid");
    QTest::newRow("8 x 8 less four cells")
        << "........\n........\n........\n........\n........\n......#.\n....#...\n...#.#..\n";
    QTest::newRow("4 x 15, the X by the end") << "...............\n.............X.\n"
                                                 "............XXX\n.............X.\n";
    QTest::newRow("8 x 8 (4), the X by a corner")
        << "........\n........\n..#..#..\n........\n........\n..#..#X.\n.....XXX\n......X.\n";
    QTest::newRow("ring, the Z at the foot")
        << "####...####\n####...####\n####...####\n###.....###\n...........\n.....#.....\n"
           "...........\n###.....###\n####Z..####\n####ZZZ####\n####..Z####\n";
    // Positions of play that the search along the short side from the top left is slow to
    // rule out, and that another order rules out at once.
    QTest::newRow("ring, the Z low") << "####...####\n####...####\n####...####\n###.....###\n"
                                        "...........\n.....#.....\n...........\n###...Z.###\n"
                                        "####ZZZ####\n####Z..####\n####...####\n";
    QTest::newRow("circle, the P by the edge")
        << "##.....##\n#....PP.#\n.....PPP.\n.........\n.........\n.........\n#.......#\n"
           "##.....##\n";
}

// Solvable positions that the search in its first order is slow to complete, and that it
// then completes in another: the answers hold, and are the same each time.
void SolverEngine::firstFoundInAnotherOrder_data() {
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("preferred");
    QTest::newRow("square, the Y along the top")
        << "....YYYY\n.....Y..\n........\n...##...\n...##...\n........\n........\n........\n"
        << 0;
    QTest::newRow("8 x 8 (4), a preferred piece")
        << "........\n........\n..#..#..\n........\n........\n..#..#..\n........\n........\n"
        << 4;
}

void SolverEngine::firstFoundInAnotherOrder() {
    QFETCH(QString, grid);
    QFETCH(int, preferred);
    const Problem problem = Problem::fromGrid(grid.toStdString());
    QVERIFY(count(problem).all > 0);
    QVERIFY(exists(problem).yes);
    const Found found = first(problem, nullptr, preferred);
    QVERIFY(found.solution);
    QCOMPARE(completionFault(problem, *found.solution), QString());
    QCOMPARE(first(problem, nullptr, preferred).solution, found.solution);
    const Hint h = hint(problem, preferred);
    QVERIFY(h.placement);
    QCOMPARE(hint(problem, preferred).placement, h.placement);
    if (preferred)
        QCOMPARE(h.placement->button, preferred);
    QVERIFY(
        exists(Problem::fromGrid(problem.grid({*h.placement}), letters(problem.available()))).yes);
}

void SolverEngine::noTilingFoundFast() {
    QFETCH(QString, grid);
    const Problem problem = Problem::fromGrid(grid.toStdString());
    QCOMPARE(count(problem).all, quint64(0));
    const Answer a = exists(problem);
    QVERIFY(!a.yes && !a.cancelled);
    const Hint h = hint(problem, 3);
    QVERIFY(!h.placement && !h.cancelled);
    Cancel cancel;
    cancel.request();
    QVERIFY(exists(problem, &cancel).cancelled);
    QVERIFY(first(problem, &cancel, 3).cancelled);
}

QTEST_GUILESS_MAIN(SolverEngine)
#include "engine.moc"
