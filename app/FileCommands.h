#pragma once

#include "app/EditorBoard.h"
#include "app/GameStep.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tesk {

class SolverJobs;
class TextService;

// Games in files and the board editor, for the main window: the file dialogs, opening and
// saving a named file, and the editor's board played as a new game. The dialogs start in the
// folder last used in this run, and the editor on the board it was closed on with its edits
// kept; neither is kept after the run.
class FileCommands {
public:
    struct Host {
        std::function<const Position&()> position;
        // A new game from a whole position.
        std::function<bool(const GameStep&)> play;
        std::function<void(const QString&)> announce;
        // A puzzle of the catalogue by its caption in the window.
        std::function<QString(int board)> puzzleName;
    };
    FileCommands(QWidget& window, const TextService& texts, SolverJobs& jobs, Host host);

    void askToOpen();
    void askToSave();
    void editBoard();
    // False, with a message box that says why, when the file is not read or written.
    bool openGame(const QString& path);
    bool saveGame(const QString& path);

private:
    void askForFile(bool saving);
    void showProblem(const QString& message);
    // The saved file's comment: the game's board as the player knows it.
    QString fileComment() const;
    // Says so when the game opened has no solution, once the solver knows.
    void checkSolvable();

    QWidget& window_;
    const TextService& texts_;
    SolverJobs& jobs_;
    Host host_;
    QString folder_;
    std::optional<EditorBoard> keptBoard_;
};

} // namespace tesk
