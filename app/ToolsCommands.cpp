// The commands of the Tools menu, each handed to the part that does it.
#include "app/Assistant.h"
#include "app/ChallengeCommands.h"
#include "app/FileCommands.h"
#include "app/HistoryCommands.h"
#include "app/Main.h"
#include "app/ToolWindows.h"
#include "app/WindowOptions.h"

namespace tesk {

// The challenge is told first and in every case, even when the assistant then finds no hint to
// give.
void TMain::Hint1Click(QObject*) {
    challenges_->hintAsked();
    assistant_->hint();
}

void TMain::Solve1Click(QObject*) {
    assistant_->solve();
}

// Asked again while a count is open, this closes that one and starts afresh from the present
// position.
void TMain::Countsolutions1Click(QObject*) {
    tools_->count();
}

void TMain::Solutions1Click(QObject*) {
    tools_->showSolutions();
}

// The builder has already put the clicked item's tick back, so the tick moves only if the option's
// own code moves it.
void TMain::Showsolvability1Click(QObject*) {
    options_->toggle(&Options::solvability);
}

void TMain::Undo1Click(QObject*) {
    history_->undo();
}

void TMain::Redo1Click(QObject*) {
    history_->redo();
}

void TMain::Lettersonpieces1Click(QObject*) {
    options_->toggle(&Options::letters);
}

void TMain::Boardeditor1Click(QObject*) {
    files_->editBoard();
}

void TMain::Opengame1Click(QObject*) {
    files_->askToOpen();
}

void TMain::Savegame1Click(QObject*) {
    files_->askToSave();
}

void TMain::Challenge1Click(QObject*) {
    challenges_->ask();
}

} // namespace tesk
