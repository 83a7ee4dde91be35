// Games in files through the real window: saved and opened again they come back, tesk-solve
// counts the saved file as the game counts the game, every bad file is refused with its place
// and the game left as it was, a failed save leaves the old file byte for byte, and the file
// dialogs are Qt's own.
#include "app/GameFiles.h"
#include "controls/TeskGrille.h"
#include "controls/TeskShape.h"
#include "model/GameFile.h"
#include "model/Pieces.h"
#include "platform/StatusBar.h"
#include "solver/Solver.h"
#include "support/model/PlayedPositions.h"
#include "support/model/ShownCells.h"
#include "tests/support/MainWindow.h"
#include "texts/Texts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <random>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tesk;
using namespace tesk::test;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so a comparison with
// known text still fails when the file has gone.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A saved game without its first line, the comment that names its board.
QByteArray withoutComment(const QByteArray& text) {
    // Without a newline, indexOf gives -1 and mid starts at 0, so a lone comment line comes back
    // whole.
    return text.startsWith(';') ? text.mid(text.indexOf('\n') + 1) : text;
}

// A failed check here ends just this helper: the test is marked as failed, but the caller runs on.
// The bytes go out untranslated, since text mode is not asked for, and the file is closed when f
// goes out of scope.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The message box the window shows about a file, closed once read; empty when there is none.
QString fileProblem(MainWindow& w) {
    const QList<QMessageBox*> boxes = w->findChildren<QMessageBox*>(QStringLiteral("FileProblem"));
    if (boxes.isEmpty())
        return {};
    // The text is copied before the boxes are closed, because closing may delete them.
    const QString text = boxes.last()->text();
    for (QMessageBox* box : boxes)
        box->close();
    // A deletion that closing has posted is carried out now. Otherwise the next call could find
    // the old box and take its text for a new refusal.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}

QString countedBySolve(const QString& path) {
    QProcess solve;
    solve.start(QStringLiteral(TESK_SOLVE),
                {QStringLiteral("--count"), QStringLiteral("--board"), path});
    // A program that cannot be started also ends up here. The sentence returned matches no count,
    // so the caller's comparison fails and shows the reason.
    if (!solve.waitForFinished(60000))
        return QStringLiteral("tesk-solve did not finish");
    return QString::fromUtf8(solve.readAllStandardOutput()).trimmed();
}

// Counts inside the test process and lays the two numbers out as tesk-solve prints them. There is
// no newline at the end, because countedBySolve trims its output.
QString countedByGame(const Position& p) {
    const solver::Counts c = solver::count(solver::Problem::of(p));
    return QStringLiteral("solutions: %1\ndistinct: %2").arg(c.all).arg(c.distinct);
}

} // namespace

class GameFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row. If the folder
    // could not be made, the row fails here and its body is not run.
    void init() { QVERIFY(dir.isValid()); }
    void roundTrip();
    void aGameWithNoSolutionSaysSoWhenOpened();
    void aSavedGameNamesItsBoardAndSaysSo_data();
    void aSavedGameNamesItsBoardAndSaysSo();
    void puzzleFileOpensAsThePuzzle();
    void badFiles_data();
    void badFiles();
    void refusalInFrench();
    void eachFaultSaysItsOwnReason_data();
    void eachFaultSaysItsOwnReason();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void dialogsAreQtsOwn();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void pipesAreRefusedAtOnce();

private:
    // One folder serves the whole run, so files of earlier tests are still in it and a name used
    // twice, such as cross.tesk, is written over. Tests that lock, fill or list a folder make a
    // local one of the same name, which hides this one.
    QTemporaryDir dir;
};

