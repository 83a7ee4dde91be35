#pragma once

#include "model/Move.h"
#include "model/Position.h"
#include "solver/Problem.h"
#include "solver/SolutionNames.h"

#include <QLocale>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QCheckBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tesk {

enum class Text;
class TextService;
class SolutionsModel;
class SolutionPicture;
struct Listing;

using SolutionName = std::vector<std::uint8_t>;

// The board of a position with no piece taken: the one whose solutions are listed.
solver::Problem boardOf(const Position& position);
// The pieces of a position as the solver's placements.
solver::Solution piecesOf(const Position& position);
// Whether every piece the board needs is placed: every cell covered, none in the tray.
bool isComplete(const Position& position);

// The solutions the player completed in this run, by board; kept for the run only.
class FoundSolutions {
public:
    // Notes the position when it is complete; its name then, else none.
    std::optional<SolutionName> note(const Position& position);
    const std::set<SolutionName>& of(int board) const;

private:
    std::map<int, std::set<SolutionName>> found_;
};

// Every distinct solution of the board in play as a small picture, numbered in the order of
// their names (solver/SolutionNames.h), listed on worker threads while the game goes on; laying
// one plays it from the position through the game's moves. A tool window of the game's: it
// stays above it, beside the board, and Escape closes it.
class SolutionsWindow : public QWidget {
public:
    struct Host {
        std::function<const Position&()> position;
        // The moves that lay a solution, as one step of the game; false when refused.
        std::function<bool(const std::vector<Move>&)> play;
        std::function<void(const QString&)> announce;
        // The window's texts follow the language.
        const TextService* texts = nullptr;
        std::function<QString()> boardName;
        std::function<bool()> letters;
        const FoundSolutions* found = nullptr;
        // On the screen: the board, and all the game must keep in sight (the board with it).
        std::function<QRect()> board;
        std::function<std::vector<QRect>()> inSight;
    };
    SolutionsWindow(QWidget* parent, Host host);
    ~SolutionsWindow() override;

    // Lists the solutions of the board in play, unless they are listed already; shown again, it
    // goes beside the board.
    void showBoard();
    // The game changed: another board lists again; a completed one is looked for in the list.
    void follow(bool byPlayer = true);
    // The letters changed; the language is followed on its own.
    void retext();
    // Lays the solution of a row from the position: the pieces placed that it does not use go
    // back, as one step.
    bool lay(int row);

    bool listing() const;
    // The solutions listed so far, whether shown or not.
    int listed() const;
    const SolutionsModel& model() const { return *model_; }
    QListView* list() const { return list_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void start();
    void stop();
    void drain();
    void showProgress();
    // Shows which solution the player found, and how many in this run; what to say of it.
    QString showFound(const std::optional<SolutionName>& name);
    // Makes the picture of a solution current, in view.
    void select(const SolutionName& name);
    // Numbers with their thousands grouped as in the player's language.
    QLocale playersLocale() const;
    void filter();
    void placeBesideBoard();

    Host host_;
    // Shared with the threads that list them.
    std::shared_ptr<const solver::SolutionNames> names_;
    int board_ = -1;
    std::shared_ptr<Listing> listing_;
    SolutionsModel* model_;
    SolutionPicture* picture_;
    QLabel* progress_;
    QProgressBar* bar_;
    QCheckBox* extend_;
    QListView* list_;
    QLabel* found_;
    QPushButton* close_;
    QTimer* timer_;
    // The solution on the board while it is complete, and whether the player's moves made it.
    std::optional<SolutionName> lastFound_;
    bool foundByPlayer_ = false;
    // Completed while the list was still growing: said once it is whole.
    bool foundUnsaid_ = false;
};

} // namespace tesk
