#include "solver/Count.h"

#include "solver/Processor.h"
#include "solver/Symmetries.h"

#include "model/Geometry.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

namespace tesk::solver::detail {

namespace {
// Fills with fewer free cells than this are quicker searched again than looked up.
constexpr int rememberFrom = 10;
} // namespace

namespace {
// How long a count runs on the calling thread before the others join it; a count estimated
// long is joined at once (on eight threads, 1-2 ms sooner done of 14-30).
constexpr std::chrono::microseconds aloneFor{1500};
} // namespace

int regionsFrom(int cells, int symmetries) {
    // The search above the regions is the larger the fewer symmetries cut it: on a 60-cell board
    // with at most two, counting from larger regions pays (1.2 to 1.7 times fewer instructions
    // on the lopsided boards measured); with four, as on the rectangles, it pays too (6 x 10,
    // 5 x 12 and 4 x 15 in 0.94, 0.92 and 0.85 of the time, whole processes on one thread);
    // with eight it costs (the 8 x 8 with the centre hole 1.05 times as long).
    return cells >= 55 && symmetries <= 4 ? 30 : 25;
}

void Pruning::make() {
    symmetries_ = std::make_unique<Symmetries>(p_);
    memo_ = std::make_unique<Memo>(p_.cells(), false);
    regions_ = std::make_unique<RegionTable>(p_, *symmetries_, 1, RegionTable::Use::Pruning);
    const int regionsAt = regionsFrom(p_.cells(), symmetries_->size());
    counter_ = std::make_unique<Counter>(p_, *memo_, *regions_, regionsAt, cancel_);
    // A fill a piece above the regions is counted from their tilings at once; above that, the
    // search's own dead fills are as quick.
    askFrom_ = regionsAt + 5;
}

Memo::Memo(int cells, bool large) {
    // About as many entries as a full board has partial fills worth remembering: many for a
    // walk to the end, few above the regions of a count. Above the regions 4,096 hold as many
    // as 16,384 did (64 kB, where 256 kB of fresh pages were 2 % of a process counting the
    // 6 x 10 or the 8 x 8, and on a huge page cost a long-running game 40 us a count).
    const int bits = cells >= 40 ? (large ? 17 : 12) : cells >= 25 ? (large ? 14 : 12) : 0;
    if (bits > 0) {
        slots_ = LargeArray<Slot>(std::size_t(1) << bits, LargeArray<Slot>::Start::Zeros);
        shift_ = 64 - bits;
    }
}

Memo::Slot* Memo::slot(Mask free, unsigned left, int cells) {
    if (slots_.empty() || cells < rememberFrom)
        return nullptr;
    const Mask key = (free ^ (Mask(left) << 52)) * 0x9e3779b97f4a7c15ull;
    return &slots_[std::size_t(key >> shift_)];
}

// A slot holds the fill's count and pieces in one word and that word xor its free cells in the
// other: a slot torn by two threads writing at once then simply fails to match.
bool Memo::find(Slot* s, Mask free, unsigned left, std::uint64_t& count) {
    const std::uint64_t data = s->data.load(std::memory_order_relaxed);
    if ((s->check.load(std::memory_order_relaxed) ^ data) != free || (data & 0xffff) != left)
        return false;
    count = data >> 16;
    return true;
}

void Memo::store(Slot* s, Mask free, unsigned left, std::uint64_t count) {
    if (count >> 48)
        return;
    const std::uint64_t data = count << 16 | left;
    s->data.store(data, std::memory_order_relaxed);
    s->check.store(data ^ free, std::memory_order_relaxed);
}

RegionTable::RegionTable(const Placements& p, const Symmetries& s, int threads, Use use) {
    // A symmetry that keeps every bit on its line of the fill: the regions a count ends in lie
    // beyond its frontier, and those of a mirrored frontier are the mirrors of those.
    for (int g = 1; g < s.size() && !mirrored_; ++g) {
        bool alongLines = true;
        for (Mask m = p.full(); m && alongLines; m &= m - 1) {
            const int b = std::countr_zero(m);
            alongLines = p.lineOf(std::countr_zero(s.image(Mask(1) << b, g))) == p.lineOf(b);
        }
        if (!alongLines)
            continue;
        mirrored_ = true;
        // Each byte's image from that of its bits but the lowest, and the lowest one's.
        for (std::size_t byte = 0; byte < 8; ++byte)
            for (std::size_t v = 1; v < 256; ++v)
                mirror_[byte][v] = mirror_[byte][v & (v - 1)] |
                                   s.image(Mask(v & (0 - v)) << (8 * byte) & p.full(), g);
    }
    int shape = 4;
    while (2 * (std::size_t(1) << shape) < 3 * p.size() + 2)
        ++shape;
    shapes_.assign(std::size_t(1) << shape, 0);
    shapePieces_.assign(shapes_.size(), 0);
    shapeShift_ = 64 - shape;
    for (std::uint16_t k = 0; k < p.size(); ++k) {
        std::size_t i = std::size_t((p.mask(k) * 0x9e3779b97f4a7c15ull) >> shapeShift_);
        while (shapes_[i] != 0)
            i = (i + 1) & (shapes_.size() - 1);
        shapes_[i] = p.mask(k);
        shapePieces_[i] = std::uint8_t(p.pieceOf(k));
    }
    const int cells = p.cells();
    // The words in large blocks, where a huge page saves faults, for a count on one thread and
    // a long one on many; for a short count on many, the huge pages' zeroing would cost more
    // than it saves. A long count's words on many threads, in pages of 4 kB, took 1.02-1.3
    // times as long (the lopsided boards on 2, 4, 8 and 15 threads), for 33-37 MB at most
    // where huge pages take 37-55. On many threads each takes an eighth of a block at a time:
    // with a block each, the fresh pages left unused at the end were a fifth of the words
    // (eleven blocks of 2 MB where eight held them).
    const bool large = use == Use::LongCount || (threads == 1 && use == Use::Count);
    blockWords_ = std::size_t(1) << (cells >= 50 && large ? 19 : 15);
    pieceWords_ = threads == 1 ? blockWords_ : blockWords_ / 8;
    // Room for the regions of most boards of their size, so that a region is looked for in one
    // table only. Counted from regions of 30 cells, a lopsided board makes up to about 300,000
    // of them: grown four times from the usual size, it cleared 21 MB for 260,000, where one
    // table of 8 MB holds them (hard boards 0.87-0.93 of the time, random ones 0.96). The
    // longest make 410,000, which grew it to 40 MB where 16 MB hold them (0.73-0.84 of the
    // time); fresh pages cost as much as a tenth of the search's time per megabyte. The
    // pruning of a first-found search makes a few thousand: its table of 8 MB, on a position
    // of play with 56 free cells, took a third of the answer's time.
    // On one thread, where nothing else looks while it moves, a full table moves into one
    // twice the size, and so starts small: the lopsided boards make 64,000-390,000 regions,
    // and a table of 16 MB where 4 or 12 hold them took them a fifth to a half longer when
    // the system's pages were cold (cleared by the virtual machine's host, the first count of
    // a process: 33 ms instead of 57-80 on a board of 110,000 regions, 128-155 instead of
    // 140-203 on one of 380,000); the moves cost 1-4 % when the pages are warm.
    // Boards with four symmetries make a tenth to a fifth as many: 12,000 on the 6 x 10, 68,000
    // on the circle. On one thread their table is of 1 MB, whose huge page then holds the
    // count's first words too, one huge page less to clear: the 6 x 10, 5 x 12, 4 x 15 and the
    // ellipse in 0.97, 0.89, 0.93 and 0.92 of the time (whole processes), the circle, whose
    // table moves once, in 1.03 times.
    const bool thirty = regionsFrom(cells, s.size()) == 30;
    const bool lopsided = thirty && s.size() <= 2;
    moves_ = threads == 1;
    const int bits = use == Use::Pruning                 ? (cells >= 40   ? 14
                                                            : cells >= 25 ? 13
                                                                          : 8)
                     : lopsided && moves_                ? 18
                     : lopsided && use == Use::LongCount ? 20
                     : lopsided                          ? 19
                     : thirty && moves_                  ? 16
                     : thirty                            ? 17
                     : cells >= 50                       ? 16
                     : cells >= 40                       ? 15
                     : cells >= 25                       ? 13
                                                         : 8;
    add(bits);
    if (large) {
        const LargeArray<Slot>& slots = owned_.front()->slots;
        spare_ = {static_cast<std::uint32_t*>(slots.spare()),
                  slots.spareBytes() / sizeof(std::uint32_t)};
    }
}

namespace {
constexpr int sizeShift = 48;
// A slot whose tilings are kept by the thread that worked them out, their address being too
// large to pack.
constexpr std::uint64_t unshared = 1;
// In a slot's address, which is that of a 32-bit word: its tilings are wide.
constexpr std::uint64_t wideBit = 2;
// With an address: the tilings are a leaf's children.
constexpr std::uint64_t childrenBit = 1;
} // namespace

void RegionTable::move() {
    grow_ = false;
    if (count_.load(std::memory_order_relaxed) != 1)
        return;
    const Level& old = *owned_.back();
    std::unique_ptr<Level> level = makeLevel(64 - old.shift + 1);
    std::size_t used = 0;
    for (std::size_t i = 0; i <= old.mask; ++i) {
        const Mask key = old.slots[i].key.load(std::memory_order_relaxed);
        if (key == 0)
            continue;
        std::size_t at = std::size_t((key * 0x9e3779b97f4a7c15ull) >> level->shift);
        while (level->slots[at].key.load(std::memory_order_relaxed) != 0)
            at = (at + 1) & level->mask;
        level->slots[at].key.store(key, std::memory_order_relaxed);
        level->slots[at].found.store(old.slots[i].found.load(std::memory_order_relaxed),
                                     std::memory_order_relaxed);
        ++used;
    }
    level->used.store(used, std::memory_order_relaxed);
    levels_[0].store(level.get(), std::memory_order_relaxed);
    // The first table stays where words lie after its slots. Else its pages hold the words to
    // come: on the slowest lopsided boards, 4 MB fewer fresh pages of the 28 they take.
    if (spareTaken_ && owned_.size() == 1) {
        owned_.push_back(std::move(level));
    } else {
        LargeArray<std::uint32_t> words = std::move(owned_.back()->slots).recycled<std::uint32_t>();
        owned_.back() = std::move(level);
        if (!words.empty()) {
            blocks_.push_back(std::move(words));
            used_ = 0;
        }
    }
}

std::unique_ptr<RegionTable::Level> RegionTable::makeLevel(int bits) {
    auto level = std::make_unique<Level>();
    level->slots = LargeArray<Slot>(std::size_t(1) << bits, LargeArray<Slot>::Start::Zeros);
    level->mask = (std::size_t(1) << bits) - 1;
    level->shift = 64 - bits;
    return level;
}

void RegionTable::add(int bits) {
    std::unique_ptr<Level> level = makeLevel(bits);
    levels_[std::size_t(count_.load(std::memory_order_relaxed))].store(level.get(),
                                                                       std::memory_order_relaxed);
    owned_.push_back(std::move(level));
    count_.fetch_add(1, std::memory_order_release);
}

RegionTable::Tilings RegionTable::await(const Slot& slot) {
    // Another thread is working it out: it needs smaller regions only, never this one, so it
    // finishes.
    std::uint64_t found;
    while (!(found = slot.found.load(std::memory_order_acquire)))
        std::this_thread::yield();
    if (found == unshared)
        return {};
    return {reinterpret_cast<const std::uint32_t*>(std::uintptr_t(
                found & ((std::uint64_t(1) << sizeShift) - 1) & ~(wideBit | childrenBit))),
            std::uint32_t(found >> sizeShift), (found & wideBit) != 0, (found & childrenBit) != 0};
}

RegionTable::Tilings RegionTable::look(Mask free, Slot*& claimed, std::size_t& unsaid) {
    claimed = nullptr;
    const Mask hash = free * 0x9e3779b97f4a7c15ull;
    const int n = count_.load(std::memory_order_acquire);
    Level& newest = *levels_[std::size_t(n - 1)].load(std::memory_order_relaxed);
    // In the newest table first, which holds the most; where it is not, the place to claim.
    std::size_t at = std::size_t(hash >> newest.shift);
    for (;; at = (at + 1) & newest.mask) {
        const Mask key = newest.slots[at].key.load(std::memory_order_relaxed);
        if (key == free)
            return await(newest.slots[at]);
        if (key == 0)
            break;
    }
    for (int l = n - 2; l >= 0; --l) {
        const Level& level = *levels_[std::size_t(l)].load(std::memory_order_relaxed);
        for (std::size_t i = std::size_t(hash >> level.shift);; i = (i + 1) & level.mask) {
            const Mask key = level.slots[i].key.load(std::memory_order_relaxed);
            if (key == free)
                return await(level.slots[i]);
            if (key == 0)
                break;
        }
    }
    // At most five eighths full, so that a search for a missing region ends soon; when full, a
    // table four times the size beside it, so that there are seldom more than two to look in.
    // Where the claims are told in batches, looked at only when this thread is to tell its
    // next: at every claim, reading the word that the other threads write cost 6 % of a long
    // count's time on eight threads.
    if ((newest.mask < batchedFrom || unsaid == 0) && full(newest)) {
        // On one thread, moved into a larger table at the next settle(); meanwhile this one
        // fills on, up to seven eighths.
        if (moves_ && 8 * newest.used.load(std::memory_order_relaxed) <= 7 * (newest.mask + 1)) {
            grow_ = true;
        } else {
            {
                const std::lock_guard<std::mutex> hold(lock_);
                const int now = count_.load(std::memory_order_relaxed);
                if (now == n) {
                    if (n == int(levels_.size()))
                        return {}; // no room: the caller keeps it
                    add(64 - newest.shift + 2);
                }
            }
            return look(free, claimed, unsaid);
        }
    }
    // Claimed before it is worked out, so that the other threads wait for it rather than work
    // it out again.
    for (;; at = (at + 1) & newest.mask) {
        Slot& slot = newest.slots[at];
        Mask key = 0;
        // On one thread the slot found empty above is free to take: the processor's exchange,
        // which waits for every store before it, took 1-3 % of a count.
        if (moves_ ? (slot.key.store(free, std::memory_order_relaxed), true)
                   : slot.key.compare_exchange_strong(key, free, std::memory_order_relaxed)) {
            // Told a large table in batches: one word that every thread wrote at every claim
            // was a third of a count's time on eight threads. The claims untold stay far
            // below the room left when the table counts as full, for up to 256 threads.
            if (newest.mask < batchedFrom)
                newest.used.fetch_add(1, std::memory_order_relaxed);
            else if (++unsaid == claimBatch) {
                newest.used.fetch_add(claimBatch, std::memory_order_relaxed);
                unsaid = 0;
            }
            claimed = &slot;
            return {};
        }
        if (key == free)
            return await(slot);
    }
}

bool RegionTable::fill(Slot* slot, Tilings t) {
    const auto at = std::uint64_t(reinterpret_cast<std::uintptr_t>(t.words));
    const bool fits = at >> sizeShift == 0;
    slot->found.store(fits ? at | (t.wide ? wideBit : 0) | (t.children ? childrenBit : 0) |
                                 std::uint64_t(t.size) << sizeShift
                           : unshared,
                      std::memory_order_release);
    return fits;
}

void RegionTable::release(Slot* slot) {
    slot->found.store(unshared, std::memory_order_release);
}

void RegionTable::give(Piece& piece, std::size_t size) {
    const std::lock_guard<std::mutex> hold(lock_);
    const std::size_t words = std::max(size, pieceWords_);
    if (spare_.left >= size) {
        piece = spare_;
        spare_ = {};
        spareTaken_ = true;
        return;
    }
    if (blocks_.empty() || blocks_.back().size() - used_ < words) {
        blocks_.emplace_back(std::max(words, blockWords_),
                             LargeArray<std::uint32_t>::Start::AsItComes);
        used_ = 0;
    }
    // The words already there never move.
    piece.at = blocks_.back().data() + used_;
    piece.left = words;
    used_ += words;
}

namespace {
// The sets of pieces numbered among those of as many pieces, in the order of their bits. The
// tilings of a region of d pieces' cells use sets of d pieces, of which there are at most 924:
// a region's sums by set then stay in the first cache, where by bits they spread over 32 kB.
struct PieceSets {
    std::array<std::uint16_t, 4096> rank{};
    std::array<std::uint16_t, 4096> set{}; // by size, then rank
    std::array<std::uint16_t, 14> from{};  // where the sets of each size begin in `set`
};

constexpr PieceSets numberPieceSets() {
    PieceSets p;
    std::array<std::uint16_t, 13> sized{};
    for (unsigned s = 0; s < 4096; ++s)
        ++sized[std::size_t(std::popcount(s))];
    for (std::size_t n = 0; n < 13; ++n)
        p.from[n + 1] = std::uint16_t(p.from[n] + sized[n]);
    sized.fill(0);
    for (unsigned s = 0; s < 4096; ++s) {
        const auto n = std::size_t(std::popcount(s));
        p.rank[s] = sized[n]++;
        p.set[p.from[n] + p.rank[s]] = std::uint16_t(s);
    }
    return p;
}

constexpr PieceSets pieceSets = numberPieceSets();

// A word of 64 bits in the table's words of 32, as two of them.
std::uint64_t load64(const std::uint32_t* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}
void store64(std::uint32_t* at, std::uint64_t word) {
    std::memcpy(at, &word, sizeof word);
}

// The bits set in the first `n` words of 64 bits, and in `before` those in the words before each:
// with the processor's instruction where it has one (looked for when the program runs), as the
// C library's routine, called for each word, was a thirtieth of a count.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(TESK_SOLVER_BASELINE)
__attribute__((target("popcnt"))) std::size_t
bitsInByInstruction(const std::uint64_t* words, std::size_t n, std::uint16_t* before) {
    std::size_t bits = 0;
    for (std::size_t w = 0; w < n; ++w) {
        before[w] = std::uint16_t(bits);
        bits += std::size_t(__builtin_popcountll(words[w]));
    }
    return bits;
}
const bool popcountInstruction = processor().popcount;
#endif

std::size_t bitsIn(const std::uint64_t* words, std::size_t n, std::uint16_t* before) {
#if defined(__x86_64__) && defined(__GNUC__) && !defined(TESK_SOLVER_BASELINE)
    if (popcountInstruction)
        return bitsInByInstruction(words, n, before);
#endif
    std::size_t bits = 0;
    for (std::size_t w = 0; w < n; ++w) {
        before[w] = std::uint16_t(bits);
        bits += std::size_t(std::popcount(words[w]));
    }
    return bits;
}

// A region's entries, narrow or wide.
template <bool Wide>
struct Entries {
    const std::uint32_t* words;
    std::uint64_t operator[](std::size_t i) const {
        if constexpr (Wide)
            return load64(words + 2 * i);
        else
            return words[i];
    }
};

// The largest count a narrow entry holds: with its pieces, or alone after a leaf's bits.
constexpr std::uint64_t narrowCounts = (std::uint64_t(1) << 20) - 1;
constexpr std::uint64_t narrowLeafCounts = 0xffffffff;
// Counts from which the tests have the entries wide; never, but for them.
std::atomic<std::uint64_t> wideFrom{~std::uint64_t(0)};

// A leaf's tilings kept as bits from this many sets of pieces: a few are searched as quickly in
// the line or two that they fill.
constexpr std::uint32_t leafBitsFrom = 16;

// The words of a leaf's bits, one bit for each set of `pieces` pieces.
constexpr std::size_t leafBits(std::size_t pieces) {
    return (std::size_t(pieceSets.from[pieces + 1] - pieceSets.from[pieces]) + 63) / 64;
}
// After the bits, for each of their 64-bit words the bits set in those before it, as 16-bit
// halves of the table's words: a lookup then counts the bits of one word only.
constexpr std::size_t leafRanks(std::size_t pieces) {
    return (leafBits(pieces) + 1) / 2;
}
std::uint16_t bitsBefore(const std::uint32_t* ranks, std::size_t word) {
    std::uint16_t n;
    std::memcpy(&n, reinterpret_cast<const char*>(ranks) + 2 * word, sizeof n);
    return n;
}
} // namespace

void keepWideFrom(std::uint64_t count) {
    wideFrom.store(count == 0 ? ~std::uint64_t(0) : count, std::memory_order_relaxed);
}

Regions::Regions(const Placements& p, RegionTable& table, Poll& poll, int childrenAt)
    : p_(p), table_(table), poll_(poll), exact_(std::popcount(p.pieces()) * 5 == p.cells()),
      leaf_(exact_ ? Mask(1) << (63 - std::countl_zero(~p.full())) : 0),
      childrenAt_(exact_ ? childrenAt : 0), sums_(13), touched_(13) {}

bool Regions::asBits(int cells, std::uint32_t size) const {
    return size >= leafBitsFrom || cells + 5 == childrenAt_;
}

RegionTable::Tilings Regions::keepChildren(Mask free, int cells) {
    static constexpr std::uint32_t none = 0;
    Children children;
    std::size_t n = 0;
    p_.eachOfAll<true>(free, [&](std::uint16_t, Mask rest, int piece) {
        const Mask child = table_.canonical(rest) | leaf_;
        prefetch(child);
        children[n++] = {child, unsigned(piece)};
    });
    std::array<std::uint64_t, 2 * std::tuple_size_v<Children>> kept;
    std::size_t k = 0;
    for (std::size_t c = 0; c < n; ++c) {
        const RegionTable::Tilings t = tilings(children[c].free, cells - 5);
        if (t.size == 0)
            continue;
        kept[k++] = std::uint64_t(reinterpret_cast<std::uintptr_t>(t.words));
        kept[k++] = std::uint64_t(t.size) << 8 | (t.wide ? 16 : 0) | children[c].pieces;
    }
    if (k == 0)
        return {&none, 0};
    std::uint32_t* words = table_.room(piece_, 2 * k);
    std::memcpy(words, kept.data(), 8 * k);
    return {words, std::uint32_t(k / 2), false, true};
}

namespace {
// The tilings of the set `left` in each child (a pointer and its size, whether wide and the
// piece laid) that lays a piece of it, children being leaves kept as bits. Without a branch:
// whether a child's piece is left and the set tiles it are past guessing, which took a tenth of
// a count of the 6 x 10 more.
__attribute__((always_inline)) inline std::uint64_t
sumOfChildren(const std::uint32_t* list, std::uint32_t n, unsigned left, std::size_t pieces) {
    const std::size_t bitWords = leafBits(pieces), ranks = leafRanks(pieces);
    std::uint64_t sum = 0;
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint64_t info = load64(list + 4 * i + 2);
        const auto* words =
            reinterpret_cast<const std::uint32_t*>(std::uintptr_t(load64(list + 4 * i)));
        const unsigned piece = unsigned(info & 15);
        const unsigned has = left >> piece & 1;
        // Of a child whose piece is not left, the first set's bit, which adds nothing.
        const unsigned r = pieceSets.rank[(left ^ (1u << piece)) & (0u - has)];
        const std::size_t word = r >> 6;
        const std::uint64_t bits = load64(words + 2 * word);
        const std::uint64_t hit = bits >> (r & 63) & has;
        // Where the set is not, the first count, which is there: the place after the bits
        // before it can be past the last.
        const std::size_t at =
            (bitsBefore(words + 2 * bitWords, word) +
             std::size_t(std::popcount(bits & ((std::uint64_t(1) << (r & 63)) - 1)))) &
            (0 - std::size_t(hit));
        const std::uint32_t* counts = words + 2 * bitWords + ranks;
        const std::uint64_t count = (info & 16) ? load64(counts + 2 * at) : counts[at];
        sum += count & (0 - hit);
    }
    return sum;
}
#if defined(__x86_64__) && defined(__GNUC__) && !defined(TESK_SOLVER_BASELINE)
__attribute__((target("popcnt"))) std::uint64_t
sumOfChildrenByInstruction(const std::uint32_t* list, std::uint32_t n, unsigned left,
                           std::size_t pieces) {
    return sumOfChildren(list, n, left, pieces);
}
#endif
} // namespace