// Plays 12 walks on each of five boards, 60 games in all, and takes each through save, replace,
// open and save again. One generator runs through all of them, so a game depends on the seed and
// on the games before it.
void GameFilesTest::roundTrip() {
    MainWindow w;
    std::mt19937 rng(testSeed());
    // 6 x 8 is 48 cells, and the eight listed here leave 40, room for eight pieces of five.
    const std::optional<Position> own =
        newGameOn(6, 8, {{1, 1}, {1, 8}, {6, 1}, {6, 8}, {3, 4}, {3, 5}, {4, 4}, {4, 5}}, 0x0fff);
    QVERIFY(own);
    const int boards[] = {puzzleIndex("N6x10"), puzzleIndex("N5x6"), puzzleIndex("Triangle1"),
                          puzzleIndex("LPentamino1"), own->puzzle};
    const QString path = dir.filePath(QStringLiteral("walk.tesk"));
    int solved = 0;
    for (int board : boards)
        for (int walk = 0; walk < 12; ++walk) {
            const Position played = playedPosition(rng, board, walk);
            w->play(played);
            QVERIFY(w->parts().files.saveGame(path));
            const QByteArray text = contents(path);
            QCOMPARE(withoutComment(text),
                     withoutComment(QByteArray::fromStdString(gameFileOf(played))));
            // Another game is put in between, so that an opening that changed nothing could not
            // pass for a good one.
            w->play(*newGameOn(1, 5, {}, 0x40));
            QVERIFY2(w->parts().files.openGame(path), qPrintable(fileProblem(w)));
            const Position opened = w->state();
            // The whole position is compared with a direct reading of the same text. Against the
            // game played, the board and the cells shown are compared.
            QVERIFY(opened == *openGameFile(text.toStdString()).position);
            QCOMPARE(opened.puzzle, played.puzzle);
            QCOMPARE(shownCells(opened), shownCells(played));
            // Opened as one step, which undo would take back to the game it replaced.
            QVERIFY(w->game().undoesOpening());
            // Saved again, the opened game is the same file.
            QVERIFY(w->parts().files.saveGame(path));
            QCOMPARE(contents(path), text);
            // Each count starts a process and searches for every solution, so it is done from
            // three laid pieces on and at most eight times.
            if (played.placed() >= 3 && solved < 8) {
                ++solved;
                QCOMPARE(countedBySolve(path), countedByGame(opened));
            }
        }
    // Guards against walks that are all too short, which would leave the two counts hardly
    // compared or not at all.
    QVERIFY(solved >= 4);
}

// A board that opens well but that its pieces cannot tile is said so once the solver knows; a
// board that can be completed says nothing of it.
void GameFilesTest::aGameWithNoSolutionSaysSoWhenOpened() {
    MainWindow w;
    const QString path = dir.filePath(QStringLiteral("cross.tesk"));
    const QString said =
        QStringLiteral("The game opened cannot be completed: no solution from here");
    write(path, "pieces: I\n#.#\n...\n#.#\n");
    QVERIFY2(w->parts().files.openGame(path), qPrintable(fileProblem(w)));
    // The solver's answer comes after openGame has returned, so the panel is polled until the
    // sentence appears.
    QTRY_COMPARE(w->StatusBar2->panelText(2), said);

    // The same five cells with the X, which fills them exactly.
    write(path, "pieces: X\n#.#\n...\n#.#\n");
    QVERIFY2(w->parts().files.openGame(path), qPrintable(fileProblem(w)));
    // That nothing is said cannot be polled for: the panel might be empty just because the answer
    // is still to come. The wait gives a wrong message time to appear, and the check then also
    // shows that the earlier one is gone.
    QTest::qWait(200);
    QCOMPARE(w->StatusBar2->panelText(2), QString());
}

// An empty puzzle stands for a board of one's own, which has no menu item to trigger and is named
// by its size instead.
void GameFilesTest::aSavedGameNamesItsBoardAndSaysSo_data() {
    QTest::addColumn<QString>("puzzle");
    QTest::addColumn<bool>("french");
    QTest::addColumn<QString>("comment");
    QTest::newRow("6 x 10") << "N6x10" << false << "; A game of Tesk on the puzzle 6 x 10.";
    QTest::newRow("Rond") << "Circle1" << true << "; Une partie de Tesk sur le puzzle Rond.";
    QTest::newRow("own") << QString() << false
                         << "; A game of Tesk on a board of one's own of 6 x 8.";
    QTest::newRow("own, French") << QString() << true
                                 << "; Une partie de Tesk sur un plateau personnel de 6 x 8.";
}

