// Looking for boards that the count finds slow: 8 x 8 boards less four cells and 7 x 9 boards
// less three, climbed towards the slowest by moving one blocked cell at a time; each board
// timed on one thread (the thread's own clock, so a busy machine matters less).
//   build/bench/tesk_hard_boards climb [SECONDS] [SEED]   the slowest boards found, as grids
//   build/bench/tesk_hard_boards orders FILE              a board in its eight orientations and,
//                                                         per orientation, every fill order
//   build/bench/tesk_hard_boards sample [N] [SEED]        N random boards of each family: the
//                                                         median, the 90th percentile, the worst

#include "solver/Count.h"
#include "solver/Solver.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace tesk;

namespace {

using Grid = std::vector<std::string>;

double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

std::string text(const Grid& g) {
    std::string out;
    for (const std::string& row : g)
        out += row + "\n";
    return out;
}

// The count on one thread in ms (best of `runs`), with the order chosen as the game does or given.
double timeCount(const Grid& g, int runs = 1, int order = -1, std::uint64_t* all = nullptr) {
    const solver::Problem p = solver::Problem::fromGrid(text(g));
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const double start = threadMs();
        const solver::Counts c =
            order < 0 ? solver::count(p, 1)
                      : solver::detail::countCompletions(
                            p, {{bool(order & 1), bool(order & 2), bool(order & 4)}}, 1, nullptr);
        best = std::min(best, threadMs() - start);
        if (all)
            *all = c.all;
    }
    return best;
}

Grid turned(const Grid& g, int map) {
    // map bit 0: mirror left to right; bit 1: upside down; bit 2: transpose first.
    Grid t = g;
    if (map & 4) {
        t.assign(g[0].size(), std::string(g.size(), '.'));
        for (std::size_t r = 0; r < g.size(); ++r)
            for (std::size_t c = 0; c < g[0].size(); ++c)
                t[c][r] = g[r][c];
    }
    if (map & 1)
        for (std::string& row : t)
            std::reverse(row.begin(), row.end());
    if (map & 2)
        std::reverse(t.begin(), t.end());
    return t;
}

struct Family {
    int rows, columns, blocked;
};
constexpr Family families[] = {{8, 8, 4}, {7, 9, 3}};

Grid randomBoard(std::mt19937& rng, const Family& f) {
    Grid g(std::size_t(f.rows), std::string(std::size_t(f.columns), '.'));
    for (int placed = 0; placed < f.blocked;) {
        const int r = int(rng() % unsigned(f.rows)), c = int(rng() % unsigned(f.columns));
        if (g[std::size_t(r)][std::size_t(c)] == '.') {
            g[std::size_t(r)][std::size_t(c)] = '#';
            ++placed;
        }
    }
    return g;
}

// One blocked cell moved to a free cell nearby or anywhere.
Grid neighbour(std::mt19937& rng, Grid g) {
    std::vector<std::pair<int, int>> blocked;
    for (int r = 0; r < int(g.size()); ++r)
        for (int c = 0; c < int(g[0].size()); ++c)
            if (g[std::size_t(r)][std::size_t(c)] == '#')
                blocked.emplace_back(r, c);
    const auto [r, c] = blocked[rng() % blocked.size()];
    for (;;) {
        int nr, nc;
        if (rng() % 2) {
            nr = r + int(rng() % 3) - 1;
            nc = c + int(rng() % 3) - 1;
        } else {
            nr = int(rng() % g.size());
            nc = int(rng() % g[0].size());
        }
        if (nr < 0 || nc < 0 || nr >= int(g.size()) || nc >= int(g[0].size()) ||
            g[std::size_t(nr)][std::size_t(nc)] != '.')
            continue;
        g[std::size_t(r)][std::size_t(c)] = '.';
        g[std::size_t(nr)][std::size_t(nc)] = '#';
        return g;
    }
}

int climb(double seconds, unsigned seed) {
    std::mt19937 rng(seed);
    struct Found {
        Grid grid;
        double ms;
    };
    std::vector<Found> worst;
    const double end = threadMs() + seconds * 1e3;
    for (int round = 0; threadMs() < end; ++round) {
        const Family& f = families[round % 2];
        Grid g = randomBoard(rng, f);
        double ms = timeCount(g);
        // Climb while moves keep making it slower; give up after a few that do not.
        for (int misses = 0; misses < 12 && threadMs() < end;) {
            const Grid next = neighbour(rng, g);
            const double t = timeCount(next);
            if (t > ms) {
                g = next;
                ms = t;
                misses = 0;
            } else {
                ++misses;
            }
        }
        ms = timeCount(g, 3);
        worst.push_back({g, ms});
        std::sort(worst.begin(), worst.end(),
                  [](const Found& a, const Found& b) { return a.ms > b.ms; });
        worst.resize(std::min<std::size_t>(worst.size(), 6));
        std::fprintf(stderr, "climb %d: %.1f ms (worst so far %.1f ms)\n", round, ms,
                     worst.front().ms);
    }
    for (const Found& w : worst)
        std::printf("%.1f ms\n%s\n", w.ms, text(w.grid).c_str());
    return 0;
}

int orders(const char* file) {
    std::ifstream in(file);
    Grid g;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            g.push_back(line);
    double lo = 1e300, hi = 0;
    for (int map = 0; map < 8; ++map) {
        const Grid t = turned(g, map);
        std::uint64_t all = 0;
        const double chosen = timeCount(t, 3, -1, &all);
        lo = std::min(lo, chosen);
        hi = std::max(hi, chosen);
        std::printf("orientation %d: %8.1f ms (%llu tilings); each order:", map, chosen,
                    (unsigned long long)all);
        for (int order = 0; order < 8; ++order)
            std::printf(" %.1f", timeCount(t, 1, order));
        std::printf("\n");
    }
    std::printf("slowest orientation / fastest: %.2f\n", hi / lo);
    return 0;
}

int sample(int n, unsigned seed) {
    std::mt19937 rng(seed);
    for (const Family& f : families) {
        std::vector<double> ms;
        Grid worst;
        for (int i = 0; i < n; ++i) {
            const Grid g = randomBoard(rng, f);
            ms.push_back(timeCount(g));
            if (ms.back() >= *std::max_element(ms.begin(), ms.end()))
                worst = g;
        }
        std::sort(ms.begin(), ms.end());
        std::printf("%d x %d less %d: median %.1f ms, 90th %.1f ms, worst %.1f ms\n%s\n", f.rows,
                    f.columns, f.blocked, ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back(),
                    text(worst).c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "climb")
        return climb(argc > 2 ? std::atof(argv[2]) : 60,
                     argc > 3 ? unsigned(std::atoi(argv[3])) : 1);
    if (mode == "orders" && argc > 2)
        return orders(argv[2]);
    if (mode == "sample")
        return sample(argc > 2 ? std::atoi(argv[2]) : 50,
                      argc > 3 ? unsigned(std::atoi(argv[3])) : 1);
    std::fprintf(stderr, "usage: %s climb [SECONDS] [SEED] | orders FILE | sample [N] [SEED]\n",
                 argv[0]);
    return 2;
}
