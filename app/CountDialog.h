#pragma once

#include "solver/Problem.h"
#include "solver/Solver.h"

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tesk {

class SolverJobs;
class TextService;
enum class Text;

// How many ways the board can still be finished: counted on a worker thread while the dialog
// and the game stay usable (the dialog is modeless); after half a second it shows a busy bar
// and a Cancel button. It says which position it counts, since the game may go on meanwhile.
class CountDialog : public QDialog {
public:
    struct Options {
        int busyAfterMs = 500;
        int threads = 0; // 0: all the cores but one
        // The position counted, in words of the language in use; none shown when null.
        std::function<QString()> counted;
    };
    CountDialog(QWidget* parent, const solver::Problem& problem, const TextService& texts,
                SolverJobs& jobs, Options options);
    CountDialog(QWidget* parent, const solver::Problem& problem, const TextService& texts,
                SolverJobs& jobs)
        : CountDialog(parent, problem, texts, jobs, Options{}) {}
    ~CountDialog() override;

protected:
    void reject() override;

private:
    void showBusy();
    // The result in the language in use, once counted.
    void showResult();

    const TextService& texts_;
    // The window's: it may go first when the window closes with the dialog open.
    QPointer<SolverJobs> jobs_;
    QLabel* counted_;
    QLabel* result_;
    QProgressBar* busy_;
    QPushButton* cancel_;
    QPushButton* ok_;
    bool counting_ = true;
    std::optional<solver::Counts> counts_;
    // Why nothing was counted, when the system refused the solver.
    std::optional<Text> failure_;
    double ms_ = 0;
};

} // namespace tesk
