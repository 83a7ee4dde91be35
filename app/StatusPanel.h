#pragma once

#include "app/SolvabilityMark.h"
#include "model/Position.h"

#include <QString>
#include <functional>

namespace tesk {

class StatusBar;
enum class Text;

// What the status bar says: the progress in its first two panels, and in the last the live mark
// when it is shown, then the last words said about a move.
class StatusPanel {
public:
    // `inLanguage` gives a text of the window in its language.
    StatusPanel(StatusBar& bar, std::function<QString(Text)> inLanguage);

    // The texts the window starts with, before any move.
    void showStartProgress();
    // The progress texts, placed and remaining of the pieces the board needs.
    void AfficheProgression(int placed, int remaining, int total);
    // The progress of the position, after every change of the game.
    void follow(const Position& position);
    // Empty to say nothing.
    void announce(const QString& text);
    // The last words said, as announced.
    const QString& announced() const { return announced_; }
    void showMark(SolvabilityMark::State mark);
    // Which challenge is played, and how it ended; empty for none. It leads the last panel.
    void showChallenge(const QString& text);

private:
    void showLastPanel();

    StatusBar& bar_;
    std::function<QString(Text)> inLanguage_;
    QString announced_;
    QString challenge_;
    bool progressWritten_ = false;
    SolvabilityMark::State mark_ = SolvabilityMark::State::None;
};

} // namespace tesk
