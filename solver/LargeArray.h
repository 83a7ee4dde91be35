#pragma once

// Arrays for the solver's large tables, on huge pages where the system has them: a table of
// megabytes then costs the process a page fault or two instead of hundreds, which on a count of
// a few milliseconds is a tenth of its time. Cleared (value-initialised), or, for words that are
// always written before they are read, left as they come. A large table is mapped on its own and
// given back to the system when it goes: from the C library's heap it would stay with the memory
// arena of the thread that freed it, and a game that counts on several threads would keep one
// table for each.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace tesk::solver::detail {

template <typename T>
class LargeArray {
public:
    LargeArray() = default;
    // Zeros: cleared, for a type whose cleared value is all zero bytes though it is not
    // trivial (atomic words): fresh pages then need no writing either, which for the largest
    // table of regions was most of a long count's first task on many threads.
    enum class Start { Cleared, Zeros, AsItComes };
    explicit LargeArray(std::size_t size, Start start = Start::Cleared) : size_(size) {
        const std::size_t bytes = size * sizeof(T);
        if (bytes >= hugeFrom) {
            mapped_ = (bytes + huge - 1) / huge * huge;
            data_ = static_cast<T*>(map(mapped_));
            // Fresh pages read as zeros: a cleared table of plain values needs no writing.
            if (data_ &&
                (start == Start::Zeros || (start == Start::Cleared && std::is_trivial_v<T>)))
                return;
        } else {
            data_ = static_cast<T*>(
                std::aligned_alloc(alignof(T) < 64 ? 64 : alignof(T), (bytes + 63) / 64 * 64));
        }
        if (!data_)
            throw std::bad_alloc();
        if (start == Start::Zeros)
            std::memset(static_cast<void*>(data_), 0, bytes);
        else if (start == Start::Cleared)
            std::uninitialized_value_construct_n(data_, size);
        else
            std::uninitialized_default_construct_n(data_, size);
    }
    LargeArray(LargeArray&& other) noexcept
        : data_(other.data_), size_(other.size_), mapped_(other.mapped_) {
        other.data_ = nullptr;
        other.size_ = 0;
        other.mapped_ = 0;
    }
    LargeArray& operator=(LargeArray&& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(mapped_, other.mapped_);
        return *this;
    }
    LargeArray(const LargeArray&) = delete;
    LargeArray& operator=(const LargeArray&) = delete;
    ~LargeArray() {
        if (!data_)
            return;
        std::destroy_n(data_, size_);
        if (mapped_)
            unmap(data_, mapped_);
        else
            std::free(data_);
    }

    // The pages of a large table, already faulted in, as a table of another type whose
    // elements are written before they are read (as it comes); none for one from the heap,
    // which stays as it is.
    template <typename U>
    LargeArray<U> recycled() && {
        static_assert(std::is_trivially_destructible_v<T> && std::is_trivial_v<U>);
        LargeArray<U> out;
        if (!mapped_ || mapped_ % sizeof(U) != 0)
            return out;
        out.data_ = reinterpret_cast<U*>(static_cast<void*>(data_));
        out.size_ = mapped_ / sizeof(U);
        out.mapped_ = mapped_;
        std::uninitialized_default_construct_n(out.data_, out.size_);
        data_ = nullptr;
        size_ = 0;
        mapped_ = 0;
        return out;
    }

    T* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) const { return data_[i]; }
    // The bytes mapped after the last element, which a huge page holds anyway: for other
    // words that live as long as the array.
    void* spare() const { return reinterpret_cast<char*>(data_ + size_); }
    std::size_t spareBytes() const { return mapped_ ? mapped_ - size_ * sizeof(T) : 0; }

private:
    template <typename>
    friend class LargeArray;
    static constexpr std::size_t huge = std::size_t(2) << 20;
    // Below this a huge page would be mostly zeroed for nothing.
    static constexpr std::size_t hugeFrom = std::size_t(1) << 20;
    // `bytes`, a whole number of huge pages, on a boundary of one; null when refused.
    static void* map(std::size_t bytes) {
#if __has_include(<sys/mman.h>)
        // Mapped with a huge page to spare, then cut to the boundary.
        void* start =
            mmap(nullptr, bytes + huge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start == MAP_FAILED)
            return nullptr;
        const auto at = reinterpret_cast<std::uintptr_t>(start);
        const std::uintptr_t aligned = (at + huge - 1) / huge * huge;
        if (aligned > at)
            munmap(start, aligned - at);
        if (const std::size_t tail = huge - (aligned - at); tail > 0)
            munmap(reinterpret_cast<void*>(aligned + bytes), tail);
        void* data = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
        madvise(data, bytes, MADV_HUGEPAGE);
#endif
        return data;
#else
        return std::aligned_alloc(huge, bytes);
#endif
    }
    static void unmap(void* data, std::size_t bytes) {
#if __has_include(<sys/mman.h>)
        munmap(data, bytes);
#else
        (void)bytes;
        std::free(data);
#endif
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    // The bytes mapped for a large table; 0 for one from the heap.
    std::size_t mapped_ = 0;
};

} // namespace tesk::solver::detail
