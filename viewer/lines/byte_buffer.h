#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace lectern::lines {

// A block of bytes that is not filled with zeros when it is made, so that a file can be read
// straight into it. Its size may be set anywhere up to its capacity; appending grows it. A large
// block asks the system for huge pages: walking hundreds of megabytes of text in 4 KiB pages
// costs more in address translation than in reading.
class ByteBuffer {
public:
    ByteBuffer() = default;
    // Throws std::bad_alloc when the memory cannot be had.
    explicit ByteBuffer(std::size_t capacity);
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer& operator=(const ByteBuffer& other);
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer&& other) noexcept;
    ~ByteBuffer() = default;

    char* data() { return bytes_.get(); }
    const char* data() const { return bytes_.get(); }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view() const { return {bytes_.get(), size_}; }

    // The bytes beyond the old size keep whatever they held; size must not exceed the capacity.
    void resize(std::size_t size) { size_ = size; }
    // Throws std::bad_alloc when it cannot grow; the buffer is then unchanged.
    void append(std::string_view bytes);
    void reserve(std::size_t capacity);

private:
    struct Free {
        void operator()(char* bytes) const;
    };
    using Block = std::unique_ptr<char, Free>;
    static Block Allocate(std::size_t capacity);

    Block bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace lectern::lines
