#pragma once

#include "model/Position.h"
#include "solver/Challenge.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace tesk {

class SolverJobs;
class TextService;

// The choice of a challenge: the board (any of the thirty, or the own board in play), the level
// (only those the board allows) and the number (typed, drawn, or today's). It opens on the board
// in play, the easiest level and today's number, so that Return starts at once. The challenge is
// made on a worker; Cancel stops it, and a level without a challenge of one finish says so.
class ChallengeDialog : public QDialog {
public:
    struct Made {
        Position start;
        std::uint32_t number = 0;
    };
    ChallengeDialog(QWidget* parent, const Position& inPlay, const TextService& texts,
                    SolverJobs& jobs, std::function<void(const Made&)> started);
    ~ChallengeDialog() override;

    // The number of a new day, and the draws of Random, from here (tests set them).
    static std::uint32_t today();

protected:
    void reject() override;

private:
    void fillLevels();
    void start();
    void retext();
    int boardIndex() const;

    const TextService& texts_;
    QPointer<SolverJobs> jobs_;
    std::function<void(const Made&)> started_;
    int ownBoard_ = -1;
    QComboBox* board_;
    QComboBox* level_;
    QSpinBox* number_;
    QPushButton* random_;
    QPushButton* today_;
    QPushButton* start_;
    QPushButton* cancel_;
    QLabel* message_;
    QLabel* boardLabel_;
    QLabel* levelLabel_;
    QLabel* numberLabel_;
    bool making_ = false;
    // What the message says: nothing, making, none at this level, no level.
    enum class Says { Nothing, Making, None, NoLevel } says_ = Says::Nothing;
    std::uint32_t noneNumber_ = 0;
};

} // namespace tesk
