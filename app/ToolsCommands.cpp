// The commands of the Tools menu.
#include "app/Blinker.h"
#include "app/CountDialog.h"
#include "app/Main.h"
#include "app/Pictures.h"
#include "app/SolverJobs.h"
#include "model/Boards.h"
#include "model/Step.h"
#include "platform/AutoDrag.h"
#include "platform/StatusBar.h"
#include "play/Table.h"
#include "texts/Texts.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace tesk {

void TMain::Hint1Click(QObject*) {
    assistant_->hint();
}

void TMain::Solve1Click(QObject*) {
    assistant_->solve();
}

void TMain::Countsolutions1Click(QObject*) {
    const Position& p = game_.position();
    try {
        const solver::Problem problem = solver::Problem::of(p);
        // One count at a time, of the position as it is now; the game goes on meanwhile.
        if (count_)
            count_->close();
        count_ = new CountDialog(
            this, problem, *texts_, *jobs_,
            {500, 0, [this, placed = p.placed(), needed = p.NbPiecesTotal, board = p.puzzle] {
                 return inLanguage(Text::CountPosition)
                     .arg(boardName(board), QString::number(placed), QString::number(needed));
             }});
        count_->show();
    } catch (const solver::BadInput&) {
        // Every position of the game reads as a board; nothing to count otherwise.
    }
}

QString TMain::boardName(int index) const {
    // A board of the player's own has no menu item to name it.
    const PuzzleEntry& board = boardEntry(index);
    return isOwnBoard(index)
               ? inLanguage(Text::OwnBoardName)
                     .arg(QString::number(board.Lignes), QString::number(board.Colonnes))
               : item(QLatin1String(board.item))->text().remove('&').simplified();
}

void TMain::Solutions1Click(QObject*) {
    if (!solutions_)
        solutions_ = new SolutionsWindow(
            this, {[this]() -> const Position& { return game_.position(); },
                   [this](const std::vector<Move>& moves) { return play(moves); },
                   [this](const QString& text) { announce(text); }, texts_.get(),
                   [this] { return boardName(game_.position().puzzle); },
                   [this] { return options_.letters; }, &found_});
    solutions_->showBoard();
}

void TMain::closeEvent(QCloseEvent* event) {
    if (count_)
        count_->close();
    if (solutions_)
        solutions_->close();
    QMainWindow::closeEvent(event);
}

void TMain::Showsolvability1Click(QObject*) {
    options_.solvability = !options_.solvability;
    showOptions();
    solvability_->setShown(options_.solvability);
}

void TMain::noSolution() {
    announce(inLanguage(Text::NoSolution));
}

// The squares of the piece that blocks the board go off and on twice, and stay.
void TMain::blink(int blocking) {
    blinker_->stop();
    if (1 <= blocking && blocking <= game_.position().placed())
        blinker_->start(blocking);
}

int TMain::blinkingPiece() const {
    return blinker_->piece();
}

void TMain::hinted(const Move& place, int unusedTray) {
    const QString letter(QLatin1Char(pieceOfButton(place.button).letter));
    const QString row = QString::number(place.cell.row),
                  column = QString::number(place.cell.column);
    announce(unusedTray ? inLanguage(Text::HintWithoutTray)
                              .arg(QLatin1Char(pieceOfButton(unusedTray).letter))
                              .arg(letter, row, column)
                        : inLanguage(Text::HintLaid).arg(letter, row, column));
}

void TMain::solved(int pieces, int unusedTray) {
    const Text said = unusedTray
                          ? (pieces == 1 ? Text::SolvedOneWithoutTray : Text::SolvedWithoutTray)
                          : (pieces == 1 ? Text::SolvedOne : Text::Solved);
    QString text = inLanguage(said);
    if (unusedTray)
        text = text.arg(QLatin1Char(pieceOfButton(unusedTray).letter));
    announce(pieces == 1 ? text : text.arg(QString::number(pieces)));
}

// The texts of the steps follow the kinds of steps.
static_assert(int(Text::StepTakeBack) - int(Text::StepNone) == int(Step::Kind::TakeBack));

QString TMain::stepWords(const Position& before, const Position& after) const {
    const Step step = stepBetween(before, after);
    const QString letter =
        step.button ? QString(QLatin1Char(pieceOfButton(step.button).letter)) : QString();
    return inLanguage(Text(int(Text::StepNone) + int(step.kind)))
        .replace(QLatin1String("%1"), letter);
}

void TMain::Undo1Click(QObject*) {
    if (!game_.canUndo())
        return announce(inLanguage(Text::NothingToUndo));
    const Position later = game_.position();
    play(UndoStep{});
    announce(inLanguage(Text::Undone).arg(stepWords(game_.position(), later)));
}

void TMain::Redo1Click(QObject*) {
    if (!game_.canRedo())
        return announce(inLanguage(Text::NothingToRedo));
    const Position earlier = game_.position();
    play(RedoStep{});
    announce(inLanguage(Text::Redone).arg(stepWords(earlier, game_.position())));
}

bool TMain::saysNothingToDo(const QKeyEvent& event) {
    // Their items are off with nothing to do, and so are their shortcuts: the key comes here.
    struct Idle {
        const char* item;
        Text said;
    };
    static constexpr Idle idle[] = {{"Undo1", Text::NothingToUndo}, {"Redo1", Text::NothingToRedo}};
    const QKeySequence pressed(event.keyCombination());
    for (const Idle& row : idle) {
        const QAction* action = item(QLatin1String(row.item));
        if (action->isEnabled())
            continue;
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut == pressed) {
                announce(inLanguage(row.said));
                return true;
            }
    }
    return false;
}

void TMain::Lettersonpieces1Click(QObject*) {
    options_.letters = !options_.letters;
    showOptions();
    table_->showLetters(options_.letters);
    if (solutions_)
        solutions_->retext();
    // The palette shows them too: the keys that take the pieces.
    for (int n = 1; n <= PieceCount; ++n)
        speedButton(paletteButtonName(n))
            ->setIcon(
                QIcon(QPixmap::fromImage(paletteGlyph(pieceOfButton(n), 33, options_.letters))));
}

} // namespace tesk
