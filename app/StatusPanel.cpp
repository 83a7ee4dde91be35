#include "app/StatusPanel.h"

#include "platform/StatusBar.h"
#include "texts/Texts.h"

namespace tesk {

StatusPanel::StatusPanel(StatusBar& bar, std::function<QString(Text)> inLanguage)
    : bar_(bar), inLanguage_(std::move(inLanguage)) {}

void StatusPanel::showStartProgress() {
    bar_.setPanelText(0, inLanguage_(Text::PlacedAtStart));
    bar_.setPanelText(1, inLanguage_(Text::RemainingAtStart));
}

void StatusPanel::AfficheProgression(int placed, int remaining, int total) {
    const QString of = QString::number(total);
    bar_.setPanelText(0, inLanguage_(Text::Placed).arg(QString::number(placed), of));
    bar_.setPanelText(1, inLanguage_(Text::Remaining).arg(QString::number(remaining), of));
    progressWritten_ = true;
}

void StatusPanel::follow(const Position& p) {
    // The start texts stand only until the first progress text: an undo back to the start
    // shows the progress.
    if (p.progressShown || progressWritten_)
        AfficheProgression(p.placed(), p.NbPiecesTotal - p.placed(), p.NbPiecesTotal);
    else
        showStartProgress();
}

void StatusPanel::announce(const QString& text) {
    announced_ = text;
    showLastPanel();
}

void StatusPanel::showMark(SolvabilityMark::State mark) {
    mark_ = mark;
    showLastPanel();
}

void StatusPanel::showChallenge(const QString& text) {
    challenge_ = text;
    showLastPanel();
}

void StatusPanel::showLastPanel() {
    QString text = challenge_.isEmpty() || announced_.isEmpty()
                       ? challenge_ + announced_
                       : challenge_ + QStringLiteral("  ") + announced_,
            words;
    Text what = Text::Working, mark = Text::WorkingMark;
    switch (mark_) {
    case SolvabilityMark::State::None:
    case SolvabilityMark::State::Working:
        break;
    case SolvabilityMark::State::Solvable:
        what = Text::Solvable;
        mark = Text::SolvableMark;
        break;
    case SolvabilityMark::State::Unsolvable:
        what = Text::NoSolution;
        mark = Text::NoSolutionMark;
        break;
    }
    if (mark_ != SolvabilityMark::State::None) {
        words = inLanguage_(what);
        text = inLanguage_(mark) + (text.isEmpty() ? QString() : "  " + text);
    }
    bar_.setPanelText(2, text);
    // The mark is a sign: its tooltip and what a screen reader reads say it in words.
    bar_.setPanelDescription(2, words,
                             words.isEmpty() || announced_.isEmpty()
                                 ? words
                                 : words + QStringLiteral(". ") + announced_);
}

} // namespace tesk