// The comment names the board as the window does, not by the game's own name of it, and the
// status bar says where the game went.
void GameFilesTest::aSavedGameNamesItsBoardAndSaysSo() {
    QFETCH(QString, puzzle);
    QFETCH(bool, french);
    QFETCH(QString, comment);
    MainWindow w;
    // The language is switched before the save, since the comment is written in the language in
    // use at that moment.
    if (french)
        w.triggerItem(QStringLiteral("Franais1"));
    if (puzzle.isEmpty())
        w->play(*newGameOn(6, 8, {{1, 1}, {1, 8}, {6, 1}, {6, 8}, {3, 4}, {3, 5}, {4, 4}, {4, 5}},
                           0x0fff));
    else
        w.triggerItem(puzzle);
    const QString path = dir.filePath(QStringLiteral("named.tesk"));
    QVERIFY(w->parts().files.saveGame(path));
    const QByteArray text = contents(path);
    QCOMPARE(QString::fromUtf8(text.left(text.indexOf('\n'))), comment);
    QCOMPARE(w->StatusBar2->panelText(2), (french ? QStringLiteral("Partie enregistrée dans ")
                                                  : QStringLiteral("Game saved in ")) +
                                              QDir::toNativeSeparators(path));
    // The comment is only a comment: the file opens as the game saved.
    const Position saved = w->state();
    // Opening replaces the state, which is why the saved position was copied first.
    QVERIFY(w->parts().files.openGame(path));
    QCOMPARE(w->state().puzzle, saved.puzzle);
}

void GameFilesTest::puzzleFileOpensAsThePuzzle() {
    MainWindow w;
    const QString path = dir.filePath(QStringLiteral("cross.tesk"));
    // The X pentomino's triplication: its puzzle, with every piece in play.
    const QByteArray plus = "###...###\n###...###\n###...###\n.........\n.........\n"
                            ".........\n###...###\n###...###\n###...###\n";
    // The grid is 81 cells less four blocked corners of 9, so 45 are free, the area of nine
    // pieces. With no pieces line, the cells alone lead to the puzzle.
    write(path, "; a plus\n" + plus);
    QVERIFY(w->parts().files.openGame(path));
    QCOMPARE(QLatin1String(w->state().current().item), QLatin1String("Xpentamino1"));
    QVERIFY(w->parts().controls.item(QStringLiteral("Xpentamino1"))->isChecked());
    // With nine pieces of one's own choice, the same board is one's own.
    write(path, "pieces: UVTLYNIXP\n" + plus);
    // Nine letters cover the same 45 cells, so the file is accepted, but the choice of pieces is
    // no longer the puzzle's own.
    QVERIFY(w->parts().files.openGame(path));
    QVERIFY(isOwnBoard(w->state().puzzle));
    QVERIFY(!w->parts().controls.item(QStringLiteral("Xpentamino1"))->isChecked());
    QVERIFY(!w->parts().controls.isEnabled("Bouton12"));
    write(path, QByteArray("pieces: UVNXPF\n......\n......\n......\n......\nIIIII.\n"));
    QVERIFY(!w->parts().files.openGame(path)); // the I is not in play on 5 x 6 (1)
    QVERIFY(fileProblem(w).contains(QStringLiteral("Line 6, column 1")));
    write(path, QByteArray("pieces: UVNXPF\n......\n......\n......\n.....X\n....XX\n"));
    QVERIFY(!w->parts().files.openGame(path)); // an X's squares, not its shape
    // Called just to close the box, so that it does not stay open behind the next steps.
    fileProblem(w);
    // Six pieces cover the 30 cells of 5 x 6, and the X is laid with its middle at row 4, column
    // 5. This time the file opens as the puzzle, with one piece placed.
    write(path, QByteArray("pieces: UVNXPF\n......\n......\n....X.\n...XXX\n....X.\n"));
    QVERIFY(w->parts().files.openGame(path));
    QCOMPARE(QLatin1String(w->state().current().item), QLatin1String("N5x6"));
    QVERIFY(w->parts().controls.item(QStringLiteral("N5x6"))->isChecked());
    QCOMPARE(w->Grille->LargeurCase(), 37);
    QCOMPARE(w->state().placed(), 1);
    // The X stands on its cells, in its colour, as a laid piece does.
    TTeskShape* square = w.square(1);
    QVERIFY(square && square->isVisible());
    QCOMPARE(square->ShapeColor(), pieceOfButton(buttonOf('X')).colour);
    QVERIFY(!w->parts().controls.isEnabled("Bouton8"));
    QVERIFY(!w->parts().controls.isEnabled("Bouton7"));
    QVERIFY(w->parts().controls.isEnabled("Bouton1"));
}

