/*
 * Owns an uninitialised heap block through a unique_ptr whose deleter calls free, and tracks a
 * used size and a capacity beside it. Allocate uses aligned huge-page memory for blocks of 2 MiB
 * or more and malloc for smaller ones. Reserve and append grow by allocating a new block and
 * copying the used bytes into it, so a failed allocation leaves the old block as it was. A copy
 * gets exactly the source's size as its capacity, and a move leaves the source empty.
 */
#include "byte_buffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <sys/mman.h>

namespace lectern::lines {

namespace {

// 2 MiB, used both as the alignment and as the rounding unit for large blocks.
constexpr std::size_t huge_page = std::size_t{2} << 20;

} // namespace

void ByteBuffer::Free::operator()(char* bytes) const {
    // Both aligned_alloc and malloc memory are released by free, so one deleter serves both paths.
    std::free(bytes);
}

ByteBuffer::Block ByteBuffer::Allocate(std::size_t capacity) {
    void* bytes = nullptr;
    if (capacity >= huge_page) {
        // aligned_alloc needs a size that is a multiple of the alignment: for 3 MiB, (3 MiB + 2
        // MiB - 1) / 2 MiB is 2, giving 4 MiB.
        const std::size_t rounded = (capacity + huge_page - 1) / huge_page * huge_page;
        bytes = std::aligned_alloc(huge_page, rounded);
        // The advice is only a hint and its result is ignored; the block works the same without
        // huge pages.
        if (bytes != nullptr)
            madvise(bytes, rounded, MADV_HUGEPAGE);
    } else {
        // At least one byte, because malloc(0) may return null, which would be taken for failure
        // below.
        bytes = std::malloc(std::max<std::size_t>(capacity, 1));
    }
    if (bytes == nullptr)
        throw std::bad_alloc();
    return Block(static_cast<char*>(bytes));
}

ByteBuffer::ByteBuffer(std::size_t capacity) : bytes_(Allocate(capacity)), capacity_(capacity) {}

// The copy's capacity is the source's size, not its capacity.
ByteBuffer::ByteBuffer(const ByteBuffer& other) : ByteBuffer(other.size_) {
    if (other.size_ > 0)
        std::memcpy(bytes_.get(), other.bytes_.get(), other.size_);
    size_ = other.size_;
}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
    if (this != &other)
        *this = ByteBuffer(other);
    return *this;
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(other.size_), capacity_(other.capacity_) {
    other.size_ = 0;
    other.capacity_ = 0;
}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& other) noexcept {
    bytes_ = std::move(other.bytes_);
    size_ = other.size_;
    capacity_ = other.capacity_;
    other.size_ = 0;
    other.capacity_ = 0;
    return *this;
}

void ByteBuffer::reserve(std::size_t capacity) {
    if (capacity <= capacity_)
        return;
    Block bigger = Allocate(capacity);
    if (size_ > 0)
        std::memcpy(bigger.get(), bytes_.get(), size_);
    // The old block is freed only after its bytes are copied out.
    bytes_ = std::move(bigger);
    capacity_ = capacity;
}

void ByteBuffer::append(std::string_view bytes) {
    if (bytes.empty())
        return;
    // capacity_ - size_ cannot wrap because size_ never exceeds capacity_.
    if (bytes.size() > capacity_ - size_)
        reserve(std::max(size_ + bytes.size(), capacity_ + capacity_ / 2 + 64));
    std::memcpy(bytes_.get() + size_, bytes.data(), bytes.size());
    size_ += bytes.size();
}

} // namespace lectern::lines
