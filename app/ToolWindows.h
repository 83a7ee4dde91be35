#pragma once

#include "app/SolutionsWindow.h"

#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace tesk {

class CountDialog;
struct Controls;
class SolverJobs;
class TextService;

// The Tools windows that look at the board beside the game: the count, one at a time, and
// the solutions window, made when first asked for; and the solutions the player found in the
// run.
class ToolWindows {
public:
    struct Host {
        std::function<const Position&()> position;
        // The moves that lay a solution, as one step of the game; false when refused.
        std::function<bool(const std::vector<Move>&)> play;
        std::function<void(const QString&)> announce;
        std::function<bool()> letters;
        // On the screen: the board, and all the game keeps in sight with it.
        std::function<QRect()> board;
        std::function<std::vector<QRect>()> inSight;
    };
    ToolWindows(QWidget& window, const Controls& controls, const TextService& texts,
                SolverJobs& jobs, Host host);

    // Counts the ways the position can still be finished, in a dialog of its own.
    void count();
    void showSolutions();
    // After every step of the game; `byPlayer`: the step was the player's own move, so a board it
    // completes is found.
    void follow(bool byPlayer);
    void lettersChanged();
    // The window closes: the count stops, the solutions window goes.
    void close();

    // Null until first asked for.
    SolutionsWindow* solutionsWindow() const { return solutions_; }
    const FoundSolutions& found() const { return found_; }

    // A board in words: its menu item's caption, or the size of the player's own.
    QString boardName(int board) const;

private:
    QWidget& window_;
    const Controls& controls_;
    const TextService& texts_;
    SolverJobs& jobs_;
    Host host_;
    QPointer<CountDialog> count_;
    QPointer<SolutionsWindow> solutions_;
    FoundSolutions found_;
};

} // namespace tesk
