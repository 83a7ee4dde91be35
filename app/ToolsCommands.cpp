// The commands of the Tools menu.
#include "app/AssistantTexts.h"
#include "app/Blinker.h"
#include "app/CountDialog.h"
#include "app/Main.h"
#include "app/SolverJobs.h"
#include "platform/AutoDrag.h"
#include "platform/StatusBar.h"
#include "play/Table.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>

namespace tesk {

namespace {

const AssistantText& told(Told what) {
    for (const AssistantText& row : assistantTexts)
        if (row.what == what)
            return row;
    return assistantTexts[0];
}

} // namespace

void TMain::Hint1Click(QObject*) {
    assistant_->hint();
}

void TMain::Solve1Click(QObject*) {
    assistant_->solve();
}

void TMain::Countsolutions1Click(QObject*) {
    try {
        (new CountDialog(this, solver::Problem::of(game_.position()), isFrench(), *jobs_))->open();
    } catch (const solver::BadInput&) {
        // Every position of the game reads as a board; nothing to count otherwise.
    }
}

void TMain::Showsolvability1Click(QObject*) {
    QAction* tick = item(QStringLiteral("Showsolvability1"));
    tick->setChecked(!tick->isChecked());
    solvability_->setShown(tick->isChecked());
}

// The moves that lay one piece are one step of the history: one undo takes the piece back to
// where the game stood before it.
bool TMain::lay(const Move& place) {
    // A drag the player began while the answer was on its way ends first, as for any command.
    AutoDrag::instance().cancel();
    return play(place);
}

void TMain::noSolution() {
    announce(QString::fromUtf8(isFrench() ? told(Told::NoSolution).french
                                          : told(Told::NoSolution).english));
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

// The last panel: the live mark when it is shown, then what was last said.
void TMain::showStatusPanel() {
    QString text = announced_, words;
    Told what = Told::Working;
    switch (mark_) {
    case SolvabilityMark::State::None:
        break;
    case SolvabilityMark::State::Solvable:
        what = Told::Solvable;
        break;
    case SolvabilityMark::State::Unsolvable:
        what = Told::NoSolution;
        break;
    case SolvabilityMark::State::Working:
        what = Told::Working;
        break;
    }
    if (mark_ != SolvabilityMark::State::None) {
        const AssistantText& row = told(what);
        words = QString::fromUtf8(isFrench() ? row.french : row.english);
        text = QString::fromUtf8(row.mark) + (text.isEmpty() ? QString() : "  " + text);
    }
    StatusBar2->setPanelText(2, text);
    // The mark is a sign: its tooltip and what a screen reader reads say it in words.
    StatusBar2->setPanelDescription(2, words,
                                    words.isEmpty() || announced_.isEmpty()
                                        ? words
                                        : words + QStringLiteral(". ") + announced_);
}

void TMain::Undo1Click(QObject*) {
    game_.undo();
}

void TMain::Redo1Click(QObject*) {
    game_.redo();
}

void TMain::Lettersonpieces1Click(QObject*) {
    QAction* tick = item(QStringLiteral("Lettersonpieces1"));
    tick->setChecked(!tick->isChecked());
    table_->showLetters(tick->isChecked());
}

} // namespace tesk