void GameFilesTest::badFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("place"); // "Line L, column C", or what the message says instead
    // The limit is 65536 bytes, so the first byte too many on this single long line is in column
    // 65537.
    QTest::newRow("over 64 KiB") << QByteArray("; ") + QByteArray(70000, 'x') + "\n.....\n"
                                 << "Line 1, column 65537";
    // "; caf" takes five columns, so the lone byte is the sixth. In UTF-8 it would have to be
    // followed by continuation bytes, and a newline is not one.
    QTest::newRow("not UTF-8") << QByteArray("; caf\xe9\n.....\n") << "Line 1, column 6";
    // The length is given because the bytes end in two zeros, where a plain literal would be cut
    // off.
    QTest::newRow("binary bytes") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10)
                                  << "Line 1, column 1: '\\x89'";
    // The second row stops after three cells, so the place is column 4, where the first missing
    // cell would be.
    QTest::newRow("ragged rows") << QByteArray(".....\n...\n") << "Line 2, column 4";
    QTest::newRow("unknown character") << QByteArray(".....\n..?..\n") << "Line 2, column 3";
    QTest::newRow("over 20 x 30") << QByteArray(31, '.') + "\n"
                                  << "Line 1, column 31";
    QTest::newRow("no free cell") << QByteArray("#####\n") << "Line 1, column 1";
    // Five squares is the right number for a piece, so it is the shape that is refused. The place
    // is the first of the squares.
    QTest::newRow("not its shape") << QByteArray("..........\nUUUUU.....\n") << "Line 2, column 1";
    QTest::newRow("two of one letter") << QByteArray("IIIII\nIIIII\n.....\n") << "Line 1, column 1";
    QTest::newRow("not in the pieces line")
        << QByteArray("pieces: UVTL\n.........I\n.........I\n.........I\n.........I\n.........I\n")
        << "Line 2, column 10";
    // Three pieces cover 15 cells and 20 are free. The fault belongs to the board as a whole, so
    // the place is its first row, after the pieces line.
    QTest::newRow("free cells not covered")
        << QByteArray("pieces: UVT\n....................\n") << "Line 2, column 1";
    // This row and the next carry no bytes: badFiles knows them by their tags and makes a folder,
    // or nothing at all.
    QTest::newRow("a folder") << QByteArray() << "it is a folder";
    QTest::newRow("no such file") << QByteArray() << "cannot be opened";
}

void GameFilesTest::badFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, place);
    MainWindow w;
    // A piece is laid first, so that the game has something to lose: a refusal that cleared the
    // board or the undo steps would show below.
    QVERIFY(w->play(Move::place(buttonOf('I'), {Cell{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}})));
    const Position before = w->state();
    const QByteArray tag = QTest::currentDataTag();
    // The file is named after the row, which keeps the rows apart in the shared folder. The row
    // without a file relies on this, as its name must not exist yet.
    QString path =
        dir.filePath(QString::fromLatin1(tag).replace(u' ', u'-') + QStringLiteral(".tesk"));
    if (tag == "a folder")
        QVERIFY(QDir(dir.path()).mkpath(path));
    else if (tag != "no such file")
        write(path, bytes);
    QVERIFY(!w->parts().files.openGame(path));
    const QString message = fileProblem(w);
    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY2(message.contains(place), qPrintable(message));
    QVERIFY(w->state() == before);
    QVERIFY(w->game().canUndo());
    // The grid on the screen is checked as well as the state, since a refused board could have
    // resized it before it was turned down.
    QCOMPARE(w->Grille->Colonnes(), 10);
}

