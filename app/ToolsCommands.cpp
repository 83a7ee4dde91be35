// The commands of the Tools menu.
#include "app/CountDialog.h"
#include "app/Main.h"
#include "app/SolverJobs.h"
#include "app/Texts.h"
#include "controls/TeskShape.h"
#include "platform/AutoDrag.h"
#include "platform/StatusBar.h"
#include "play/Table.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>

namespace tesk {

void TMain::Hint1Click(QObject*) {
    assistant_->hint();
}

void TMain::Solve1Click(QObject*) {
    assistant_->solve();
}

void TMain::Countsolutions1Click(QObject*) {
    try {
        (new CountDialog(this, solver::Problem::of(rules_.position()), isFrench(), *jobs_))->open();
    } catch (const solver::BadInput&) {
        // Every position of the game reads as a board; nothing to count otherwise.
    }
}

void TMain::Showsolvability1Click(QObject*) {
    options_.solvability = !options_.solvability;
    showOptions();
    assistant_->showSolvability(options_.solvability);
}

bool TMain::play(const solver::Move& m) {
    Change change;
    switch (m.kind) {
    case solver::Move::Kind::Take:
        change = rules_.take(m.button);
        break;
    case solver::Move::Kind::Turn:
        change = rules_.turn(m.transform);
        break;
    case solver::Move::Kind::Drop:
        change = rules_.drop(m.square, m.target);
        break;
    }
    apply(change);
    return bool(change);
}

// The moves that lay one piece are one step of the history: one undo takes the piece back to
// where the game stood before it.
bool TMain::lay(const std::vector<solver::Move>& moves) {
    // A drag the player began while the answer was on its way ends first, as for any command.
    AutoDrag::instance().cancel();
    History::Group group(history_);
    for (const solver::Move& m : moves)
        if (!play(m))
            return false;
    return true;
}

void TMain::noSolution() {
    announce(inLanguage(Text::NoSolution));
}

// The squares of the piece that blocks the board go off and on twice, and stay.
void TMain::blink(int blocking) {
    stopBlinking();
    if (blocking < 1 || blocking > rules_.position().placed())
        return;
    blinking_ = blocking;
    blinksLeft_ = 4;
    blinkStep();
    blink_->start();
}

void TMain::blinkStep() {
    if (blinksLeft_ == 0) {
        stopBlinking();
        return;
    }
    --blinksLeft_;
    const Squares own = Squares::of(blinking_);
    for (int n = own.first; n <= own.last; ++n)
        if (TTeskShape* square = table_->Minos[std::size_t(n)])
            square->setVisible(blinksLeft_ % 2 == 0);
}

void TMain::stopBlinking() {
    blink_->stop();
    if (blinking_ == 0)
        return;
    const Squares own = Squares::of(blinking_);
    for (int n = own.first; n <= own.last; ++n)
        if (TTeskShape* square = table_->Minos[std::size_t(n)])
            square->setVisible(true);
    blinking_ = 0;
    blinksLeft_ = 0;
}

// The last panel: the live mark when it is shown, then what was last said.
void TMain::showStatusPanel() {
    QString text = announced_, words;
    Text what = Text::Working, mark = Text::WorkingMark;
    switch (mark_) {
    case Assistant::Mark::None:
        break;
    case Assistant::Mark::Solvable:
        what = Text::Solvable;
        mark = Text::SolvableMark;
        break;
    case Assistant::Mark::Unsolvable:
        what = Text::NoSolution;
        mark = Text::NoSolutionMark;
        break;
    case Assistant::Mark::Working:
        break;
    }
    if (mark_ != Assistant::Mark::None) {
        words = inLanguage(what);
        text = inLanguage(mark) + (text.isEmpty() ? QString() : "  " + text);
    }
    StatusBar2->setPanelText(2, text);
    // The mark is a sign: its tooltip and what a screen reader reads say it in words.
    StatusBar2->setPanelDescription(2, words,
                                    words.isEmpty() || announced_.isEmpty()
                                        ? words
                                        : words + QStringLiteral(". ") + announced_);
}

void TMain::Undo1Click(QObject*) {
    if (history_.canUndo())
        apply(rules_.restore(history_.undo()));
}

void TMain::Redo1Click(QObject*) {
    if (history_.canRedo())
        apply(rules_.restore(history_.redo()));
}

void TMain::Lettersonpieces1Click(QObject*) {
    options_.letters = !options_.letters;
    showOptions();
    table_->showLetters(options_.letters);
}

} // namespace tesk
