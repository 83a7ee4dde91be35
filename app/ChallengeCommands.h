#pragma once

#include "app/GameStep.h"
#include "model/Position.h"
#include "model/Rules.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace tesk {

class ChallengeDialog;
class SolverJobs;
class TextService;

// Challenges in the game: Tools > Challenge… asks for one, its start enters the game as a new
// game from a whole position, and while it is played the status bar says which it is and, once
// it is solved, how long it took and the hints and undos it needed.
class ChallengeCommands {
public:
    struct Host {
        std::function<const Position&()> position;
        std::function<bool(const GameStep&)> play;
        // The status bar's challenge text; empty to show none.
        std::function<void(const QString&)> show;
    };
    ChallengeCommands(QWidget& window, const TextService& texts, SolverJobs& jobs, Host host);
    ~ChallengeCommands();

    // Opens the dialog on the board in play, or brings it to the front.
    void ask();
    // Told of each hint asked and of each step the game took.
    void hintAsked();
    void stepped(const GameStep& step);
    // After every change of the game that ends a step.
    void follow(const Change& change);
    // The dialog, while it is open.
    ChallengeDialog* dialog() const;

private:
    void begin(const Position& start, std::uint32_t number);
    // The clock and the counts from nought.
    void restart();
    void retext();
    QString elapsed() const;

    QWidget& window_;
    const TextService& texts_;
    SolverJobs& jobs_;
    Host host_;
    QPointer<ChallengeDialog> dialog_;
    // The challenge under way: its number (0 for none), its clock, what it took.
    std::uint32_t number_ = 0;
    QElapsedTimer clock_;
    qint64 solvedInMs_ = -1;
    int hints_ = 0;
    int undos_ = 0;
};

} // namespace tesk
