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

    // Every placement of every available piece, by lowest bit, then piece, then orientation
    // (or, for the canonical order, mask): made in that order, each orientation put with its
    // first cell in the order of the fill on each bit. Made in any order and then sorted,
    // their room's fresh pages and the sort were a twentieth of a count of the 8 x 8.
    struct Kind {
        const Shape* shape;
        std::uint8_t piece, orientation;
        Cell first; // the cell of the shape first in the order of the fill
        // In a box: each cell's bit above the first's, and how far the cells reach from the
        // first across the lines (at most `down`) and along them (from `left` to `right`).
        std::array<int, 5> above;
        int down, left, right;
    };
    std::array<Kind, 64> kinds;
    std::size_t kindCount = 0;
    // Where a cell comes in the order of the fill, along the lines and across them.
    auto place = [&](Cell c) {
        const int row = order.fromBottom ? -c.row : c.row;
        const int column = order.fromRight ? -c.column : c.column;
        return order.byColumn ? std::pair{column, row} : std::pair{row, column};
    };
    for (int button = 1; button <= PieceCount; ++button) {
        if (!(pieces_ & (1u << (button - 1))))
            continue;
        const Orientations& o = orientationsOf(button);
        for (int i = 0; i < o.distinct; ++i) {
            const Shape& shape = o.all[std::size_t(i)];
            Cell first = shape[0];
            for (const Cell& c : shape)
                if (place(c) < place(first))
                    first = c;
            Kind kind{&shape,
                      std::uint8_t(button - 1),
                      std::uint8_t(orientationIndex(button, shape)),
                      first,
                      {},
                      0,
                      0,
                      0};
            for (std::size_t c = 0; c < shape.size(); ++c) {
                const int down = place(shape[c]).first - place(first).first;
                const int along = place(shape[c]).second - place(first).second;
                kind.above[c] = down * span + along;
                kind.down = std::max(kind.down, down);
                kind.left = std::min(kind.left, along);
                kind.right = std::max(kind.right, along);
            }
            kinds[kindCount++] = kind;
        }
    }
    std::size_t most = 0;
    for (Mask m = full_; m; m &= m - 1)
        most += kindCount;
    masks_.reserve(most);
    pieceOf_.reserve(most);
    pieceBit_.reserve(most);
    anchors_.reserve(most);
    halo_.reserve(most);
    for (Mask m = full_; m; m &= m - 1) {
        const auto bit = std::size_t(std::countr_zero(m));
        const Cell at = cellOf_[bit];
        for (std::size_t k = 0; k < kindCount;) {
            // One piece's orientations that fit with their first cell here.
            const std::uint8_t piece = kinds[k].piece;
            const auto begin = std::uint16_t(masks_.size());
            for (; k < kindCount && kinds[k].piece == piece; ++k) {
                const Kind& kind = kinds[k];
                const Cell origin{at.row - kind.first.row, at.column - kind.first.column};
                Mask mask = 0;
                if (boxed) {
                    // The bits of the box: in it, and free. A fifth of the time of asking
                    // for each cell's bit.
                    const int line = int(bit) / span, along = int(bit) % span;
                    if (line + kind.down > last - first || along + kind.left < 0 ||
                        along + kind.right >= span)
                        continue;
                    for (const int above : kind.above)
                        mask |= Mask(1) << (int(bit) + above);
                    if (mask & ~full_)
                        continue;
                } else {
                    bool fits = true;
                    for (const Cell& c : *kind.shape) {
                        const int b = bitOf(origin + c);
                        if (b < 0) {
                            fits = false;
                            break;
                        }
                        mask |= Mask(1) << b;
                    }
                    if (!fits)
                        continue;
                }
                const Cell anchor = origin + (*kind.shape)[0];
                masks_.push_back(mask);
                anchors_.push_back(
                    {std::uint8_t(anchor.row), std::uint8_t(anchor.column), kind.orientation});
            }
            const auto end = std::uint16_t(masks_.size());
            if (begin == end)
                continue;
            if (canonical)
                for (std::uint16_t a = std::uint16_t(begin + 1); a < end; ++a)
                    for (std::uint16_t b = a; b > begin && masks_[b] < masks_[b - 1u]; --b) {
                        std::swap(masks_[b], masks_[b - 1u]);
                        std::swap(anchors_[b], anchors_[b - 1u]);
                    }
            ranges_[bit][piece] = {begin, end};
            if (lowest_[bit].begin == lowest_[bit].end)
                lowest_[bit].begin = begin;
            lowest_[bit].end = end;
            for (std::uint16_t n = begin; n < end; ++n) {
                pieceOf_.push_back(piece);
                pieceBit_.push_back(1u << piece);
                Mask around = 0;
                for (Mask c = masks_[n]; c; c &= c - 1)
                    around |= neighbours_[std::size_t(std::countr_zero(c))];
                halo_.push_back(around & ~masks_[n]);
            }
        }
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
