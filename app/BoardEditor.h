#pragma once

#include "model/Position.h"
#include "solver/Solver.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QSpinBox;

namespace tesk {

class EditorGrid;
class SolverJobs;
class TextService;
enum class Text;

// The board editor: a board of one's own from 1 x 1 to 20 x 30, its blocked cells and the
// pieces in play, with the free cells, the cells the pieces cover and the solutions counted
// live on a worker thread (a new edit cancels the count before). It opens on the current
// board; Play lays the board as a new game, Open… and Save… read and write board files.
class BoardEditor : public QDialog {
public:
    struct Host {
        // Starts a new game on the board.
        std::function<void(const Position&)> play;
        // The folder of the file dialogs, shared with the window's for the run.
        QString* folder;
    };
    BoardEditor(QWidget* parent, const Position& current, const TextService& texts, Host host);
    ~BoardEditor() override;

    // The board's state as the player sees it, for the tests: the size, the pieces in play
    // (palette buttons, bit k - 1) and whether Play is enabled.
    EditorGrid& grid() { return *grid_; }
    std::uint16_t pieces() const;
    // Opens or saves a named file: false, with a message box that says why, when it cannot.
    bool openBoard(const QString& path);
    bool saveBoard(const QString& path);

private:
    QString text(Text id) const;
    // The numbers in words, in the language in use.
    void showNumbers();
    void load(int rows, int columns, const std::vector<Cell>& blocked, std::uint16_t pieces);
    // The numbers again and a new count, after any edit.
    void edited();
    void askForFile(bool saving);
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
    QPushButton* play_;
    bool loading_ = false;
    int freeCells_ = 0;
    int coveredCells_ = 0;
    // The board's counts once known; none while counting or when no tiling can be.
    std::optional<solver::Counts> counts_;
    bool counting_ = false;
};

} // namespace tesk
