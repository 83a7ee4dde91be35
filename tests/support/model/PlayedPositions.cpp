#include "support/model/PlayedPositions.h"

#include "model/Game.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tesk::test {

namespace {

int pick(std::mt19937& rng, int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// Takes a random usable piece and turns it a random number of times; false when none is usable.
bool takeAny(Game& game, std::mt19937& rng) {
    std::vector<int> usable;
    for (int button = 1; button <= 12; ++button)
        if (game.rules().canTake(button))
            usable.push_back(button);
    if (usable.empty())
        return false;
    game.play(Move::take(usable[std::size_t(pick(rng, int(usable.size())))]));
    for (int turns = pick(rng, 8); turns > 0; --turns)
        game.play(Move::turn(Transform(pick(rng, 4))));
    return true;
}

} // namespace

Position playedPosition(std::mt19937& rng, int puzzle, int pieces) {
    Game game;
    game.play(Move::select(puzzle));
    for (int tries = 0; game.position().placed() < pieces && tries < 40; ++tries) {
        if (!takeAny(game, rng))
            break;
        const Position& p = game.position();
        const int square = squareOf(p.NbPieces, 1);
        std::vector<Cell> targets;
        for (int r = 1; r <= p.Lignes(); ++r)
            for (int c = 1; c <= p.Colonnes(); ++c)
                if (game.rules().fits(square, {r, c}))
                    targets.push_back({r, c});
        if (!targets.empty())
            game.play(
                game.rules().dropOf(square, targets[std::size_t(pick(rng, int(targets.size())))]));
    }
    if (game.position().trayPiece() == 0 && pick(rng, 2) == 0)
        takeAny(game, rng);
    return game.position();
}

std::uint32_t testSeed() {
    const char* given = std::getenv("TESK_SEED");
    const std::uint32_t seed =
        given ? std::uint32_t(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::printf("seed %u (TESK_SEED=%u replays this run)\n", seed, seed);
    return seed;
}

} // namespace tesk::test