std::uint64_t Regions::countChildren(const RegionTable::Tilings& s, unsigned left, int cells) {
    const auto pieces = std::size_t(cells / 5 - 1);
#if defined(__x86_64__) && defined(__GNUC__) && !defined(TESK_SOLVER_BASELINE)
    if (popcountInstruction)
        return sumOfChildrenByInstruction(s.words, s.size, left, pieces);
#endif
    return sumOfChildren(s.words, s.size, left, pieces);
}

RegionTable::Tilings Regions::tilings(Mask key, int cells) {
    static constexpr std::uint32_t none = 0;
    // Once cancelled the count is thrown away, and with it what the table holds.
    if (poll_.stop())
        return {&none, 0};
    // Once claimed, always filled.
    RegionTable::Slot* slot = nullptr;
    if (const RegionTable::Tilings known = table_.look(key, slot, unsaid_); known.words)
        return known;
    // Not claimed: the table is full, or the thread that worked it out keeps it.
    if (!slot && !overflow_.empty())
        if (const auto it = overflow_.find(key); it != overflow_.end())
            return it->second;
    tick();
    RegionTable::Tilings t;
    try {
        t = cells == childrenAt_ && (key & leaf_) ? keepChildren(key & ~leaf_, cells)
                                                  : workOut(key, cells);
    } catch (...) {
        // Those waiting for it would wait for ever.
        if (slot)
            RegionTable::release(slot);
        throw;
    }
    if (!slot || !table_.fill(slot, t))
        overflow_.emplace(key, t);
    return t;
}

