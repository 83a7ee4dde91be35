// Undo and redo over the rules alone: every move a game can make, walked back to the start and
// forth to the end again.
#include "model/History.h"
#include "looks/PuzzleLooks.h"
#include "model/Rules.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <limits>
#include <optional>
#include <vector>

using namespace tesk;

namespace {

quint32 seedFromEnvironment(quint32 fallback) {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TESK_SEED").toUInt(&ok);
    return ok ? seed : fallback;
}

// One random move of any kind the rules offer: mostly ones that the rules accept, some that
// they refuse.
Change randomMove(Rules& rules, QRandomGenerator& random) {
    const Position& p = rules.position();
    const int kind = int(random.bounded(100));
    if (kind < 25)
        return rules.play(Move::take(int(random.bounded(1, PieceCount + 1))));
    if (kind < 45)
        return rules.play(Move::turn(Transform(random.bounded(4))));
    if (p.NbPieces == 0)
        return {};
    const int square = int(random.bounded(1, p.NbMinos() + 1));
    if (kind < 90) {
        // Half of the drops where the piece fits first, so that the board fills up.
        if (random.bounded(2) == 0)
            if (const std::optional<Cell> cell = rules.firstFit(square))
                return rules.play(rules.dropOf(square, *cell));
        return rules.play(rules.dropOf(square, {int(random.bounded(1, p.Lignes() + 1)),
                                                int(random.bounded(1, p.Colonnes() + 1))}));
    }
    return rules.play(rules.takeBackOf(square));
}

// The positions a game passes through: the start, then one after each step, every `every`-th
// of them kept and the last one always.
struct Path {
    explicit Path(const Position& start, std::size_t every = 1)
        : every(every), kept{start}, end(start) {}
    void add(const Position& p) {
        if (++steps % every == 0)
            kept.push_back(p);
        end = p;
    }
    const Position* at(std::size_t step) const {
        return step % every == 0 ? &kept[step / every] : nullptr;
    }

