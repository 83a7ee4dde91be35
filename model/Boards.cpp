/*
 * Gives every board, catalogue puzzle or own board, one index, and finds the entry behind an index
 * again. boardIndex() searches the catalogue, then the own boards, and under the lock adds a board
 * that neither holds while there is room; boardEntry() goes back from index to entry without
 * locking. The two meet in the count, which is raised only once a new entry is complete.
 */
#include "model/Boards.h"

#include "model/Position.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace tesk {

namespace {

// An own board and the storage its entry points into.
struct OwnBoard {
    PuzzleEntry entry{};
    std::vector<Cell> blocked;
    std::vector<int> disabled;
    std::uint16_t pieces = 0;
};

// Kept in chunks that never move, so that any thread reads an entry without a lock (the
// solver's threads read positions too); only adding one takes the lock.
constexpr int ChunkSize = 64;
struct Registry {
    std::array<std::atomic<OwnBoard*>, MaxOwnBoards / ChunkSize> chunks{};
    std::atomic<int> count{0};
    std::mutex adding;
    std::vector<std::unique_ptr<OwnBoard[]>> owned;
};

Registry& registry() {
    static Registry r;
    return r;
}

// `own` counts from 0 and must be below the count: 130 is slot 2 of chunk 2.
OwnBoard& ownAt(int own) {
    OwnBoard* chunk =
        registry().chunks[std::size_t(own / ChunkSize)].load(std::memory_order_acquire);
    return chunk[own % ChunkSize];
}

// The cells a puzzle blocks, in reading order.
std::vector<Cell> blockedCells(const PuzzleEntry& puzzle) {
    std::vector<Cell> cells;
    forEachBlockedCell(puzzle, [&](Cell c) { cells.push_back(c); });
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

} // namespace

int boardCount() {
    return CataloguedPuzzles + registry().count.load(std::memory_order_acquire);
}

const PuzzleEntry& boardEntry(int index) {
    if (index < CataloguedPuzzles)
        return puzzleCatalogue[std::size_t(index)];
    return ownAt(index - CataloguedPuzzles).entry;
}

// Button k clears bit k - 1: with only button 3 held back, 0x0fff becomes 0x0ffb. Other setups
// keep all twelve bits, whatever their disabled list holds.
std::uint16_t piecesInPlay(const PuzzleEntry& board) {
    std::uint16_t pieces = 0x0fff;
    if (board.setup == Setup::Buttons || board.setup == Setup::Own)
        for (int button : board.disabled)
            pieces &= std::uint16_t(~(1u << (button - 1)));
    return pieces;
}

int boardIndex(int rows, int columns, const std::vector<Cell>& blocked, std::uint16_t pieces) {
    // Sorted and without repeats, as blockedCells() gives them, so neither the order nor a
    // repeated cell makes a known board look new.
    std::vector<Cell> cells = blocked;
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    pieces &= 0x0fff;
    for (int i = 0; i < CataloguedPuzzles; ++i) {
        const PuzzleEntry& p = puzzleCatalogue[std::size_t(i)];
        if (p.Lignes == rows && p.Colonnes == columns && piecesInPlay(p) == pieces &&
            blockedCells(p) == cells)
            return i;
    }
    Registry& r = registry();
    std::lock_guard lock(r.adding);
    // The count changes only under this lock, so a relaxed load is enough here.
    const int count = r.count.load(std::memory_order_relaxed);
    for (int own = 0; own < count; ++own) {
        const OwnBoard& b = ownAt(own);
        if (b.entry.Lignes == rows && b.entry.Colonnes == columns && b.pieces == pieces &&
            b.blocked == cells)
            return CataloguedPuzzles + own;
    }
    if (count == MaxOwnBoards)
        return -1;
    // Slots fill in order, so a multiple of 64 means that the next chunk does not exist yet.
    if (count % ChunkSize == 0) {
        r.owned.push_back(std::make_unique<OwnBoard[]>(ChunkSize));
        r.chunks[std::size_t(count / ChunkSize)].store(r.owned.back().get(),
                                                       std::memory_order_release);
    }
    OwnBoard& b = ownAt(count);
    b.blocked = std::move(cells);
    b.pieces = pieces;
    for (int k = 1; k <= 12; ++k)
        if (!(pieces & (1u << (k - 1))))
            b.disabled.push_back(k);
    // The entry refers to the vectors of its own slot, so both are filled first and must stay
    // unchanged afterwards. A 6 x 10 board with nothing blocked gets 60 / 5 = 12 pieces.
    b.entry = {
        "",         rows,      columns,          (rows * columns - int(b.blocked.size())) / 5,
        Setup::Own, b.blocked, detail::noBlocks, detail::noHoles,
        b.disabled};
    // Stored last: a thread that loads this count with acquire also sees the finished entry.
    r.count.store(count + 1, std::memory_order_release);
    return CataloguedPuzzles + count;
}

} // namespace tesk
