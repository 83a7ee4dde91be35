// A count and a listing under the limits a shell sets (tests/solver/limits.sh): prints
// "<all> <distinct>" and "<listed> <their classes' sizes>", or "out of memory" with status 3.
// Usage: solver_limits THREADS GRID, the rows of the grid separated by '/'.

#include "solver/Solver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

using namespace tesk::solver;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: solver_limits THREADS GRID\n", stderr);
        return 2;
    }
    const int threads = std::atoi(argv[1]);
    std::string grid = argv[2];
    std::replace(grid.begin(), grid.end(), '/', '\n');
    try {
        const Problem problem = Problem::fromGrid(grid + '\n');
        const Counts c = count(problem, threads);
        std::printf("%llu %llu\n", static_cast<unsigned long long>(c.all),
                    static_cast<unsigned long long>(c.distinct));
        std::uint64_t listed = 0, sizes = 0;
        enumerate(
            problem,
            [&](const Solution&, std::uint64_t size) {
                ++listed;
                sizes += size;
                return true;
            },
            threads, nullptr, Which::Distinct);
        std::printf("%llu %llu\n", static_cast<unsigned long long>(listed),
                    static_cast<unsigned long long>(sizes));
    } catch (const std::bad_alloc&) {
        std::puts("out of memory");
        return 3;
    }
    return 0;
}
