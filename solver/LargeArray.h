#pragma once

// Arrays for the solver's large tables, on huge pages where the system has them: a table of
// megabytes then costs the process a page fault or two instead of hundreds, which on a count of
// a few milliseconds is a tenth of its time. Cleared (value-initialised), or, for words that are
// always written before they are read, left as they come.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace tesk::solver::detail {

template <typename T>
class LargeArray {
public:
    LargeArray() = default;
    enum class Start { Cleared, AsItComes };
    explicit LargeArray(std::size_t size, Start start = Start::Cleared) : size_(size) {
        const std::size_t bytes = size * sizeof(T);
        if (bytes >= hugeFrom) {
            const std::size_t rounded = (bytes + huge - 1) / huge * huge;
            data_ = static_cast<T*>(std::aligned_alloc(huge, rounded));
#ifdef MADV_HUGEPAGE
            if (data_)
                madvise(data_, rounded, MADV_HUGEPAGE);
#endif
        } else {
            data_ = static_cast<T*>(
                std::aligned_alloc(alignof(T) < 64 ? 64 : alignof(T), (bytes + 63) / 64 * 64));
        }
        if (!data_)
            throw std::bad_alloc();
        if (start == Start::Cleared)
            std::uninitialized_value_construct_n(data_, size);
        else
            std::uninitialized_default_construct_n(data_, size);
    }
    LargeArray(LargeArray&& other) noexcept : data_(other.data_), size_(other.size_) {
        other.data_ = nullptr;
        other.size_ = 0;
    }
    LargeArray& operator=(LargeArray&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    LargeArray(const LargeArray&) = delete;
    LargeArray& operator=(const LargeArray&) = delete;
    ~LargeArray() {
        if (data_) {
            std::destroy_n(data_, size_);
            std::free(data_);
        }
    }

    T* data() const {
        return data_;
    }
    std::size_t size() const {
        return size_;
    }
    bool empty() const {
        return size_ == 0;
    }
    T& operator[](std::size_t i) const {
        return data_[i];
    }

private:
    static constexpr std::size_t huge = std::size_t(2) << 20;
    // Below this a huge page would be mostly zeroed for nothing.
    static constexpr std::size_t hugeFrom = std::size_t(1) << 20;
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace tesk::solver::detail
