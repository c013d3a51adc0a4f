#include "text_line_file.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace lectern::document {

namespace {

// The next position of one byte value at or after a given position, looked up again only once
// the reading has passed the last one found, so that finding every line end stays linear.
class NextByte {
public:
    NextByte(std::string_view bytes, char value) : bytes_(bytes), value_(value) {}

    std::size_t From(std::size_t pos) {
        if (found_ < pos || !searched_) {
            const void* at = std::memchr(bytes_.data() + pos, value_, bytes_.size() - pos);
            found_ = at == nullptr
                         ? bytes_.size()
                         : static_cast<std::size_t>(static_cast<const char*>(at) - bytes_.data());
            searched_ = true;
        }
        return found_;
    }

private:
    std::string_view bytes_;
    char value_;
    std::size_t found_ = 0;
    bool searched_ = false;
};

// At most one line more than there are line ends.
std::size_t CountLineEnds(std::string_view bytes) {
    std::size_t count = 0;
    for (const char end : {'\n', '\r'}) {
        NextByte next(bytes, end);
        for (std::size_t pos = next.From(0); pos < bytes.size(); pos = next.From(pos + 1))
            ++count;
    }
    return count;
}

std::string StoreFullMessage(int limit) {
    return "Maximale Filelaenge (" + std::to_string(limit) + " Eintraege) erreicht";
}

} // namespace

void CTextLineFile::Load(lines::ByteBuffer bytes, const MessageSink& report) {
    // The buffer moves into the store but stays where it is in memory.
    const std::string_view all = bytes.view();
    BeginInPlace(std::move(bytes), CountLineEnds(all) + 1);
    NextByte nextLf(all, '\n');
    NextByte nextCr(all, '\r');
    NextByte nextNul(all, '\0');
    std::size_t pos = 0;
    while (pos < all.size()) {
        const std::size_t start = pos;
        const std::size_t end = std::min(nextLf.From(pos), nextCr.From(pos));
        const std::size_t visibleEnd = std::min(end, nextNul.From(pos));
        pos = end;
        if (pos < all.size() && all[pos++] == '\r' && pos < all.size() && all[pos] == '\n')
            ++pos;
        switch (AddLineInPlace(start, visibleEnd - start)) {
        case AddResult::Stored:
            break;
        case AddResult::StoreFull:
            report(StoreFullMessage(GetMaxCount()));
            break;
        case AddResult::OutOfMemory:
            report("Out of memory");
            break;
        }
    }
    EndInPlace();
}

void CTextLineFile::Load(std::string_view bytes, const MessageSink& report) {
    lines::ByteBuffer copy(bytes.size());
    copy.append(bytes);
    Load(std::move(copy), report);
}

} // namespace lectern::document
