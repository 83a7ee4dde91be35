#include "solver/Placements.h"

#include "solver/Processor.h"

#include "model/Pieces.h"

#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(TESK_SOLVER_BASELINE)
#include <immintrin.h>
#define TESK_WIDE_FITS 1
#endif

namespace tesk::solver::detail {

namespace {
bool wideFits() {
#ifdef TESK_WIDE_FITS
    return processor().wide;
#else
    return false;
#endif
}

#ifdef TESK_WIDE_FITS
__attribute__((target("avx512f,avx512vl,popcnt"))) std::size_t
pickEight(const Mask* masks, const std::uint32_t* pieces, std::uint32_t begin, std::uint32_t end,
          Mask taken, unsigned notLeft, std::uint32_t* fits, const Mask* halo = nullptr,
          Mask* fitMasks = nullptr, Mask* fitHalos = nullptr) {
    const __m512i t = _mm512_set1_epi64(static_cast<long long>(taken));
    const __m256i away = _mm256_set1_epi32(static_cast<int>(notLeft));
    __m256i at = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(begin)),
                                  _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    std::size_t n = 0;
    for (std::uint32_t k = begin; k < end; k += 8) {
        const auto in = static_cast<__mmask8>(end - k >= 8 ? 0xff : (1u << (end - k)) - 1);
        const __m512i m = _mm512_maskz_loadu_epi64(in, masks + k);
        const __m256i p = _mm256_maskz_loadu_epi32(in, pieces + k);
        const __mmask8 fit =
            _mm512_mask_testn_epi64_mask(in, m, t) & _mm256_mask_testn_epi32_mask(in, p, away);
        // Compressed in a register and stored whole: stored compressed, which writes only the
        // fits, a count took 1.05 times as long.
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(fits + n),
                            _mm256_maskz_compress_epi32(fit, at));
        if (halo) {
            _mm512_storeu_si512(fitMasks + n, _mm512_maskz_compress_epi64(fit, m));
            _mm512_storeu_si512(fitHalos + n, _mm512_maskz_compress_epi64(
                                                  fit, _mm512_maskz_loadu_epi64(in, halo + k)));
        }
        n += std::size_t(__builtin_popcount(fit));
        at = _mm256_add_epi32(at, _mm256_set1_epi32(8));
    }
    return n;
}