    std::size_t every;
    std::vector<Position> kept;
    std::size_t steps = 0;
    Position end;
};

QByteArray where(quint32 seed, const char* what, std::size_t step) {
    return QStringLiteral("seed %1, %2 step %3").arg(seed).arg(what).arg(step).toLocal8Bit();
}

// Undoes the whole history and redoes it, checking the positions the path kept and both ends;
// `nsPerStep` is what a step took on average over the slower of the two walks.
void walkBackAndForth(History& history, const Path& path, quint32 seed, qint64& nsPerStep) {
    QElapsedTimer timer;
    qint64 back = 0, forth = 0;
    for (std::size_t step = path.steps; step > 0; --step) {
        QVERIFY2(history.canUndo(), where(seed, "undo to", step - 1));
        timer.start();
        const Position& p = history.undo();
        back += timer.nsecsElapsed();
        const Position* kept = path.at(step - 1);
        QVERIFY2(!kept || p == *kept, where(seed, "undo to", step - 1));
    }
    QVERIFY2(!history.canUndo() && history.current() == path.kept.front(),
             where(seed, "start at", 0));
    for (std::size_t step = 1; step <= path.steps; ++step) {
        QVERIFY2(history.canRedo(), where(seed, "redo to", step));
        timer.start();
        const Position& p = history.redo();
        forth += timer.nsecsElapsed();
        const Position* kept = path.at(step);
        QVERIFY2(!kept || p == *kept, where(seed, "redo to", step));
    }
    QVERIFY2(!history.canRedo() && history.current() == path.end,
             where(seed, "end at", path.steps));
    nsPerStep = std::max(back, forth) / qint64(std::max<std::size_t>(path.steps, 1));
}

// One random move, recorded; the path follows it when it changed the position.
void playAndRecord(Rules& rules, History& history, QRandomGenerator& random, Path& path) {
    if (!randomMove(rules, random))
        return;
    history.record(rules.position());
    if (rules.position() != path.end)
        path.add(rules.position());
}

// Lays the piece of `letter` on the first cell where it fits as the player would: taken, turned
// a quarter `turns` times and dropped, each move recorded.
void lay(Rules& rules, History& history, char letter, int turns) {
    rules.play(Move::take(buttonOf(letter)));
    history.record(rules.position());
    for (int i = 0; i < turns; ++i) {
        rules.play(Move::turn(Transform::RotationPlus90));
        history.record(rules.position());
    }
    const int lead = rules.leadSquare(rules.position().NbPieces);
    rules.play(rules.dropOf(lead, *rules.firstFit(lead)));
    history.record(rules.position());
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void randomGameUndoneToItsStartAndRedoneToItsEnd_data();
    void randomGameUndoneToItsStartAndRedoneToItsEnd();
    void aLongGameIsUndoneToItsStartAndRedoneToItsEnd();
    void aNewMoveClearsWhatWasUndone_data();
    void aNewMoveClearsWhatWasUndone();
    void aMoveThatChangesNothingIsNone();
    void aChangeThatIsNoStepJoinsTheStepBefore();
    void aGroupIsUndoneAndRedoneAsOneStep();
    void aGroupThatEndsWhereItBeganRecordsNothing_data();
    void aGroupThatEndsWhereItBeganRecordsNothing();
    void undoInAGroupUndoesItsMovesSoFar();
    void anyPositionComesBackExactly();
    void aWholePositionOpenedIsAStepToldApart();
};

void HistoryTest::randomGameUndoneToItsStartAndRedoneToItsEnd_data() {
    QTest::addColumn<int>("puzzle");
    for (const char* menu : puzzleMenus)
        for (std::size_t i = 0; i < puzzleCatalogue.size(); ++i)
            if (std::string_view(puzzleLooks[i].menu) == menu)
                QTest::addRow("%s %s", menu, puzzleCatalogue[i].item) << int(i);
}

void HistoryTest::randomGameUndoneToItsStartAndRedoneToItsEnd() {
    QFETCH(int, puzzle);
    const quint32 seed = seedFromEnvironment(20260114) + quint32(puzzle);
    QRandomGenerator random(seed);
    Rules rules;
    rules.play(Move::select(puzzle));
    History history(rules.position());

    Path path(rules.position());
    int placedAtMost = 0;
    for (int step = 0; step < 400; ++step) {
        playAndRecord(rules, history, random, path);
        placedAtMost = std::max(placedAtMost, rules.position().placed());
    }
    QVERIFY2(placedAtMost >= 3, qPrintable(QStringLiteral("seed %1").arg(seed)));
    qint64 nsPerStep = 0;
    walkBackAndForth(history, path, seed, nsPerStep);
}

void HistoryTest::aLongGameIsUndoneToItsStartAndRedoneToItsEnd() {
    const quint32 seed = seedFromEnvironment(20260321);
    QRandomGenerator random(seed);
    Rules rules;
    rules.play(Move::select(int(random.bounded(quint32(puzzleCatalogue.size())))));
    History history(rules.position());

    Path path(rules.position(), 100);
    while (path.steps < 30000)
        playAndRecord(rules, history, random, path);
    qint64 nsPerStep = 0;
    walkBackAndForth(history, path, seed, nsPerStep);
    if (QTest::currentTestFailed())
        return;
    qInfo("%lld ns a step over %zu steps", nsPerStep, path.steps);
    // A player holding Ctrl+Z down must see each step at once, however long the game.
    QVERIFY2(nsPerStep < 250'000,
             qPrintable(QStringLiteral("seed %1: %2 ns a step").arg(seed).arg(nsPerStep)));
}

void HistoryTest::aNewMoveClearsWhatWasUndone_data() {
    QTest::addColumn<bool>("undoneInAGroup");
    QTest::addColumn<bool>("newInAGroup");
    QTest::newRow("moves") << false << false;
    QTest::newRow("after a group undone") << true << false;
    QTest::newRow("in a group") << false << true;
    QTest::newRow("in a group after a group undone") << true << true;
}

void HistoryTest::aNewMoveClearsWhatWasUndone() {
    QFETCH(bool, undoneInAGroup);
    QFETCH(bool, newInAGroup);
    Rules rules;
    const Position start = rules.position();
    History history(start);
    rules.play(Move::take(buttonOf('U')));
    history.record(rules.position());
    const Position taken = rules.position();
    // Two turns, one step or two, undone; then two others, one step or two.
    const auto turnTwice = [&](bool inAGroup, Transform first, Transform second) {
        std::optional<History::Group> group;
        if (inAGroup)
            group.emplace(history);
        rules.play(Move::turn(first));
        history.record(rules.position());
        QVERIFY(!history.canRedo()); // at once, in a group too
        rules.play(Move::turn(second));
        history.record(rules.position());
    };
    turnTwice(undoneInAGroup, Transform::RotationPlus90, Transform::SymetrieH);
    const Position turned = rules.position();
    for (int undone = 0; undone < (undoneInAGroup ? 1 : 2); ++undone)
        rules.restore(history.undo());
    QVERIFY(rules.position() == taken);
    QVERIFY(history.canRedo());

    turnTwice(newInAGroup, Transform::RotationPlus90, Transform::RotationPlus90);
    QVERIFY(rules.position() != turned);
    QVERIFY(!history.canRedo());
    for (int undone = 0; undone < (newInAGroup ? 1 : 2); ++undone)
        QVERIFY(history.undo() != turned);
    QVERIFY(history.current() == taken);
    QVERIFY(history.undo() == start);
    QVERIFY(!history.canUndo());

    history.reset(rules.position());
    QVERIFY(!history.canUndo() && !history.canRedo());
}

void HistoryTest::aMoveThatChangesNothingIsNone() {
    Rules rules;
    rules.play(Move::take(buttonOf('I')));
    rules.play(rules.dropOf(rules.leadSquare(1), {1, 1}));
    History history(rules.position());
    // The piece dropped back where it stands.
    QVERIFY(rules.play(rules.dropOf(rules.leadSquare(1), {1, 1})));
    history.record(rules.position());
    QVERIFY(!history.canUndo());
}

void HistoryTest::aGroupIsUndoneAndRedoneAsOneStep() {
    Rules rules;
    const Position start = rules.position();
    History history(start);
    {
        History::Group group(history);
        QVERIFY(!history.canUndo());
        lay(rules, history, 'L', 2);
        QVERIFY(history.canUndo()); // the window can enable Undo as the group goes on
        {
            History::Group inner(history);
            lay(rules, history, 'P', 1);
        }
        lay(rules, history, 'N', 0);
    }
    const Position laid = rules.position();
    QCOMPARE(laid.placed(), 3);
    lay(rules, history, 'I', 0);

    QVERIFY(history.undo() != laid); // the I as taken
    QVERIFY(history.undo() == laid);
    QVERIFY(history.undo() == start);
    QVERIFY(!history.canUndo());
    QVERIFY(history.redo() == laid);
    QVERIFY(history.canRedo());
}

void HistoryTest::aGroupThatEndsWhereItBeganRecordsNothing_data() {
    QTest::addColumn<bool>("moveAndBack");
    QTest::newRow("no move") << false;
    QTest::newRow("a piece moved and moved back") << true;
}

void HistoryTest::aGroupThatEndsWhereItBeganRecordsNothing() {
    QFETCH(bool, moveAndBack);
    Rules rules;
    const Position start = rules.position();
    History history(start);
    lay(rules, history, 'I', 0);
    lay(rules, history, 'L', 0);
    const Position end = rules.position();
    rules.restore(history.undo());
    {
        History::Group group(history);
        if (moveAndBack) {
            const int lead = rules.leadSquare(1);
            const Cell from = rules.position().squares[std::size_t(lead)];
            const Cell to{rules.position().Lignes(), 1};
            QVERIFY(from != to && rules.play(rules.dropOf(lead, to)));
            history.record(rules.position());
            QVERIFY(!history.canRedo());
            QVERIFY(rules.play(rules.dropOf(lead, from)));
            history.record(rules.position());
        }
        QVERIFY(history.canRedo());
    }
    QVERIFY(history.canRedo());
    QVERIFY(history.redo() == end);
    for (int step = 0; step < 4; ++step)
        history.undo();
    QVERIFY(history.current() == start && !history.canUndo());
}

void HistoryTest::undoInAGroupUndoesItsMovesSoFar() {
    Rules rules;
    History history(rules.position());
    rules.play(Move::take(buttonOf('U')));
    history.record(rules.position());
    const Position taken = rules.position();
    Position turned;
    {
        History::Group group(history);
        rules.play(Move::turn(Transform::RotationPlus90));
        history.record(rules.position());
        turned = rules.position();
        QVERIFY(rules.restore(history.undo()) && rules.position() == taken);
        QVERIFY(rules.restore(history.redo()) && rules.position() == turned);
        rules.play(Move::turn(Transform::SymetrieH));
        history.record(rules.position());
    }
    // What the group did after the undo is a step of its own.
    QVERIFY(history.undo() == turned);
    QVERIFY(history.undo() == taken);
}

void HistoryTest::anyPositionComesBackExactly() {
    // Positions that no rule makes: squares and cells that disagree, squares off the board or
    // on one cell, numbers at their limits, counters out of their range.
    const quint32 seed = seedFromEnvironment(20260322);
    QRandomGenerator random(seed);
    const auto any = [&random] {
        constexpr int limits[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                  -1, Position::Blocked};
        switch (random.bounded(4)) {
        case 0:
            return limits[random.bounded(4)];
        case 1:
            return int(random.generate());
        default:
            return int(random.bounded(-2, Position::PlateauColumns + 2));
        }
    };
    const auto upTo = [&random](int n) { return std::size_t(random.bounded(n + 1)); };
    Rules rules;
    Position p = rules.position();
    History history(p);
    Path path(p);
    for (int step = 0; step < 3000; ++step) {
        for (int changes = int(random.bounded(1, 6)); changes > 0; --changes) {
            Cell& square = p.squares[upTo(Position::MaxMinos)];
            switch (random.bounded(7)) {
            case 0:
                p.Plateau[upTo(Position::PlateauRows)][upTo(Position::PlateauColumns)] = any();
                break;
            case 1:
                (random.bounded(2) ? square.row : square.column) = any();
                break;
            case 2: { // a square on a cell that holds its number, as the rules leave them
                const int s = int(&square - p.squares.data());
                square = {int(upTo(Position::PlateauRows)), int(upTo(Position::PlateauColumns))};
                p.at(square) = s;
                break;
            }
            case 3:
                p.Forme[upTo(5)][upTo(5)] = random.bounded(2) ? 5 : any();
                break;
            case 4:
                p.BoutonsPris[upTo(Position::MaxPieces)] = any();
                break;
            case 5:
                p.NbPieces = random.bounded(4) ? int(random.bounded(-1, 14)) : any();
                break;
            default:
                p.PiecePosee = random.bounded(2);
                p.puzzlesLocked = random.bounded(2);
                p.progressShown = random.bounded(2);
                (random.bounded(2) ? p.NbPiecesTotal : p.puzzle) = any();
                break;
            }
        }
        history.record(p);
        if (p != path.end)
            path.add(p);
    }
    qint64 nsPerStep = 0;
    walkBackAndForth(history, path, seed, nsPerStep);
}

void HistoryTest::aChangeThatIsNoStepJoinsTheStepBefore() {
    Rules rules;
    const Position start = rules.position();
    History history(start);
    rules.play(Move::take(buttonOf('U')));
    history.record(rules.position());
    rules.play(Move::take(buttonOf('X')));
    history.record(rules.position());
    const Position taken = rules.position();
    rules.restore(history.undo());
    QVERIFY(history.canRedo());
    rules.restore(history.redo());
    // The X turned moves in the tray, and that joins its taking: one undo takes both back,
    // one redo brings both again; what was undone is gone, as after any change.
    rules.play(Move::turn(Transform::RotationPlus90));
    history.amend(rules.position());
    const Position turned = rules.position();
    QVERIFY(turned != taken);
    QVERIFY(history.current() == turned);
    QVERIFY(!history.canRedo());
    const Position uTaken = history.undo();
    QVERIFY(uTaken.trayPiece() == 1 && uTaken.BoutonsPris[1] == buttonOf('U'));
    QVERIFY(history.redo() == turned);
    QVERIFY(history.undo() == uTaken);
    QVERIFY(history.undo() == start);
    QVERIFY(!history.canUndo());

    // With no step done, it joins the start: nothing to undo, nothing to redo.
    History fresh(taken);
    fresh.amend(turned);
    QVERIFY(!fresh.canUndo() && !fresh.canRedo());
    QVERIFY(fresh.current() == turned);
    // With another move in a group, it is one step with it.
    History grouped(start);
    {
        History::Group group(grouped);
        grouped.record(taken);
        grouped.amend(turned);
    }
    QVERIFY(grouped.undo() == start);
    QVERIFY(grouped.redo() == turned);
}

void HistoryTest::aWholePositionOpenedIsAStepToldApart() {
    Rules rules;
    const Position start = rules.position();
    History history(start);
    lay(rules, history, 'U', 0);
    const Position played = rules.position();
    // Another board, its X in the tray, put in place of the game.
    Rules other;
    other.play(Move::select(puzzleIndex("N5x12")));
    other.play(Move::take(buttonOf('X')));
    history.open(other.position());
    QVERIFY(history.canUndo() && history.undoOpens() && !history.canRedo());
    // A turn that leaves the X as it was joins the opening, which stays one.
    other.play(Move::turn(Transform::RotationPlus90));
    history.amend(other.position());
    const Position opened = other.position();
    QVERIFY(history.undoOpens());

    QVERIFY(history.undo() == played);
    QVERIFY(!history.undoOpens() && history.redoOpens());
    QVERIFY(history.redo() == opened);
    QVERIFY(history.undo() == played);
    // Further back, the game before it goes by its own moves.
    history.undo();
    QVERIFY(!history.undoOpens() && !history.redoOpens());
    QVERIFY(history.redo() == played && history.redoOpens());
    // A move after it clears the opening undone.
    rules.restore(played);
    rules.play(Move::take(buttonOf('T')));
    history.record(rules.position());
    QVERIFY(!history.canRedo() && !history.redoOpens() && !history.undoOpens());

    // Opened onto the position it stands at, nothing is recorded.
    History same(start);
    same.open(start);
    QVERIFY(!same.canUndo());
}

QTEST_APPLESS_MAIN(HistoryTest)
#include "history.moc"
