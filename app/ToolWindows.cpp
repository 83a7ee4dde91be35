/*
 * Runs the count dialog and the solutions window for the board as it stands, reading the game only
 * through the functions of Host. Both windows are held by QPointer, which turns null by itself
 * when its window is destroyed, so a window that has gone is simply made again on the next
 * request.
 */
#include "app/ToolWindows.h"

#include "app/CountDialog.h"
#include "app/TextService.h"
#include "app/WindowBuilder.h"
#include "looks/PuzzleLooks.h"
#include "model/Boards.h"
#include "texts/Texts.h"

#include <QAction>

namespace tesk {

ToolWindows::ToolWindows(QWidget& window, const Controls& controls, const TextService& texts,
                         SolverJobs& jobs, Host host)
    : window_(window), controls_(controls), texts_(texts), jobs_(jobs), host_(std::move(host)) {}

void ToolWindows::count() {
    const Position& p = host_.position();
    try {
        const solver::Problem problem = solver::Problem::of(p);
        // One count at a time, of the position as it is now; the game goes on meanwhile.
        if (count_)
            count_->close();
        // The caption function holds copies of the three values, so it goes on describing the
        // counted position while the game moves on.
        count_ = new CountDialog(
            &window_, problem, texts_, jobs_,
            {500, 0, [this, placed = p.placed(), needed = p.NbPiecesTotal, board = p.puzzle] {
                 return texts_.text(Text::CountPosition)
                     .arg(boardName(board), QString::number(placed), QString::number(needed));
             }});
        count_->show();
    } catch (const solver::BadInput&) {
        // Every position of the game reads as a board; nothing to count otherwise.
    }
}

// A menu caption loses its mnemonic mark and spare blanks: " Cross  &(1)" would give "Cross (1)".
// The item is used unchecked, so the menus must be built first.
QString ToolWindows::boardName(int index) const {
    const PuzzleEntry& board = boardEntry(index);
    return isOwnBoard(index)
               ? texts_.text(Text::OwnBoardName)
                     .arg(QString::number(board.Lignes), QString::number(board.Colonnes))
               : controls_.item(QLatin1String(board.item))->text().remove('&').simplified();
}

void ToolWindows::showSolutions() {
    if (!solutions_)
        solutions_ =
            new SolutionsWindow(&window_, {host_.position, host_.play, host_.announce, &texts_,
                                           [this] { return boardName(host_.position().puzzle); },
                                           host_.letters, &found_, host_.board, host_.inSight});
    solutions_->showBoard();
}

void ToolWindows::follow(bool byPlayer) {
    // Noted before the solutions window follows, so that it already finds the new board in the
    // list it shares through found_.
    if (byPlayer)
        found_.note(host_.position());
    if (solutions_)
        solutions_->follow(byPlayer);
}

void ToolWindows::lettersChanged() {
    if (solutions_)
        solutions_->retext();
}

void ToolWindows::close() {
    if (count_)
        count_->close();
    if (solutions_)
        solutions_->close();
}

} // namespace tesk
