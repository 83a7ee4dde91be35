#pragma once

// Counting completions: the memo of partial fills (shared by the threads of a short count, one
// for each thread of a long one), the counter that reads and fills it, and the count of a whole
// problem on many threads.

#include "solver/LargeArray.h"
#include "solver/Placements.h"
#include "solver/Solver.h"
#include "solver/Symmetries.h"
#include "solver/Workers.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace tesk::solver::detail {

// A node's child: its free cells and the pieces left (or the piece laid). Left as it comes until
// set: zeroing a node's room for its children was a twentieth of a count.
struct Child {
    Mask free;
    unsigned pieces;
};
using Children = std::array<Child, 12 * 8>;

// The completions counted from partial fills: many orders of laying the same pieces reach the
// same free cells with the same pieces left. Lossy: a newer fill takes the slot of an older one.
class Memo {
public:
    // Large for the fills of a walk down to its last pieces, else for those of a count above
    // its regions.
    Memo(int cells, bool large);

    struct Slot {
        std::atomic<std::uint64_t> check{0};
        std::atomic<std::uint64_t> data{0};
    };
    // None for fills too small to be worth remembering.
    Slot* slot(Mask free, unsigned left, int cells);
    static bool find(Slot* slot, Mask free, unsigned left, std::uint64_t& count);
    static void store(Slot* slot, Mask free, unsigned left, std::uint64_t count);

private:
    LargeArray<Slot> slots_;
    int shift_ = 64;
};

// The tilings of the small regions a count ends in, by any of the pieces: for each region, the
// sets of pieces that tile it with how many ways each, as words of count << 12 | pieces used. A
// count reaches the same region with many different pieces left, and most regions have no
// tiling at all whatever the pieces. Shared by the threads of one count: a region is written
// once, by whichever thread is first, and never changed; the words stay until the count ends.
// The words have 32 bits, which hold the counts of every region met so far; a region with a
// count too large for them keeps all of its own in words of 64 bits (wide).
class RegionTable {
public:
    // What the table is for, and so how many regions it is likely to hold: the pruning of a
    // first-found search, a count, a count estimated long.
    enum class Use { Pruning, Count, LongCount };
    RegionTable(const Placements& placements, const Symmetries& symmetries, int threads,
                Use use = Use::Count);

    // The region that stands for `free` and its mirror image along the lines of the fill, when
    // the board has that symmetry: the same pieces tile both in as many ways, and a search that
    // reaches one reaches the other.
    Mask canonical(Mask free) const {
        if (!mirrored_)
            return free;
        Mask image = 0;
        for (std::size_t byte = 0; byte < 8; ++byte)
            image |= mirror_[byte][(free >> (8 * byte)) & 0xff];
        return std::min(free, image);
    }

    // The piece (button - 1) whose placement covers exactly `mask`, -1 for none.
    int pieceOn(Mask mask) const {
        for (std::size_t i = std::size_t((mask * 0x9e3779b97f4a7c15ull) >> shapeShift_);;
             i = (i + 1) & (shapes_.size() - 1)) {
            const Mask s = shapes_[i];
            if (s == mask || s == 0)
                return s ? int(shapePieces_[i]) : -1;
        }
    }

    struct Tilings {
        const std::uint32_t* words = nullptr; // none while unknown
        std::uint32_t size = 0;
        bool wide = false; // each word of 64 bits, as two of these, the low one first
        // A leaf's children instead: for each, the address of its tilings and then its size,
        // whether wide and the piece laid, as two words of 64 bits.
        bool children = false;
    };
    struct Slot;
    // A region's tilings (when another thread is working them out, once it has); else none,
    // with the slot this thread is to fill them in, which is none when the tables are too full
    // to take the region.
    // `unsaid`: the calling thread's claims not yet counted in the table's fill.
    Tilings look(Mask free, Slot*& claimed, std::size_t& unsaid);
    void prefetch(Mask free) const {
        const Level& newest =
            *levels_[std::size_t(count_.load(std::memory_order_relaxed) - 1)].load(
                std::memory_order_relaxed);
        __builtin_prefetch(
            &newest.slots[std::size_t((free * 0x9e3779b97f4a7c15ull) >> newest.shift)]);
    }
    // On one thread, where a full table is moved into one twice the size: between two lookups
    // of the regions a count ends in, when no region is being worked out.
    void settle() {
        if (grow_)
            move();
    }
    static constexpr std::size_t claimBatch = 16;
    static constexpr std::size_t batchedFrom = (std::size_t(1) << 15) - 1;
    // False when the tilings' address does not fit a slot: the slot then says so, and each
    // thread that meets the region works it out and keeps it for itself.
    bool fill(Slot* slot, Tilings tilings);
    // A claim given up, its region unknown: those waiting for it work it out themselves.
    static void release(Slot* slot);

