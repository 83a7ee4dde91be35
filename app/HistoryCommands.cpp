/*
 * Plays undo and redo through the host and puts into words what each did. The words come from
 * comparing two positions, so both methods note what they need of the game before playing the step
 * and read the rest after it.
 */
#include "app/HistoryCommands.h"

#include "app/TextService.h"
#include "app/WindowBuilder.h"
#include "model/Game.h"
#include "model/Step.h"
#include "texts/Texts.h"

#include <QAction>
#include <QKeyEvent>

namespace tesk {

// The texts of the steps follow the kinds of steps.
static_assert(int(Text::StepSolution) - int(Text::StepNone) == int(Step::Kind::Solution));

HistoryCommands::HistoryCommands(const Game& game, const Controls& controls,
                                 const TextService& texts, Host host)
    : game_(game), controls_(controls), texts_(texts), host_(std::move(host)) {}

QString HistoryCommands::stepWords(const Position& before, const Position& after) const {
    const Step step = stepBetween(before, after);
    const bool several = step.kind == Step::Kind::Pieces || step.kind == Step::Kind::Solution;
    // For Pieces and Solution step.button is shown as a number; otherwise it names a button, shown
    // by its piece's letter, and 0 gives no letter.
    const QString letter = several       ? QString::number(step.button)
                           : step.button ? QString(QLatin1Char(pieceOfButton(step.button).letter))
                                         : QString();
    return texts_.text(Text(int(Text::StepNone) + int(step.kind)))
        .replace(QLatin1String("%1"), letter);
}

void HistoryCommands::undo() {
    if (!game_.canUndo())
        return host_.announce(texts_.text(Text::NothingToUndo));
    // Asked before the step is played, for afterwards the game would answer for another step.
    const bool opening = game_.undoesOpening();
    // A copy, not a reference: playing the step changes the game's own position.
    const Position later = game_.position();
    host_.play(UndoStep{});
    // The position left goes second, so that the step is worded as it was first made: undoing a
    // laid piece names its laying.
    host_.announce(
        texts_.text(Text::Undone)
            .arg(opening ? texts_.text(Text::StepOpening) : stepWords(game_.position(), later)));
}

void HistoryCommands::redo() {
    if (!game_.canRedo())
        return host_.announce(texts_.text(Text::NothingToRedo));
    const bool opening = game_.redoesOpening();
    const Position earlier = game_.position();
    host_.play(RedoStep{});
    host_.announce(
        texts_.text(Text::Redone)
            .arg(opening ? texts_.text(Text::StepOpening) : stepWords(earlier, game_.position())));
}

bool HistoryCommands::saysNothingToDo(const QKeyEvent& event) const {
    // Their items are off with nothing to do, and so are their shortcuts: the key comes here.
    struct Idle {
        const char* item;
        Text said;
    };
    static constexpr Idle idle[] = {{"Undo1", Text::NothingToUndo}, {"Redo1", Text::NothingToRedo}};
    const QKeySequence pressed(event.keyCombination());
    for (const Idle& row : idle) {
        const QAction* action = controls_.item(QLatin1String(row.item));
        // A command that is on answers its own shortcut.
        if (action->isEnabled())
            continue;
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut == pressed) {
                host_.announce(texts_.text(row.said));
                return true;
            }
    }
    return false;
}

} // namespace tesk