// GCC 12 takes the intrinsics' undefined pass-through values for uninitialised ones.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// With the kinds of shifts known, so that their masks stay in registers.
template <int Shifts>
__attribute__((target("avx512f,avx512vl,popcnt"))) std::uint64_t
isolatedEight(const Mask* masks, const Mask* halo, std::size_t n, Mask free, const Mask* from,
              const Mask* to, const int* by) {
    const __m512i all = _mm512_set1_epi64(static_cast<long long>(free));
    const __m512i zero = _mm512_setzero_si512();
    const __m512i one = _mm512_set1_epi64(1);
    __m512i up[Shifts], down[Shifts];
    __m128i step[Shifts];
    for (int s = 0; s < Shifts; ++s) {
        up[s] = _mm512_set1_epi64(static_cast<long long>(from[s]));
        down[s] = _mm512_set1_epi64(static_cast<long long>(to[s]));
        step[s] = _mm_cvtsi32_si128(by[s]);
    }
    std::uint64_t cut = 0;
    for (std::size_t i = 0; i < n; i += 8) {
        const auto in = static_cast<__mmask8>(n - i >= 8 ? 0xff : (1u << (n - i)) - 1);
        const __m512i rest = _mm512_andnot_si512(_mm512_maskz_loadu_epi64(in, masks + i), all);
        __m512i seeds = _mm512_and_si512(_mm512_maskz_loadu_epi64(in, halo + i), rest);
        __mmask8 small = 0;
        for (__mmask8 open = _mm512_test_epi64_mask(seeds, seeds); open;
             open = _mm512_test_epi64_mask(seeds, seeds)) {
            // Four steps from the four lowest seeds at once (their floods overlap in time): a
            // region of five cells or more then holds five. From the two lowest, the 6 x 10 took
            // 1.02 times as long, the 8 x 8 as long.
            constexpr int S = 4;
            __m512i a[S];
            __mmask8 has[S];
            __m512i others = seeds;
            for (int j = 0; j < S; ++j) {
                a[j] = _mm512_and_si512(others, _mm512_sub_epi64(zero, others));
                others = _mm512_xor_si512(others, a[j]);
                has[j] = _mm512_test_epi64_mask(a[j], a[j]);
            }
            for (int k = 0; k < 4; ++k) {
                for (int j = 0; j < S; ++j) {
                    __m512i g = a[j];
                    for (int s = 0; s < Shifts; ++s)
                        g = _mm512_or_si512(
                            g, _mm512_or_si512(
                                   _mm512_sll_epi64(_mm512_and_si512(a[j], up[s]), step[s]),
                                   _mm512_srl_epi64(_mm512_and_si512(a[j], down[s]), step[s])));
                    a[j] = _mm512_and_si512(g, rest);
                }
            }
            __m512i covered = zero;
            for (int j = 0; j < S; ++j) {
                __m512i f = a[j];
                for (int k = 0; k < 4; ++k)
                    f = _mm512_and_si512(f, _mm512_sub_epi64(f, one));
                small |= has[j] & static_cast<__mmask8>(~_mm512_test_epi64_mask(f, f));
                covered = _mm512_or_si512(covered, a[j]);
            }
            seeds = _mm512_andnot_si512(covered, seeds);
        }
        cut |= std::uint64_t(small) << i;
    }
    return cut;
}
#pragma GCC diagnostic pop
#endif
} // namespace

std::size_t Placements::pickWide(Range r, Mask free, unsigned left, Fits& fits,
                                 std::uint64_t* cut) const {
#ifdef TESK_WIDE_FITS
    if (!cut || !wideHalo_)
        return pickEight(masks_.data(), pieceBit_.data(), r.begin, r.end, ~free, ~left,
                         fits.data());
    // The fits' masks and halos side by side, for the floods to read eight at a time.
    std::array<Mask, 64 + 8> masks, halos;
    const std::size_t n = pickEight(masks_.data(), pieceBit_.data(), r.begin, r.end, ~free, ~left,
                                    fits.data(), halo_.data(), masks.data(), halos.data());
    const Mask *from = shiftFrom_.data(), *to = shiftTo_.data();
    const int* by = shiftBy_.data();
    switch (shifts_) {
    case 1:
        *cut = isolatedEight<1>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    case 2:
        *cut = isolatedEight<2>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    case 3:
        *cut = isolatedEight<3>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    case 4:
        *cut = isolatedEight<4>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    case 5:
        *cut = isolatedEight<5>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    case 6:
        *cut = isolatedEight<6>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    case 7:
        *cut = isolatedEight<7>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    default:
        *cut = isolatedEight<8>(masks.data(), halos.data(), n, free, from, to, by);
        break;
    }
    return n;
#else
    (void)r, (void)free, (void)left, (void)fits, (void)cut;
    return 0;
#endif
}

FillOrder Placements::shortSide(const Problem& p) {
    return {p.columns() > p.rows(), false, false};
}

