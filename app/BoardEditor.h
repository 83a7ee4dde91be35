#pragma once

#include "app/EditorBoard.h"
#include "model/Position.h"
#include "solver/Solver.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QMessageBox;
class QPushButton;
class QSpinBox;

namespace tesk {

class EditorGrid;
class SolverJobs;
class TextService;
enum class Text;

// The board editor: a board of one's own from 1 x 1 to 20 x 30, its blocked cells and the
// pieces in play, with the free cells, the cells the pieces cover and the solutions counted
// live on a worker thread (a new edit cancels the count before), and why Play is off when it
// is. It opens on the board kept from the editor before, else on the current board; Play lays
// the board as a new game, Open… and Save… read and write board files. Edits neither played nor
// saved are never thrown away without a question: closing asks whether to keep editing, keep
// them for the next opening or discard them, and Open… whether to discard them.
class BoardEditor : public QDialog {
public:
    struct Host {
        // Starts a new game on the board.
        std::function<void(const Position&)> play;
        // The folder of the file dialogs, shared with the window's for the run.
        QString* folder;
        // The board kept for the next opening, for the run.
        std::optional<EditorBoard>* kept;
    };
    BoardEditor(QWidget* parent, const Position& current, const TextService& texts, Host host);
    ~BoardEditor() override;

    // The board's state as the player sees it, for the tests: the size, the pieces in play
    // (palette buttons, bit k - 1) and whether Play is enabled.
    EditorGrid& grid() { return *grid_; }
    std::uint16_t pieces() const;
    EditorBoard board() const;
    // The board Play and Save give: the one shown, or the game's own while it is unchanged.
    EditorBoard boardOut() const;
    // Opens or saves a named file: false, with a message box that says why, when it cannot.
    bool openBoard(const QString& path);
    bool saveBoard(const QString& path);

    // Escape, the close box and Close: at once when nothing would be lost, else after the
    // question.
    void reject() override;

private:
    QString text(Text id) const;
    // The numbers in words, in the language in use, and why Play is off.
    void showNumbers();
    void load(const EditorBoard& board);
    // The numbers again and a new count, after any edit.
    void edited();
    bool hasEdits() const { return board() != clean_; }
    // Asks whether to throw the edits away, then calls `discarded`; the editor goes on as it
    // was when the player keeps editing. Closing asks with one more answer, keep for later.
    void askToDiscard(bool closing, const std::function<void()>& discarded);
    void askForFile(bool saving);
    void showFileDialog(bool saving);
    void showProblem(const QString& message);
    void play();

    const TextService& texts_;
    Host host_;
    std::unique_ptr<SolverJobs> jobs_;
    QSpinBox* rows_;
    QSpinBox* columns_;
    EditorGrid* grid_;
    std::array<QPushButton*, 12> pieceButtons_{};
    QLabel* free_;
    QLabel* covered_;
    QLabel* solutions_;
    QLabel* playOff_;
    QPushButton* play_;
    // The board as last opened, saved or shown by the game: what an edit is measured from.
    EditorBoard clean_;
    // The game's board in its whole frame, which an unchanged board plays and saves as.
    EditorBoard whole_;
    QPointer<QMessageBox> question_;
    // Why Play is off, or none.
    std::optional<Text> playOffReason_;
    bool loading_ = false;
    int freeCells_ = 0;
    int coveredCells_ = 0;
    // The board's counts once known; none while counting or when no tiling can be.
    std::optional<solver::Counts> counts_;
    bool counting_ = false;
};

} // namespace tesk
