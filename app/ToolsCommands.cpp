// The commands of the Tools menu.
#include "app/Blinker.h"
#include "app/CountDialog.h"
#include "app/Main.h"
#include "app/SolverJobs.h"
#include "app/Texts.h"
#include "platform/AutoDrag.h"
#include "platform/StatusBar.h"
#include "play/Table.h"

#include <QAccessible>
#include <QLabel>

namespace tesk {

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
    options_.solvability = !options_.solvability;
    showOptions();
    solvability_->setShown(options_.solvability);
}

// The moves that lay one piece are one step of the history: one undo takes the piece back to
// where the game stood before it.
bool TMain::lay(const Move& place) {
    // A drag the player began while the answer was on its way ends first, as for any command.
    AutoDrag::instance().cancel();
    return play(place);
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

void TMain::Undo1Click(QObject*) {
    game_.undo();
}

void TMain::Redo1Click(QObject*) {
    game_.redo();
}

void TMain::Lettersonpieces1Click(QObject*) {
    options_.letters = !options_.letters;
    showOptions();
    table_->showLetters(options_.letters);
}

} // namespace tesk
