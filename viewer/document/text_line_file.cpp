#include "text_line_file.h"

#include <algorithm>
#include <string>

namespace {

// One line of the bytes from pos on; pos moves past the line's end.
std::string ReadLine(std::string_view bytes, std::size_t& pos) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end;
    if (pos < bytes.size() && bytes[pos++] == '\r' && pos < bytes.size() && bytes[pos] == '\n')
        ++pos;
    return std::string(line.substr(0, line.find('\0')));
}

std::string StoreFullMessage(int limit) {
    return "Maximale Filelaenge (" + std::to_string(limit) + " Eintraege) erreicht";
}

} // namespace

void CTextLineFile::Load(std::string_view bytes, const MessageSink& report) {
    Clear();
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        switch (AddLine(ReadLine(bytes, pos))) {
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
}