RegionTable::Tilings Regions::workOut(Mask key, int cells, bool wide) {
    static constexpr std::uint32_t none = 0;
    const Mask free = key & ~leaf_;
    const auto depth = std::size_t(cells / 5);
    std::vector<std::uint64_t>& sums = sums_[depth];
    Touched& touched = touched_[depth];
    // The bits set before each word of those of the sets of pieces, for a leaf kept as bits.
    std::array<std::uint16_t, std::tuple_size_v<decltype(touched.words)>> before;
    // Room for the ranks of the sets of one piece fewer too, at which nothing is added.
    if (sums.empty())
        sums.assign(std::size_t(std::max(pieceSets.from[depth + 1] - pieceSets.from[depth],
                                         pieceSets.from[depth] - pieceSets.from[depth - 1])),
                    0);
    auto add = [&](unsigned pieces, std::uint64_t n) {
        const unsigned r = pieceSets.rank[pieces];
        if (sums[r] == 0) {
            touched.words[r >> 6] |= std::uint64_t(1) << (r & 63);
            touched.summary |= std::uint64_t(1) << (r >> 6);
            ++touched.size;
        }
        sums[r] += n;
    };
    if (cells == 5) {
        if (const int piece = table_.pieceOn(free); piece >= 0)
            add(1u << piece, 1);
    } else if (cells == 10) {
        // Two pieces: the rest is one placement or none.
        p_.eachOfAll<false>(free, [&](std::uint16_t, Mask rest, int piece) {
            const int other = table_.pieceOn(rest);
            if (other >= 0 && other != piece)
                add(1u << piece | 1u << other, 1);
        });
    } else {
        // Weighed from three pieces up: a pocket left beside the first costs the lookup of a
        // region that has no tiling (16 % fewer instructions on the 8 x 8 with the hole than
        // trying regions of 15 cells unweighed). The smaller regions are asked for all at
        // once, so that their misses of the caches overlap.
        Children children;
        std::size_t n = 0;
        p_.eachOfAll<true>(free, [&](std::uint16_t, Mask rest, int piece) {
            const Mask child = table_.canonical(rest);
            prefetch(child);
            children[n++] = {child, 1u << piece};
        });
        // Without a branch: whether a tiling of the child uses the piece laid, and whether its
        // sum was touched before, are past guessing (5-8 % of the time of the lopsided boards).
        // A tiling that uses it adds nothing, at the rank of its own pieces among the sets of
        // one piece fewer, which the sums have room for.
        auto merge = [&](auto entries, std::uint32_t size, unsigned bit) {
            for (std::uint32_t i = 0; i < size; ++i) {
                const std::uint64_t e = entries[i];
                const std::uint64_t keep = std::uint64_t((e & bit) == 0);
                const unsigned r = pieceSets.rank[unsigned(e & 0xfff) | bit];
                sums[r] += (e >> 12) & (0 - keep);
                touched.words[r >> 6] |= keep << (r & 63);
            }
        };
        for (std::size_t c = 0; c < n; ++c) {
            const RegionTable::Tilings t = tilings(children[c].free, cells - 5);
            if (t.wide)
                merge(Entries<true>{t.words}, t.size, children[c].pieces);
            else
                merge(Entries<false>{t.words}, t.size, children[c].pieces);
        }
        const std::size_t used = leafBits(depth);
        for (std::size_t w = 0; w < used; ++w)
            touched.summary |= std::uint64_t(touched.words[w] != 0) << w;
        touched.size = std::uint32_t(bitsIn(touched.words.data(), used, before.data()));
    }
    RegionTable::Tilings t{&none, touched.size};
    if (touched.size) {
        // In the order of the pieces used, read off the bits: of a leaf, the bits themselves,
        // then the counts alone. Narrow when every count fits.
        const bool bits = (key & leaf_) && asBits(cells, touched.size);
        const std::size_t bitWords = bits ? leafBits(depth) : 0;
        const std::size_t rankWords = bits ? leafRanks(depth) : 0;
        const std::size_t each = wide ? 2 : 1;
        std::uint32_t* words =
            table_.room(piece_, 2 * bitWords + rankWords + each * std::size_t(touched.size));
        t.words = words;
        t.wide = wide;
        if (bits) {
            bitsIn(touched.words.data(), bitWords, before.data());
            std::memcpy(words, touched.words.data(), 8 * bitWords);
            std::memcpy(words + 2 * bitWords, before.data(), 2 * bitWords);
        }
        words += 2 * bitWords + rankWords;
        std::uint64_t most = 0;
        const std::uint16_t* sets = pieceSets.set.data() + pieceSets.from[depth];
        for (std::uint64_t w = touched.summary; w; w &= w - 1) {
            const int at = std::countr_zero(w);
            for (std::uint64_t b = touched.words[std::size_t(at)]; b; b &= b - 1) {
                const auto r = std::size_t(at) << 6 | std::size_t(std::countr_zero(b));
                const std::uint64_t entry = bits ? sums[r] : sums[r] << 12 | sets[r];
                most |= sums[r];
                if (wide)
                    store64(words, entry);
                else
                    *words = std::uint32_t(entry);
                words += each;
                sums[r] = 0;
            }
            touched.words[std::size_t(at)] = 0;
        }
        touched.summary = 0;
        touched.size = 0;
        // The counts' bits together: above the narrow ones' exactly when one count is. Then
        // worked out again into wide words, the narrow ones left unused: no region has needed
        // it yet.
        if (!wide && (most > (bits ? narrowLeafCounts : narrowCounts) ||
                      most >= wideFrom.load(std::memory_order_relaxed)))
            return workOut(key, cells, true);
    }
    return t;
}

