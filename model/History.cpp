#include "model/History.h"

#include <tuple>
#include <utility>

namespace tesk {

namespace {

// A step holds at most one change for each word, each with its distance from the one before.
static_assert(std::tuple_size_v<PositionWords> * (4 + 11) <= 0xFFFF,
              "the longest step fits the 16 bits of its length");

// A change down by a little is a small number as well as one up by a little: 0, -1, 1, -2, ...
// become 0, 1, 2, 3, ...
std::uint32_t zigzag(std::uint32_t change) {
    return (change << 1) ^ (0u - (change >> 31));
}
std::uint32_t unzigzag(std::uint32_t n) {
    return (n >> 1) ^ (0u - (n & 1));
}

} // namespace

void History::reset(const Position& start) {
    steps_.clear();
    lengths_.clear();
    opens_.clear();
    done_ = 0;
    doneEnd_ = 0;
    words_ = wordsOf(start);
    current_ = start;
    pending_ = false;
    stepped_ = false;
    opening_ = false;
}

void History::record(const Position& now) {
    stepped_ = true;
    change(now);
}

void History::amend(const Position& now) {
    change(now);
}

void History::open(const Position& now) {
    opening_ = true;
    record(now);
}

void History::change(const Position& now) {
    current_ = now;
    if (groups_ == 0)
        settle();
    else
        pending_ = wordsOf(now) != words_;
}

void History::settle() {
    pending_ = false;
    const bool joins = !stepped_;
    bool opens = std::exchange(opening_, false);
    stepped_ = false;
    const PositionWords now = wordsOf(current_);
    if (now == words_)
        return;
    if (joins) {
        if (done_ == 0)
            return reset(current_);
        // The newest step is made again, from the position before it to now.
        const std::size_t length = lengths_[--done_];
        doneEnd_ -= length;
        walk(doneEnd_, length, false);
        opens = opens_[done_];
    }
    steps_.resize(doneEnd_);
    lengths_.resize(done_);
    opens_.resize(done_);
    opens_.push_back(opens);
    // Each changed word as how many unchanged ones come before it, then its change.
    std::size_t from = 0;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != words_[i]) {
            steps_.put(std::uint32_t(i - from));
            steps_.put(zigzag(now[i] - words_[i]));
            from = i + 1;
        }
    lengths_.push_back(std::uint16_t(steps_.size() - doneEnd_));
    doneEnd_ = steps_.size();
    ++done_;
    words_ = now;
}

void History::walk(std::size_t from, std::size_t length, bool forwards) {
    for (std::size_t at = from, word = 0; at != from + length; ++word) {
        word += steps_.next(at);
        const std::uint32_t change = unzigzag(steps_.next(at));
        words_[word] += forwards ? change : 0u - change;
    }
}

const Position& History::undo() {
    if (pending_)
        settle();
    const std::size_t length = lengths_[--done_];
    doneEnd_ -= length;
    walk(doneEnd_, length, false);
    current_ = positionOf(words_);
    return current_;
}

const Position& History::redo() {
    const std::size_t length = lengths_[done_++];
    walk(doneEnd_, length, true);
    doneEnd_ += length;
    current_ = positionOf(words_);
    return current_;
}

} // namespace tesk