Placements::Placements(const Problem& p, FillOrder order, bool canonical)
    : problem_(p), order_(order), bitAt_(std::size_t(p.rows() * p.columns()), -1),
      wide_(wideFits()) {
    pieces_ = p.available();
    auto slot = [&](Cell c) { return std::size_t((c.row - 1) * p.columns() + c.column - 1); };
    const int outer = order.byColumn ? p.columns() : p.rows();
    const int inner = order.byColumn ? p.rows() : p.columns();
    auto cellAt = [&](int i, int j) {
        Cell c = order.byColumn ? Cell{j, i} : Cell{i, j};
        if (order.fromBottom)
            c.row = p.rows() + 1 - c.row;
        if (order.fromRight)
            c.column = p.columns() + 1 - c.column;
        return c;
    };
    // Where the box of the free cells has at most 64 squares, each square of it has a bit, the
    // blocked ones never free: the neighbours are then two shifts of the bits, along the lines
    // and across them, where numbering the free cells alone makes a kind of shift for each gap's
    // length (up to five on the lopsided 8 x 8 boards: they counted in 0.91-0.98 of the time,
    // the 8 x 8 with the centre hole in 0.96). Else the free cells alone, in the order of the
    // fill.
    int first = outer + 1, last = 0, low = inner + 1, high = 0;
    for (int i = 1; i <= outer; ++i)
        for (int j = 1; j <= inner; ++j)
            if (p.isFree(cellAt(i, j))) {
                first = std::min(first, i);
                last = std::max(last, i);
                low = std::min(low, j);
                high = std::max(high, j);
            }
    const int span = high - low + 1;
    const bool boxed = last >= first && (last - first + 1) * span <= 64;
    for (int i = 1; i <= outer; ++i)
        for (int j = 1; j <= inner; ++j) {
            const Cell c = cellAt(i, j);
            if (p.isFree(c)) {
                const int b = boxed ? (i - first) * span + (j - low) : cells_;
                bitAt_[slot(c)] = b;
                cellOf_[std::size_t(b)] = c;
                full_ |= Mask(1) << b;
                ++cells_;
            }
        }

    for (Mask m = full_; m; m &= m - 1) {
        const auto b = std::size_t(std::countr_zero(m));
        const Cell c = cellOf_[b];
        for (Cell d : {Cell{-1, 0}, Cell{1, 0}, Cell{0, -1}, Cell{0, 1}})
            if (const int n = bitOf(c + d); n >= 0)
                neighbours_[b] |= Mask(1) << n;
    }
    // Most boards' neighbours are a few shifts of the bits: a rectangle's two, its lines' and
    // its cells' along them.
    std::array<Mask, 64> by{};
    for (Mask m = full_; m; m &= m - 1) {
        const int b = std::countr_zero(m);
        for (Mask n = neighbours_[std::size_t(b)] & ~((Mask(2) << b) - 1); n; n &= n - 1)
            by[std::size_t(std::countr_zero(n) - b)] |= Mask(1) << b;
    }
    bool fewShifts = true;
    for (std::size_t d = 1; d < by.size() && fewShifts; ++d)
        if (by[d]) {
            fewShifts = std::size_t(shifts_) < maxShifts;
            if (fewShifts) {
                shiftFrom_[std::size_t(shifts_)] = by[d];
                shiftTo_[std::size_t(shifts_)] = by[d] << d;
                shiftBy_[std::size_t(shifts_++)] = int(d);
            }
        }
    wideHalo_ = wide_ && fewShifts;

    // Every placement of every available piece, sorted by lowest bit then piece.
    struct Item {
        Mask mask;
        Cell anchor;
        std::uint8_t low;
        std::uint8_t piece;
        std::uint8_t orientation;
    };
    // Room for all at once: grown as they came, the copies' fresh pages were a fiftieth of the
    // 8 x 8's count.
    std::vector<Item> items;
    std::size_t most = 0;
    for (int button = 1; button <= PieceCount; ++button)
        if (pieces_ & (1u << (button - 1)))
            most += std::size_t(orientationsOf(button).distinct * p.rows() * p.columns());
    items.reserve(most);
    for (int button = 1; button <= PieceCount; ++button) {
        if (!(pieces_ & (1u << (button - 1))))
            continue;
        const Orientations& o = orientationsOf(button);
        for (int i = 0; i < o.distinct; ++i) {
            const Shape& shape = o.all[std::size_t(i)];
            const int orientation = orientationIndex(button, shape);
            for (int r = 1; r <= p.rows(); ++r)
                for (int c = 1; c <= p.columns(); ++c) {
                    Mask m = 0;
                    bool fits = true;
                    for (const Cell& s : shape) {
                        const int b = bitOf(Cell{r, c} + s);
                        if (b < 0) {
                            fits = false;
                            break;
                        }
                        m |= Mask(1) << b;
                    }
                    if (fits)
                        items.push_back({m, Cell{r, c} + shape[0],
                                         std::uint8_t(std::countr_zero(m)),
                                         std::uint8_t(button - 1), std::uint8_t(orientation)});
                }
        }
    }
    // Made piece by piece: counted out by lowest bit, they stay in the order of the pieces
    // within each; the canonical order then sorts each piece's few by mask. A count weighs
    // eight orders of a board before it starts, each with placements of its own.
    std::array<std::size_t, 65> next{};
    for (const Item& it : items)
        ++next[std::size_t(it.low) + 1];
    for (std::size_t b = 1; b < next.size(); ++b)
        next[b] += next[b - 1];
    std::vector<std::uint32_t> sorted(items.size());
    for (std::uint32_t i = 0; i < items.size(); ++i)
        sorted[next[std::size_t(items[i].low)]++] = i;
    if (canonical)
        for (auto run = sorted.begin(); run != sorted.end();) {
            const Item& first = items[*run];
            const auto end = std::find_if(run, sorted.end(), [&](std::uint32_t i) {
                return items[i].low != first.low || items[i].piece != first.piece;
            });
            std::sort(run, end, [&](std::uint32_t a, std::uint32_t b) {
                return items[a].mask < items[b].mask;
            });
            run = end;
        }
    masks_.reserve(items.size());
    pieceOf_.reserve(items.size());
    pieceBit_.reserve(items.size());
    anchors_.reserve(items.size());
    halo_.reserve(items.size());
    for (const std::uint32_t i : sorted) {
        const Item& it = items[i];
        Range& r = ranges_[std::size_t(it.low)][std::size_t(it.piece)];
        if (r.begin == r.end)
            r.begin = r.end = std::uint16_t(masks_.size());
        ++r.end;
        Range& all = lowest_[std::size_t(it.low)];
        if (all.begin == all.end)
            all.begin = all.end = std::uint16_t(masks_.size());
        ++all.end;
        masks_.push_back(it.mask);
        pieceOf_.push_back(std::uint8_t(it.piece));
        pieceBit_.push_back(1u << it.piece);
        anchors_.push_back(
            {std::uint8_t(it.anchor.row), std::uint8_t(it.anchor.column), it.orientation});
        Mask around = 0;
        for (Mask m = it.mask; m; m &= m - 1)
            around |= neighbours_[std::size_t(std::countr_zero(m))];
        halo_.push_back(around & ~it.mask);
    }
}

int Placements::bitOf(Cell c) const {
    const Problem& p = problem_;
    if (c.row < 1 || c.column < 1 || c.row > p.rows() || c.column > p.columns())
        return -1;
    return bitAt_[std::size_t((c.row - 1) * p.columns() + c.column - 1)];
}

Move Placements::placement(Mask mask, int piece) const {
    PieceCells cells{};
    int i = 0;
    for (Mask m = mask; m; m &= m - 1)
        cells[std::size_t(i++)] = cellOf_[std::size_t(std::countr_zero(m))];
    return Move::place(piece + 1, cells);
}

Solution Placements::solution(const Stack& stack) const {
    Solution s;
    solution(stack, s);
    return s;
}

void Placements::solution(const Stack& stack, Solution& into) const {
    into.clear();
    for (int i = 0; i < stack.depth; ++i)
        into.push_back(placement(stack.at[std::size_t(i)]));
}

} // namespace tesk::solver::detail