std::uint64_t Regions::count(Mask key, unsigned left, int cells) {
    table_.settle();
    const RegionTable::Tilings s = tilings(key, cells);
    if (s.children)
        return countChildren(s, left, cells);
    return s.wide ? countIn(Entries<true>{s.words}, s, left, cells)
                  : countIn(Entries<false>{s.words}, s, left, cells);
}

template <typename Entries>
std::uint64_t Regions::countIn(Entries e, const RegionTable::Tilings& s, unsigned left,
                               int cells) const {
    if (exact_) {
        // Every piece left is used: the bit of exactly those, and the count after as many
        // counts as there are bits before it.
        if (!asBits(cells, s.size)) {
            // Or, of a few, the one entry of exactly those, found by halves.
            std::uint32_t lo = 0, hi = s.size;
            while (lo < hi) {
                const std::uint32_t mid = (lo + hi) / 2;
                if ((e[mid] & 0xfff) < left)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            return lo < s.size && (e[lo] & 0xfff) == left ? e[lo] >> 12 : 0;
        }
        const unsigned r = pieceSets.rank[left];
        const std::size_t word = r >> 6;
        const std::uint64_t before = (std::uint64_t(1) << (r & 63)) - 1;
        const std::uint64_t bits = load64(s.words + 2 * word);
        if (!(bits >> (r & 63) & 1))
            return 0;
        const auto pieces = std::size_t(cells / 5);
        const std::uint32_t* ranks = s.words + 2 * leafBits(pieces);
        const std::size_t at = bitsBefore(ranks, word) + std::size_t(std::popcount(bits & before));
        return Entries{ranks + leafRanks(pieces)}[at];
    }
    std::uint64_t sum = 0;
    for (std::uint32_t i = 0; i < s.size; ++i)
        if ((e[i] & 0xfff & ~left) == 0)
            sum += e[i] >> 12;
    return sum;
}

std::uint64_t Counter::run(Mask free, unsigned left, int cells) {
    if (cells <= regionsFrom_)
        return cells == 0 ? 1 : regions_.count(regions_.key(free), left, cells);
    if (poll_.stop())
        return 0;
    regions_.tick();
    Memo::Slot* slot = memo_.slot(free, left, cells);
    std::uint64_t sum = 0;
    if (slot && Memo::find(slot, free, left, sum))
        return sum;
    if (cells - 5 <= regionsFrom_ && cells > 5) {
        // The children are regions to look up, each likely a miss of every cache: their slots
        // asked for all at once, the misses overlap.
        Children children;
        std::size_t n = 0;
        p_.eachFit(free, left, [&](std::uint16_t, Mask rest, int piece) {
            const Mask key = regions_.key(rest);
            regions_.prefetch(key);
            children[n++] = {key, left ^ (1u << piece)};
            return n < children.size();
        });
        for (std::size_t i = 0; i < n; ++i)
            sum += regions_.count(children[i].free, children[i].pieces, cells - 5);
    } else {
        p_.eachFit(free, left, [&](std::uint16_t, Mask rest, int piece) {
            sum += run(rest, left ^ (1u << piece), cells - 5);
            return true;
        });
    }
    if (slot && !poll_.cancelled())
        Memo::store(slot, free, left, sum);
    return sum;
}

namespace {

// Knuth's estimate of the size of a search tree: random paths from the root, each node on a path
// standing for the product of the branchings above it; the nodes above each of `stops` free
// cells, from the same paths. Seeded, so a board always gets the same.
template <std::size_t N>
std::array<double, N> treeSizes(const Placements& p, int probes, std::array<int, N> stops) {
    std::mt19937_64 rng(0x7e5c);
    std::array<double, N> total{};
    const int lowest = *std::min_element(stops.begin(), stops.end());
    // The paths share their first few nodes, whose children are found once (the weighing of a
    // lopsided board then took 0.6 of its time): a node of those, by the choices that lead to
    // it.
    constexpr int knownDepth = 3;
    struct Known {
        bool found = false;
        std::vector<Child> children;
        std::vector<std::int32_t> next; // the node each child leads to, -1 while none
    };
    std::vector<Known> known(1);
    for (int probe = 0; probe < probes; ++probe) {
        Mask free = p.full();
        unsigned left = p.pieces();
        double weight = 1;
        std::size_t at = 0;
        for (int cells = p.cells(), depth = 0; free && cells > lowest; cells -= 5, ++depth) {
            for (std::size_t i = 0; i < N; ++i)
                if (cells > stops[i])
                    total[i] += weight;
            Children children;
            std::size_t n = 0;
            const Child* from = children.data();
            if (depth < knownDepth && known[at].found) {
                from = known[at].children.data();
                n = known[at].children.size();
            } else {
                p.eachFit(free, left, [&](std::uint16_t, Mask rest, int piece) {
                    children[n++] = {rest, left ^ (1u << piece)};
                    return n < children.size();
                });
                if (depth < knownDepth) {
                    known[at].found = true;
                    known[at].children.assign(children.begin(), children.begin() + n);
                    known[at].next.assign(n, -1);
                }
            }
            if (n == 0)
                break;
            weight *= double(n);
            const std::size_t choice = std::size_t(rng() % n);
            const Child& c = from[choice];
            free = c.free;
            left = c.pieces;
            if (depth + 1 < knownDepth) {
                if (known[at].next[choice] < 0) {
                    const auto fresh = std::int32_t(known.size());
                    known.emplace_back();
                    known[at].next[choice] = fresh;
                }
                at = std::size_t(known[at].next[choice]);
            }
        }
    }
    for (double& t : total)
        t /= probes;
    return total;
}

} // namespace

WeighedOrder weighedOrderFor(const Problem& problem, int threads) {
    // The box of the cells in play, not the board around it: a small board inside a blocked
    // frame is filled as the same board alone, along the box's short side (a 15 x 4 inside a
    // 20 x 30 frame, filled along the frame's short side, took 0.92 s and 97 MB, alone nothing).
    const BoardMaps board = boardMaps(problem);
    const FillOrder shortSide{board.columns > board.rows, false, false};
    // A board that every turn and mirror of its box maps onto itself is searched alike from
    // every corner, and best along its short side.
    const int square = board.rows == board.columns ? 2 : 1;
    if (int(board.maps.size()) == 4 * square || board.freeCells < 30)
        return {shortSide};
    // Else from the corner (and on a square board, along the side) that gives the smallest
    // search by the estimate. Along the long side the fill line is longer, and the search larger,
    // for every board measured. The orders weighed are the turns of one another, so a board gets
    // the same search however it lies.
    // - On a board of 55 cells or more, the product of the estimates of the nodes above 20 and
    //   above 15 free cells, along 64 paths; where that says the count is long (from about
    //   50 ms on one thread), again along 1,024 paths in the orders within four times the
    //   best. Within eight, two climbed boards got their best order back (0.34 and 0.50 of the
    //   time), but climbs against that found a board it counted in 1.2 times the time it takes
    //   now, 3.8 times that of its best order. Along 256, the estimates of the orders were too
    //   close to tell apart: on the 13 lopsided boards of the benchmark, each timed in its eight
    //   orders, the order chosen took 1.21 times the best on average (up to 1.69), along
    //   1,024 1.08, for 3 ms more weighing. The estimate misses how much a count's regions are
    //   shared; between the two depths it weighs the search above them against their number.
    //   Against the estimate of the whole search along 64 paths: 36 lopsided 60-cell boards, timed
    //   in each of their orders, took 0.86 of the time in all, weighing included, and the slowest
    //   of them 214 ms instead of 349; random ones take as long (1.01-1.02); and a climb towards
    //   slow boards finds 235-247 ms at worst instead of 287-290.
    // - Else, of the part above the regions along the short side, where the corners differ
    //   most, or of the whole search on a square board, where the sides differ too; along 16
    //   paths, as smaller boards are counted in about what 64 paths in each order would cost
    //   (measured on the triplication boards: 40 % fewer instructions in all).
    const bool large = board.freeCells >= 55;
    std::array<double, 8> size, above15;
    size.fill(HUGE_VAL);
    above15.fill(HUGE_VAL);
    std::array<bool, 8> weigh{};
    for (std::size_t k = 0; k < 8; ++k)
        weigh[k] = square == 2 || bool(k & 1) == shortSide.byColumn;
    // Each order's placements, made once for both weighings.
    std::array<std::optional<Placements>, 8> placements;
    auto weighAll = [&](int probes) {
        std::atomic<std::size_t> next{0};
        // On more threads only where the weighing is long: starting them took longer than
        // weighing a smaller board.
        onThreads(large ? std::clamp(threads, 1, 4 * square) : 1, [&] {
            for (std::size_t k; (k = next.fetch_add(1)) < 8;) {
                if (!weigh[k])
                    continue;
                if (!placements[k])
                    placements[k].emplace(problem, FillOrder{bool(k & 1), bool(k & 2), bool(k & 4)},
                                          true);
                const Placements& p = *placements[k];
                if (large) {
                    const std::array<double, 2> s = treeSizes<2>(p, probes, {20, 15});
                    size[k] = s[0] * s[1];
                    above15[k] = s[1];
                } else {
                    size[k] = above15[k] = treeSizes<1>(
                        p, probes,
                        {square == 2 ? 0
                                     : regionsFrom(board.freeCells, int(board.maps.size()))})[0];
                }
            }
        });
        return std::size_t(std::min_element(size.begin(), size.end()) - size.begin());
    };
    std::size_t k = weighAll(large ? 64 : 16);
    constexpr double longCount = 3e11;
    // The smallest of the estimates is the likeliest to be far too small: where the second
    // smallest says long, the orders are weighed again too. A climbed board's smallest said
    // 3.0e11 where 1,024 paths said 3.6e12, and it was counted in that order in 3.4 times the
    // time of the best.
    std::array<double, 8> sorted = size;
    std::partial_sort(sorted.begin(), sorted.begin() + 2, sorted.end());
    bool isLong = large && size[k] >= longCount;
    if (large && (isLong || sorted[1] >= longCount)) {
        const double best = size[k];
        for (std::size_t o = 0; o < 8; ++o) {
            weigh[o] = size[o] <= 4 * best;
            if (!weigh[o])
                size[o] = HUGE_VAL;
        }
        k = weighAll(1024);
        isLong = isLong || size[k] >= longCount;
    }
    auto made = [&](std::size_t order) -> std::shared_ptr<const Placements> {
        if (!placements[order])
            return nullptr;
        return std::make_shared<const Placements>(std::move(*placements[order]));
    };
    // A search this small is over before the orders are weighed.
    if (above15[k] < 500)
        return {shortSide, false, made(shortSide.byColumn ? 1 : 0)};
    return {{bool(k & 1), bool(k & 2), bool(k & 4)}, isLong, made(k)};
}

std::shared_ptr<const Placements> placementsFor(const Problem& problem, const WeighedOrder& order) {
    if (order.placements && order.placements->order() == order.order)
        return order.placements;
    return std::make_shared<const Placements>(problem, order.order, true);
}

FillOrder searchOrderFor(const Problem& problem, FillOrder current) {
    // From each corner along the short side, and along both sides of a square board; by the
    // whole search along 64 paths (along 16, the slowest position of play took 5.3 ms instead
    // of 3.6).
    const BoardMaps board = boardMaps(problem);
    const bool square = board.rows == board.columns;
    FillOrder best = current;
    double least = HUGE_VAL, now = HUGE_VAL;
    for (unsigned k = 0; k < 8; ++k) {
        const FillOrder order{bool(k & 1), bool(k & 2), bool(k & 4)};
        if (!square && order.byColumn != (board.columns > board.rows) && order != current)
            continue;
        const double size = treeSizes<1>(Placements(problem, order), 64, {0})[0];
        if (order == current)
            now = size;
        if (size < least) {
            least = size;
            best = order;
        }
    }
    return now <= 2 * least ? current : best;
}

Counts countCompletions(const Problem& problem, int threads, const Cancel* cancel) {
    return countCompletions(problem, weighedOrderFor(problem, threads), threads, cancel);
}

namespace {
// The tasks in runs of neighbours in the order of the search, a run to a thread, so that each
// thread works in a part of the tree of its own, whose regions it mostly makes and reads
// itself; once its run is done, a thread takes a run nobody has, then shares the one with the
// most left. On one thread, the tasks in order.
class Runs {
public:
    static constexpr std::size_t npos = ~std::size_t(0);
    Runs(std::size_t tasks, std::size_t count) : runs_(std::max<std::size_t>(1, count)) {
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            runs_[r].next = tasks * r / runs_.size();
            runs_[r].end = tasks * (r + 1) / runs_.size();
        }
    }
    // The next task for a thread last in run `run` (npos at first), npos when none is left.
    std::size_t take(std::size_t& run) {
        for (;;) {
            if (run != npos) {
                Run& r = runs_[run];
                if (const std::size_t i = r.next.fetch_add(1); i < r.end)
                    return i;
            }
            if (const std::size_t fresh = claimed_.fetch_add(1); fresh < runs_.size()) {
                run = fresh;
                continue;
            }
            std::size_t most = 0;
            run = npos;
            for (std::size_t r = 0; r < runs_.size(); ++r) {
                const std::size_t n = runs_[r].next.load(std::memory_order_relaxed);
                if (n < runs_[r].end && runs_[r].end - n > most) {
                    most = runs_[r].end - n;
                    run = r;
                }
            }
            if (run == npos)
                return npos;
        }
    }
    bool left() const {
        for (const Run& r : runs_)
            if (r.next.load(std::memory_order_relaxed) < r.end)
                return true;
        return false;
    }

private:
    struct Run {
        alignas(64) std::atomic<std::size_t> next{0};
        std::size_t end = 0;
    };
    std::vector<Run> runs_;
    std::atomic<std::size_t> claimed_{0};
};
} // namespace