void GameFilesTest::refusalInFrench() {
    MainWindow w;
    w.triggerItem(QStringLiteral("Franais1"));
    QCOMPARE(w->parts().controls.item(QStringLiteral("Opengame1"))->text(),
             QStringLiteral("Ouvrir une partie\u2026"));
    QCOMPARE(w->parts().controls.item(QStringLiteral("Savegame1"))->text(),
             QStringLiteral("Enregistrer la partie\u2026"));
    const QString path = dir.filePath(QStringLiteral("bad.tesk"));
    write(path, ".....\n..u..\n");
    QVERIFY(!w->parts().files.openGame(path));
    // The whole message is compared, so the path, the place and the reason must all be in French
    // form. The small u is refused because piece letters are capitals.
    QCOMPARE(fileProblem(w),
             QStringLiteral("%1 n'est pas une partie de Tesk.\nLigne 2, colonne 3 : "
                            "'u' n'est pas une case (utilisez '.', '#' ou la "
                            "lettre d'un pentomino).")
                 .arg(path));
}

// The reasons are found by the kind of fault: each kind gets its own, its numbers filled in.
void GameFilesTest::eachFaultSaysItsOwnReason_data() {
    using K = FileFault::Kind;
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("reason");
    // The reason expected also serves as the name of the row, so no two rows should share one. A
    // zero is passed for a value that the reason does not show.
    const auto row = [](K kind, char letter, int count, int expected, const char* reason) {
        QTest::newRow(reason) << int(kind) << letter << count << expected
                              << QString::fromUtf8(reason);
    };
    row(K::GridTooLong, 0, 0, 0,
        "the rows take more than 1283 bytes, more than a board of 20 x 30 cells takes");
    row(K::TooLong, 0, 0, 0, "the file takes more than 65536 bytes");
    row(K::NotUtf8, 'x', 0, 0, "the byte 'x' is not UTF-8 text");
    row(K::ControlCharacter, 'x', 0, 0, "the control character 'x' is not text");
    row(K::BadCharacter, 'u', 0, 0, "'u' is no cell (use '.', '#' or a pentomino letter)");
    row(K::NotALetter, 'Q', 0, 0, "'Q' is not a pentomino letter");
    row(K::ListedTwice, 'U', 0, 0, "the U is listed twice among the pieces");
    row(K::PiecesTwice, 0, 0, 0, "a second pieces line");
    row(K::Empty, 0, 0, 0, "the board is empty");
    // count is the length of the row at fault and expected that of the first row.
    row(K::Ragged, 0, 3, 5, "this row has 3 cells, the first row has 5");
    // Here the two numbers are the two sides of the board: 21 goes in first, then 31.
    row(K::TooBig, 0, 21, 31, "the board is 21 x 31, larger than 20 x 30");
    row(K::SquareCount, 'P', 6, 0, "the board has 6 squares of P; a placed piece has 5");
    row(K::WrongShape, 'W', 0, 0, "the squares placed as W are not its shape");
    row(K::NotInPieces, 'I', 0, 0, "the I placed here is not in the pieces line");
    row(K::NoCellInPlay, 0, 0, 0, "every cell of the board is blocked");
    // count is the number of free cells and expected what the pieces left can cover, 15 for three
    // pieces.
    row(K::Uncovered, 0, 20, 15, "the board has 20 free cells; the pieces left cover 15");
    row(K::NoRoom, 0, 0, 0, "no room for one more board of one's own");
}

void GameFilesTest::eachFaultSaysItsOwnReason() {
    QFETCH(int, kind);
    QFETCH(char, letter);
    QFETCH(int, count);
    QFETCH(int, expected);
    QFETCH(QString, reason);
    FileFault f;
    // The kind travels through the data table as an int, a type Qt Test can already store, and is
    // turned back here.
    f.kind = FileFault::Kind(kind);
    f.letter = letter;
    f.count = count;
    f.expected = expected;
    // faultText takes its wording through this function, so the reasons can be checked in English
    // without a window.
    const Say english = [](Text id) { return QString::fromUtf8(textOf(id, Language::English)); };
    QCOMPARE(faultText(f, english), reason);
}

void GameFilesTest::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target"); // relative to the folder
    // The three targets fail in different ways: the folder refuses new files, the name is already
    // a folder, or the path leads through a plain file.
    QTest::newRow("a read-only folder") << "locked/game.tesk";
    QTest::newRow("a name that is a folder") << "folder";
    QTest::newRow("a folder that is a file") << "old.tesk/game.tesk";
}

