#pragma once

#include "model/Move.h"
#include "model/Position.h"
#include "solver/Solver.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace tesk {

class SolverJobs;
class TextService;

// The solver at the player's side: a hint, the same every time from the same position, and
// solving the board piece by piece, with a completion picked at random. The answers
// are worked out on worker threads; the pieces are laid through the game's own moves, so they
// sound, count and lock as the player's do.
class Assistant : public QObject {
public:
    using Pieces = std::vector<Move>;

    // What the assistant needs of the window.
    struct Host {
        std::function<const Position&()> position;
        // Lays one piece as the player would, as one step of the game's history; false when
        // the rules refuse it.
        std::function<bool(const Move& place)> lay;
        // Says what the assistant did, where the keys' moves are said.
        std::function<void(const QString&)> announce;
        // Shows the placed piece that blocks a board that cannot be completed, once known.
        std::function<void(int piece)> blocking;
    };

    Assistant(Host host, const TextService& texts, SolverJobs& jobs, QObject* parent = nullptr);

    void hint();
    void solve();
    bool solving() const { return !queue_.empty(); }
    // Any command or click ends solving where it is.
    void interrupt();

    // How long solving waits between pieces: a short visible step each, two seconds at most.
    static int stepMs(int pieces);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void step();
    void askCompletion(int slot, std::function<void(const Pieces&)> use);
    // Lays one piece with the player's moves; false when it could not be laid.
    bool lay(const Move& piece);
    // Says the board cannot be completed, then looks for the piece that blocks it.
    void noSolution(const Position& p);
    // A hint laid; `unusedTray` the palette button of the piece that waited in the tray when no
    // completion uses it, else 0.
    void sayHint(const Move& place, int unusedTray);
    // Solving has laid its last piece; `unusedTray` as for a hint.
    void saySolved(int pieces, int unusedTray);

    Host host_;
    const TextService& texts_;
    SolverJobs& jobs_;
    std::vector<Move> queue_;
    int laid_ = 0;
    int unusedTray_ = 0;
    // Solving lays a completion picked at random, another one than it laid last from the same
    // position when there is another.
    std::mt19937 random_{std::random_device{}()};
    std::optional<Position> solvedFrom_;
    Pieces solved_;
    QTimer steps_;
};

// The placed piece that keeps a position from being completed: the most recent one whose
// removal makes the board solvable again, else the most recent one; 0 with none placed or when
// cancelled.
int blockingPiece(const Position& position, const solver::Cancel* cancel = nullptr);

} // namespace tesk