Counts countCompletions(const Problem& problem, WeighedOrder order, int threads,
                        const Cancel* cancel) {
    const std::shared_ptr<const Placements> made = placementsFor(problem, order);
    const Placements& p = *made;
    const Symmetries s(p);
    Plan pl = plan(p, s);
    threads = std::max(1, threads);
    const int regionsAt = regionsFrom(p.cells(), s.size());
    // Where four symmetries or more cut the search above the leaves, each leaf is looked up a
    // few times only (six on the 6 x 10, for 76 sets of pieces that tile it): its children
    // asked at each lookup cost less than its tilings by every set (the 6 x 10, 5 x 12 and the
    // circle in 0.91, 0.95 and 0.95 of the time, whole processes). With fewer, the lopsided
    // 60-cell boards look each leaf up ten times, and took 1.03-1.13 times as long.
    const int childrenAt = s.size() >= 4 ? regionsAt : 0;
    if (threads > 1)
        split(p, pl, std::size_t(threads) * 256);
    // Per root, the completions of its tasks and those each of its stabilizer fixes.
    std::vector<std::uint64_t> fixed(pl.stabilizers.size(), 0);
    std::uint64_t all = 0;
    std::mutex sum;
    Runs runs(pl.tasks.size(), std::size_t(threads));
    std::atomic<bool> cancelled{false};
    // A long count on many threads gives each thread a memo of its own: the fills a thread
    // meets are mostly those of its own part of the tree, and the lines of one shared memo went
    // back and forth between the threads' caches (on the lopsided boards, 0.92-0.98 of the time
    // on eight threads and 0.94-0.96 on fifteen). A short one shares the memo, which the first
    // thread has filled before the others start.
    const bool ownMemos = order.longCount && threads > 1;
    Memo shared(ownMemos ? 0 : p.cells(), false);
    RegionTable regions(p, s, threads,
                        order.longCount ? RegionTable::Use::LongCount : RegionTable::Use::Count);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point alone =
        Clock::now() + (order.longCount ? std::chrono::microseconds(0) : aloneFor);
    // Started by the calling thread once it has run alone for a while, between tasks or in the
    // middle of one: a long count's first task can take a tenth of the whole, filling the
    // tables of regions that the rest reuse.
    std::function<void()> helped;
    std::optional<Helpers> helpers;
    auto call = [&] {
        if (!helpers && runs.left())
            helpers.emplace(threads - 1, helped);
    };
    auto work = [&](bool first) {
        std::vector<std::uint64_t> mine(fixed.size(), 0);
        std::uint64_t mineAll = 0;
        std::optional<Memo> own;
        if (ownMemos)
            own.emplace(p.cells(), false);
        Counter counter(p, own ? *own : shared, regions, regionsAt, cancel, childrenAt);
        if (first && threads > 1)
            counter.every([&] {
                if (Clock::now() < alone)
                    return true;
                call();
                return false;
            });
        std::size_t run = runs.npos;
        for (std::size_t i; !cancelled && (i = runs.take(run)) != runs.npos;) {
            if (first && threads > 1 && !helpers && Clock::now() >= alone)
                call();
            const Task& t = pl.tasks[i];
            const std::uint64_t found = counter.run(t.free, t.left, t.cells);
            mineAll += found * t.weight;
            std::uint64_t& f = mine[std::size_t(t.root)];
            f += found;
            for (int g : pl.stabilizers[std::size_t(t.root)])
                f += fixedBy(p, s, g, t, cancel);
            if (counter.cancelled() || (cancel && cancel->requested()))
                cancelled = true;
        }
        const std::lock_guard<std::mutex> lock(sum);
        all += mineAll;
        for (std::size_t r = 0; r < fixed.size(); ++r)
            fixed[r] += mine[r];
    };
    helped = [&] {
        try {
            work(false);
        } catch (...) {
            // Out of memory: the others stop at their next task.
            cancelled = true;
            throw;
        }
    };
    // The calling thread alone first: most boards are counted before more threads would have
    // started, and those took longer on many threads than on one, sharing tables that one
    // thread had just begun to fill.
    try {
        work(true);
    } catch (...) {
        cancelled = true;
        helpers.reset(); // they use what this frame holds
        throw;
    }
    if (helpers)
        helpers->wait();
    if (cancelled)
        return Counts{0, 0, true};
    Counts c;
    c.all = all;
    for (std::size_t root = 0; root < fixed.size(); ++root)
        c.distinct += fixed[root] / (pl.stabilizers[root].size() + 1);
    return c;
}

} // namespace tesk::solver::detail