void GameFilesTest::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    MainWindow w;
    QVERIFY(w->play(Move::place(buttonOf('I'), {Cell{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}})));
    const Position before = w->state();
    // A folder of its own, because the listing at the end accepts two file names and would trip
    // over the files of other tests.
    const QTemporaryDir dir;
    QDir folder(dir.path());
    const QByteArray old = "; the old file\n..........\n";
    QVERIFY(folder.mkpath(QStringLiteral("locked")) && folder.mkpath(QStringLiteral("folder")));
    write(dir.filePath(QStringLiteral("locked/game.tesk")), old);
    write(dir.filePath(QStringLiteral("old.tesk")), old);
    const QString locked = dir.filePath(QStringLiteral("locked"));
    // Root writes in a folder without write permission: for root the folder is made immutable.
    const bool root = geteuid() == 0;
    const auto lock = [&](bool on) {
        if (root)
            return QProcess::execute(QStringLiteral("chattr"),
                                     {on ? QStringLiteral("+i") : QStringLiteral("-i"), locked}) ==
                   0;
        // Reading and entering stay allowed, so the old file inside can still be reached. Just the
        // right to write comes and goes.
        return QFile::setPermissions(
            locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                        (on ? QFileDevice::Permissions() : QFileDevice::WriteOwner));
    };
    const bool locking = target.startsWith(QLatin1String("locked"));
    if (locking && !lock(true))
        QSKIP("this folder cannot be made read-only (chattr for root)");
    const QString path = dir.filePath(target);
    const bool saved = w->parts().files.saveGame(path);
    // Unlocked before the result is checked: a failed check returns at once and would leave a
    // folder that the temporary folder cannot clear away.
    if (locking)
        QVERIFY(lock(false));
    QVERIFY(!saved);
    const QString message = fileProblem(w);
    QVERIFY2(message.contains(path), qPrintable(message));
    QCOMPARE(contents(dir.filePath(QStringLiteral("locked/game.tesk"))), old);
    QCOMPARE(contents(dir.filePath(QStringLiteral("old.tesk"))), old);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    // No half-written file stays behind.
    for (const QString& sub :
         {QStringLiteral("."), QStringLiteral("locked"), QStringLiteral("folder")})
        for (const QString& name : QDir(dir.filePath(sub)).entryList(QDir::Files))
            QVERIFY2(name == QLatin1String("old.tesk") || name == QLatin1String("game.tesk"),
                     qPrintable(name));
    QVERIFY(w->state() == before);
}

