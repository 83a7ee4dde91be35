/*
 * Keeps the one challenge in play, from the dialog that makes it to the status text that reports
 * it. The dialog hands a finished start to begin, which records the number and plays it as a new
 * game; after that the hints, steps and changes reported here feed the counts and the clock.
 * number_ is 0 while no challenge runs and solvedInMs_ is negative until it is solved, and these
 * two decide what is counted and which text retext shows.
 */
#include "app/ChallengeCommands.h"

#include "app/ChallengeDialog.h"
#include "app/TextService.h"
#include "texts/Texts.h"

namespace tesk {

ChallengeCommands::ChallengeCommands(QWidget& window, const TextService& texts, SolverJobs& jobs,
                                     Host host)
    : window_(window), texts_(texts), jobs_(jobs), host_(std::move(host)) {
    texts_.follow(&window_, [this] { retext(); });
}

// The dialog is a child of the window, not of this object, and its callbacks hold this, so it must
// not live longer. If it is already gone the QPointer is null and the delete does nothing.
ChallengeCommands::~ChallengeCommands() {
    delete dialog_.data();
}

ChallengeDialog* ChallengeCommands::dialog() const {
    return dialog_;
}

void ChallengeCommands::ask() {
    if (!dialog_) {
        dialog_ = new ChallengeDialog(
            &window_, host_.position(), texts_, jobs_,
            [this](const ChallengeDialog::Made& made) { begin(made.start, made.number); });
        // Closed, it goes later: the next ask makes a new one, on the board then in play.
        QObject::connect(dialog_, &QDialog::finished, dialog_, [this] { dialog_ = nullptr; });
        dialog_->open();
    }
    dialog_->raise();
    dialog_->activateWindow();
}

void ChallengeCommands::begin(const Position& start, std::uint32_t number) {
    // Set first: the game's report of the new start finds the challenge under way.
    number_ = number;
    restart();
    host_.play(FreshStart{start});
    retext();
}

void ChallengeCommands::restart() {
    hints_ = 0;
    undos_ = 0;
    solvedInMs_ = -1;
    clock_.start();
}

void ChallengeCommands::hintAsked() {
    if (number_ != 0 && solvedInMs_ < 0)
        ++hints_;
}

void ChallengeCommands::stepped(const GameStep& step) {
    if (number_ != 0 && solvedInMs_ < 0 && std::holds_alternative<UndoStep>(step))
        ++undos_;
}

void ChallengeCommands::follow(const Change& change) {
    if (number_ == 0)
        return;
    const Position& p = host_.position();
    // Tested before the kind of change, so that a new game without given pieces ends the challenge
    // rather than restarting its clock.
    if (p.given == 0) {
        // A new game at its start, another puzzle or a file: the challenge is over.
        number_ = 0;
        retext();
        return;
    }
    if (change.kind == Change::Kind::NewGame) {
        // Begun again: a new clock.
        restart();
        retext();
    } else if (solvedInMs_ < 0 && p.placed() == p.NbPiecesTotal) {
        // Only the first solution is timed: once solvedInMs_ is set, undoing and finishing again
        // changes neither the time nor the counts.
        solvedInMs_ = clock_.elapsed();
        retext();
    }
}

// Fractions of a second are dropped: 125900 ms is 125 s, given as 2 and 5, while 59999 ms still
// takes the seconds text with 59.
QString ChallengeCommands::elapsed() const {
    const qint64 s = solvedInMs_ / 1000;
    return s >= 60 ? texts_.text(Text::ChallengeMinutes).arg(s / 60).arg(s % 60)
                   : texts_.text(Text::ChallengeSeconds).arg(s);
}

void ChallengeCommands::retext() {
    if (number_ == 0) {
        host_.show({});
        return;
    }
    if (solvedInMs_ < 0) {
        host_.show(texts_.text(Text::ChallengePlaying).arg(number_));
        return;
    }
    QString text = texts_.text(Text::ChallengeSolved).arg(number_).arg(elapsed());
    if (hints_ > 0)
        text += ", " + (hints_ == 1 ? texts_.text(Text::ChallengeOneHint)
                                    : texts_.text(Text::ChallengeHints).arg(hints_));
    if (undos_ > 0)
        text += ", " + (undos_ == 1 ? texts_.text(Text::ChallengeOneUndo)
                                    : texts_.text(Text::ChallengeUndos).arg(undos_));
    host_.show(text);
}

} // namespace tesk
