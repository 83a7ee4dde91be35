#pragma once

#include "solver/Problem.h"
#include "texts/Language.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tesk {

class SolverJobs;
enum class Text;

// How many ways the board can still be finished: counted on a worker thread while the dialog
// and the game stay usable (the dialog is modeless); after half a second it shows a busy bar
// and a Cancel button. It says which position it counts, since the game may go on meanwhile.
class CountDialog : public QDialog {
public:
    struct Options {
        int busyAfterMs = 500;
        int threads = 0; // 0: all the cores but one
        QString counted; // the position counted, in words; none shown when empty
    };
    CountDialog(QWidget* parent, const solver::Problem& problem, Language language,
                SolverJobs& jobs, Options options);
    CountDialog(QWidget* parent, const solver::Problem& problem, Language language,
                SolverJobs& jobs)
        : CountDialog(parent, problem, language, jobs, Options{}) {}
    ~CountDialog() override;

protected:
    void reject() override;

private:
    void showBusy();
    QString text(Text id) const;

    const Language language_;
    // The window's: it may go first when the window closes with the dialog open.
    QPointer<SolverJobs> jobs_;
    QLabel* counted_;
    QLabel* result_;
    QProgressBar* busy_;
    QPushButton* cancel_;
    QPushButton* ok_;
    bool counting_ = true;
};

} // namespace tesk