void GameFilesTest::dialogsAreQtsOwn() {
    MainWindow w;
    QVERIFY(w->play(Move::place(buttonOf('I'), {Cell{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}})));
    const Position played = w->state();
    const QString path = dir.filePath(QStringLiteral("dialog"));
    QTest::keyClick(w.main.get(), Qt::Key_S, Qt::ControlModifier);
    // The key press has returned while the dialog is still open, so the test can find it and work
    // it like a user.
    auto* dialog = w->findChild<QFileDialog*>(QStringLiteral("GameFileDialog"));
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->selectFile(path);
    // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
    // dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    // The default suffix is added.
    QTRY_VERIFY(QFile::exists(path + QStringLiteral(".tesk")));
    QCOMPARE(withoutComment(contents(path + QStringLiteral(".tesk"))),
             withoutComment(QByteArray::fromStdString(gameFileOf(played))));

    w.triggerItem(QStringLiteral("Nouveau1"));
    QCOMPARE(w->state().placed(), 0);
    // Lets a deletion posted for the closed save dialog happen now, so that the search after
    // Ctrl+O cannot find the old dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w->findChild<QFileDialog*>());
    QTest::keyClick(w.main.get(), Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(w->findChild<QFileDialog*>(QStringLiteral("GameFileDialog")));
    dialog = w->findChild<QFileDialog*>(QStringLiteral("GameFileDialog"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
    // The folder of the last file saved in this run.
    QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
    dialog->selectFile(path + QStringLiteral(".tesk"));
    static_cast<QDialog*>(dialog)->accept();
    // The new game before this had no piece placed, so reaching one shows that the file was really
    // read.
    QTRY_COMPARE(w->state().placed(), 1);
    QVERIFY(w->state() == played);
}

// A save that runs out of room leaves the old game as it was and says why: on a file system that
// is full, where one can be mounted, and past a file size limit, where a write fails just the
// same once the buffer goes out.
void GameFilesTest::fullDiskKeepsTheOldFile_data() {
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("a full file system") << true;
    QTest::newRow("a write past the file size limit") << false;
}

void GameFilesTest::fullDiskKeepsTheOldFile() {
    QFETCH(bool, tmpfs);
    MainWindow w;
    QVERIFY(w->play(Move::place(buttonOf('I'), {Cell{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}})));
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    // The mount is tried just for the row that needs it. It usually takes root, and a mount
    // program that fails or cannot be started leads to the skip.
    if (tmpfs &&
        QProcess::execute(QStringLiteral("mount"),
                          {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=8k"), QStringLiteral("tmpfs"), folder}) != 0)
        QSKIP("no tmpfs can be mounted here; the file size limit stands in for it");
    // Made after the mount succeeded and after dir, so it runs first on the way out, even from a
    // failed check: the file system is gone before the folder under it is removed.
    const auto unmount = qScopeGuard([&] {
        if (tmpfs)
            QProcess::execute(QStringLiteral("umount"), {folder});
    });
    const QString path = folder + QStringLiteral("/game.tesk");
    const QByteArray old = "; the old game\n..........\n";
    write(path, old);
    QStringList files{QStringLiteral("game.tesk")};
    bool saved = true;
    if (tmpfs) {
        // The old game's page and 4 KiB more fill the 8 KiB.
        write(folder + QStringLiteral("/filler"), QByteArray(4096, 'x'));
        // The list is compared with one sorted by name, so filler goes in front of game.tesk.
        files.prepend(QStringLiteral("filler"));
        saved = w->parts().files.saveGame(path);
    } else {
        rlimit limit{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &limit) == 0);
        // Just the soft limit drops, to 8 bytes. The hard limit is kept, because a process without
        // privileges could not raise it again afterwards.
        const rlimit small{8, limit.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the save can report.
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        saved = w->parts().files.saveGame(path);
        // Limit and signal are put back before the first check, since the limit holds for the
        // whole process and would also stop a test log written to a file.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, signal);
    }
    QVERIFY(!saved);
    const QString message = fileProblem(w);
    QVERIFY2(message.contains(path) && message.contains(QLatin1String("cannot be saved")),
             qPrintable(message));
    QCOMPARE(contents(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), files);
}

// A named pipe is no game: opening it would wait for a writer that may never come, and saving
// would put a file in its place. Either is refused at once, and the pipe stays.
void GameFilesTest::pipesAreRefusedAtOnce() {
    MainWindow w;
    const Position before = w->state();
    const QString path = dir.filePath(QStringLiteral("pipe.tesk"));
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    // Should the open wait on the pipe, a writer comes after a while and lets it go on, so
    // that the test fails rather than hangs.
    std::thread writer([fifo = QFile::encodeName(path)] {
        // Thirty tries 100 ms apart make about three seconds. When the pipe is refused at once no
        // reader ever comes, and the thread runs through all of them.
        for (int tries = 0; tries < 30; ++tries) {
            // Without O_NONBLOCK this open would itself wait for a reader. With it, the open fails
            // while nobody reads, and the loop tries again.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                // Five U in a row are not the shape of the U, so an opening that did read the pipe
                // would be refused for another reason, and the check of the message would fail.
                const char game[] = "UUUUU\n";
                [[maybe_unused]] const auto written = ::write(fd, game, sizeof game - 1);
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    const bool opened = w->parts().files.openGame(path);
    // Joined before the first check: a failed check returns, and destroying a thread that has not
    // been joined ends the whole program.
    writer.join();
    QVERIFY(!opened);
    QString message = fileProblem(w);
    QVERIFY2(message.contains(QLatin1String("it is not a regular file")), qPrintable(message));
    QVERIFY(w->state() == before);

    QVERIFY(!w->parts().files.saveGame(path));
    message = fileProblem(w);
    QVERIFY2(message.contains(QLatin1String("cannot be saved: it is not a regular file")),
             qPrintable(message));
    struct stat status {};
    // The type is asked of the file system, since a plain file put in the pipe's place would have
    // the same name.
    QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
}

QTEST_MAIN(GameFilesTest)
#include "game_files.moc"