    // Room for `size` words that stays put until the table goes; for one thread, which keeps
    // what is left of the piece it was last given in `piece`.
    struct Piece {
        std::uint32_t* at = nullptr;
        std::size_t left = 0;
    };
    std::uint32_t* room(Piece& piece, std::size_t size) {
        if (piece.left < size)
            give(piece, size);
        std::uint32_t* at = piece.at;
        piece.at += size;
        piece.left -= size;
        return at;
    }

    // Two words, four to a cache line: the region, and where its tilings are with how many
    // (the address in the low 48 bits, the number above, and whether they are wide as bit 1 of
    // the address, which is always clear), 0 while they are worked out.
    struct Slot {
        std::atomic<Mask> key{0};
        std::atomic<std::uint64_t> found{0};
    };

private:
    // Tables of slots, each four times the one before, added as they fill; never moved until
    // the count ends.
    struct Level {
        LargeArray<Slot> slots;
        std::size_t mask = 0;
        int shift = 64;
        // On a line of its own: every claim writes it, every look reads the fields above.
        alignas(64) std::atomic<std::size_t> used{0};
    };
    static std::unique_ptr<Level> makeLevel(int bits);
    void add(int bits); // under lock_ once the threads run
    void move();
    static Tilings await(const Slot& slot);
    // At most five eighths full, or three quarters for the table of one thread, which moves
    // into a larger one instead of adding one beside it.
    bool full(const Level& level) const {
        return 8 * level.used.load(std::memory_order_relaxed) > (moves_ ? 6 : 5) * (level.mask + 1);
    }
    // Whether the table grows by moving (on one thread), and is to at the next settle().
    bool moves_ = false;
    bool grow_ = false;
    std::array<std::atomic<Level*>, 10> levels_{};
    std::atomic<int> count_{0};
    std::vector<std::unique_ptr<Level>> owned_;
    // Every placement's mask by hash, open addressed, and its piece: at most two thirds full.
    // Kept as pairs of mask and piece in a table half full, their fresh pages were a fiftieth of
    // a count of the 6 x 10.
    std::vector<Mask> shapes_;
    std::vector<std::uint8_t> shapePieces_;
    // Whether the board has the mirror canonical() uses, and its image of each byte of a mask,
    // by byte.
    bool mirrored_ = false;
    std::array<std::array<Mask, 256>, 8> mirror_{};
    int shapeShift_ = 64;
    std::mutex lock_;
    // The words, in blocks given to the threads in pieces, each piece to one thread.
    void give(Piece& piece, std::size_t size);
    std::vector<LargeArray<std::uint32_t>> blocks_;
    std::size_t used_ = 0; // of the newest block
    // The first words, in the huge page of the first table of slots where they leave room
    // (half of it for a count of a 60-cell board on one thread, which then mostly needs no
    // other block: one huge page less to clear, the 8 x 8 in 0.97 of the time).
    Piece spare_;
    bool spareTaken_ = false;
    std::size_t blockWords_ = 0, pieceWords_ = 0;
};

// One thread's view of the table: it works out the regions it meets that nobody has yet.
class Regions {
public:
    Regions(const Placements& placements, RegionTable& table, Poll& poll, int childrenAt = 0);
    // The region a count's leaf at `free` looks up: the table's key for it. When every piece
    // left is used, a leaf's region is kept as a set of bits, one for each set of pieces that
    // tiles it, and then the counts: most leaves (nineteen in twenty on the hard boards) find
    // their pieces tile nothing, which one word of the bits says.
    Mask key(Mask free) const { return table_.canonical(free) | leaf_; }
    // Asks the memory for the region's place in the table ahead of its lookup.
    void prefetch(Mask key) const { table_.prefetch(key); }
    // The tilings of the region `key` (`cells` free cells) that use pieces of `left` only.
    std::uint64_t count(Mask key, unsigned left, int cells);
    // Called every so many nodes of the search and regions worked out, until it returns false:
    // the first thread of a count starts the others from there, in the middle of a task that
    // runs long (the first of a long count can take a fifth of it, filling tables of regions).
    void every(std::function<bool()> tick) { tick_ = std::move(tick); }
    void tick() {
        if (tick_ && (++ticks_ & 0x3ff) == 0 && !tick_())
            tick_ = nullptr;
    }

private:
    // Those of the region `key` by all the pieces: of a leaf, the bits and the counts.
    RegionTable::Tilings tilings(Mask key, int cells);
    // The same worked out from those of the smaller regions, in narrow words unless a count
    // needs wide ones (or `wide`).
    RegionTable::Tilings workOut(Mask key, int cells, bool wide = false);
    // Whether a leaf of `cells` cells with `size` sets of pieces that tile it keeps them as
    // bits: those of many, and the children of leaves that keep their children, which are
    // looked up without a branch.
    bool asBits(int cells, std::uint32_t size) const;
    // A leaf's children, whose tilings are leaves' too, for countChildren().
    RegionTable::Tilings keepChildren(Mask free, int cells);
    std::uint64_t countChildren(const RegionTable::Tilings& tilings, unsigned left, int cells);
    // count() from the region's entries, narrow or wide.
    template <typename Entries>
    std::uint64_t countIn(Entries entries, const RegionTable::Tilings& tilings, unsigned left,
                          int cells) const;
    const Placements& p_;
    RegionTable& table_;
    Poll& poll_;
    // Whether every piece left is used by every completion.
    bool exact_;
    // Then the board has at most 60 free cells, so some bit is never a free cell: the highest
    // such marks the key of a leaf. Else none.
    Mask leaf_;
    // The size of the leaves that keep their children (0 for none).
    int childrenAt_;
    RegionTable::Piece piece_;
    std::size_t unsaid_ = 0;
    // Regions the table had no room for, kept by this thread alone.
    std::unordered_map<Mask, RegionTable::Tilings> overflow_;
    // Per depth, the sums of a region being worked out, by the pieces used (their number among
    // the sets of as many pieces), and which are set.
    std::vector<std::vector<std::uint64_t>> sums_;
    struct Touched {
        std::array<std::uint64_t, 15> words{}; // a bit per set of pieces
        std::uint64_t summary = 0;             // a bit per word that has any
        std::uint32_t size = 0;
    };
    std::vector<Touched> touched_;
    std::function<bool()> tick_;
    std::uint32_t ticks_ = 0;
};

