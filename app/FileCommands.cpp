/*
 * Joins the file dialogs and the board editor to the running game. A path chosen in a dialog goes
 * to openGame or saveGame; a failure ends in a message box, and a success goes on through the
 * host's callbacks. Here folder_ moves only once a file has been read or written, so a failed try
 * leaves the next dialog where it was.
 */
#include "app/FileCommands.h"

#include "app/BoardEditor.h"
#include "app/GameFiles.h"
#include "app/SolverJobs.h"
#include "app/TextService.h"
#include "model/Boards.h"
#include "texts/Texts.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tesk {

FileCommands::FileCommands(QWidget& window, const TextService& texts, SolverJobs& jobs, Host host)
    : window_(window), texts_(texts), jobs_(jobs), host_(std::move(host)) {}

void FileCommands::showProblem(const QString& message) {
    showFileProblem(&window_, texts_.text(Text::WindowTitle), message);
}

bool FileCommands::openGame(const QString& path) {
    const OpenedGame opened = readGameFile(path, texts_.say());
    if (!opened.position) {
        showProblem(opened.message);
        return false;
    }
    folder_ = QFileInfo(path).absolutePath();
    host_.play(*opened.position);
    // Comes after play, since checkSolvable reads the position back from the host, and the main
    // window's play cancels the Opened job.
    checkSolvable();
    return true;
}

void FileCommands::checkSolvable() {
    std::optional<solver::Problem> problem;
    try {
        problem = solver::Problem::of(host_.position());
    } catch (const solver::BadInput&) {
        // Free cells that the pieces left cannot cover: no solution, and nothing to ask.
    }
    const auto noSolution = [this] { host_.announce(texts_.text(Text::OpenedWithoutSolution)); };
    if (!problem)
        return noSolution();
    // Asked again by the next step of the game, which cancels it: the answer is of this one.
    jobs_.ask<solver::Answer>(
        SolverJobs::Opened,
        [problem = *problem](const solver::Cancel& cancel) {
            // Works on the job's own copy of the problem, as the local one ends with
            // checkSolvable.
            return solver::exists(problem, &cancel);
        },
        [noSolution](const solver::Answer& answer) {
            // A cancelled search proves nothing, so its lack of a yes must not be announced as no
            // solution.
            if (!answer.yes && !answer.cancelled)
                noSolution();
        });
}

QString FileCommands::fileComment() const {
    const int board = host_.position().puzzle;
    const PuzzleEntry& entry = boardEntry(board);
    return isOwnBoard(board)
               ? texts_.text(Text::GameFileOnOwnBoard)
                     .arg(QString::number(entry.Lignes), QString::number(entry.Colonnes))
               : texts_.text(Text::GameFileOnPuzzle).arg(host_.puzzleName(board));
}

bool FileCommands::saveGame(const QString& path) {
    // An empty string means the file was written.
    const QString problem = writeGameFile(host_.position(), path, texts_.say(), fileComment());
    if (!problem.isEmpty()) {
        showProblem(problem);
        return false;
    }
    folder_ = QFileInfo(path).absolutePath();
    host_.announce(texts_.text(Text::GameSaved).arg(shownName(path)));
    return true;
}

void FileCommands::askForFile(bool saving) {
    QFileDialog* dialog = fileDialog(&window_, saving ? Text::SaveGameTitle : Text::OpenGameTitle,
                                     folder_, saving, texts_);
    dialog->setObjectName(QStringLiteral("GameFileDialog"));
    // With window_ as its context, the connection ends with the window.
    QObject::connect(
        dialog, &QFileDialog::fileSelected, &window_,
        [this, saving](const QString& path) { saving ? saveGame(path) : openGame(path); });
    dialog->open();
}

void FileCommands::askToOpen() {
    askForFile(false);
}

void FileCommands::askToSave() {
    askForFile(true);
}

void FileCommands::editBoard() {
    // The editor gets the addresses of folder_ and keptBoard_: what it leaves there is what the
    // next editor starts from.
    auto* editor = new BoardEditor(
        &window_, host_.position(), texts_,
        {[this](const Position& fresh) { host_.play(fresh); }, &folder_, &keptBoard_});
    editor->open();
}

} // namespace tesk