class Counter {
public:
    // Fills of at most `regionsFrom` free cells are counted from the tilings of their region;
    // with `childrenAt`, the leaves of that many cells keep their children (Regions).
    Counter(const Placements& placements, Memo& memo, RegionTable& regions, int regionsFrom,
            const Cancel* cancel, int childrenAt = 0)
        : p_(placements), memo_(memo), poll_(cancel),
          regions_(placements, regions, poll_, childrenAt), regionsFrom_(regionsFrom) {}
    // The completions of a fill with `cells` free cells left; 0 once cancelled.
    std::uint64_t run(Mask free, unsigned left, int cells);
    bool cancelled() const { return poll_.cancelled(); }
    void every(std::function<bool()> tick) { regions_.every(std::move(tick)); }

private:
    const Placements& p_;
    Memo& memo_;
    Poll poll_;
    Regions regions_;
    int regionsFrom_;
};

// For tests: the count from which a region keeps its tilings in wide words, which are otherwise
// only for counts that 32 bits do not hold (none has yet). For every count from then on; 0
// restores that.
void keepWideFrom(std::uint64_t count);

// Where a count of a board of `cells` free cells with `symmetries` (the identity among them)
// hands its fills over to the regions.
int regionsFrom(int cells, int symmetries);

// The count's own pruning for the first-found search, which on a board with no completion walks
// every dead fill: whether a fill has any completion, from the tilings of its regions. Made only
// once a search has run long enough to pay for the tables.
class Pruning {
public:
    Pruning(const Placements& placements, const Cancel* cancel) : p_(placements), cancel_(cancel) {}
    // Whether a fill surely has no completion (false when not asked or cancelled).
    bool dead(Mask free, unsigned left) {
        if (!counter_ && ++nodes_ < madeAfter)
            return false;
        const int cells = std::popcount(free);
        if (!counter_)
            make();
        return cells <= askFrom_ && counter_->run(free, left, cells) == 0 && !counter_->cancelled();
    }

private:
    // Nodes of the search: about what the tables cost to make, now that they start as fresh
    // zero pages. After 1 << 16, the positions of play that have no completion took up to 8 ms
    // to say so, where the count rules them out in 2-6.
    static constexpr std::uint32_t madeAfter = 1u << 13;
    void make();

    const Placements& p_;
    const Cancel* cancel_;
    std::uint32_t nodes_ = 0;
    std::unique_ptr<Symmetries> symmetries_;
    std::unique_ptr<Memo> memo_;
    std::unique_ptr<RegionTable> regions_;
    std::unique_ptr<Counter> counter_;
    int askFrom_ = 0;
};

// The order the counts and enumerations fill a problem in, weighed on up to `threads` threads,
// and whether the search in that order is estimated long.
struct WeighedOrder {
    FillOrder order;
    bool longCount = false;
    // The placements in that order (canonical) where the weighing made them: made again, they
    // were a tenth of the count of a pentomino enlarged three times.
    std::shared_ptr<const Placements> placements = nullptr;
};
WeighedOrder weighedOrderFor(const Problem& problem, int threads = 1);
// The canonical placements of `problem` in `order`: the weighing's, else made.
std::shared_ptr<const Placements> placementsFor(const Problem& problem, const WeighedOrder& order);
// The order for a first-found search that runs long in `current`: the one whose whole search
// is estimated smallest, unless that of `current` is within twice of it.
FillOrder searchOrderFor(const Problem& problem, FillOrder current);

Counts countCompletions(const Problem& problem, int threads, const Cancel* cancel);
// The same in a given order.
Counts countCompletions(const Problem& problem, WeighedOrder order, int threads,
                        const Cancel* cancel);

} // namespace tesk::solver::detail
