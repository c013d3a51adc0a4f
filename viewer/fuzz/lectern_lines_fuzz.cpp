// A file's bytes read into the viewer's line store, whole and into a store that fills up, then
// walked the ways the renderer and the document walk it.
#include "text_line_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

using namespace lectern::document;
using namespace lectern::lines;

namespace {

using Lines = std::vector<std::string>;

void Fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The file's lines worked out byte by byte: LF, CR LF and a lone CR end a line, and a NUL
// hides the rest of its line.
Lines ExpectedLines(std::string_view bytes) {
    Lines lines;
    std::string line;
    bool hidden = false;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
            hidden = open = false;
            continue;
        }
        open = true;
        hidden = hidden || c == '\0';
        if (!hidden)
            line += c;
    }
    if (open)
        lines.push_back(line);
    return lines;
}

Lines ByFirstAndNext(CTextLineList& store) {
    Lines lines;
    std::string line;
    for (bool more = store.GetFirst(line); more; more = store.GetNext(line))
        lines.push_back(line);
    if (!line.empty() || store.GetNext(line))
        Fail("a walk past the last line gives a line");
    return lines;
}

Lines ByPass(CTextLineList& store) {
    Lines lines;
    std::string line;
    store.Rewind();
    while (store.NextLine(line))
        lines.push_back(line);
    return lines;
}

void CheckFullStore(std::string_view bytes, const Lines& expected) {
    int reports = 0;
    CTextLineFile store;
    store.Load(bytes, [&](const std::string&) { ++reports; });
    if (reports != 0)
        Fail("a store without limit reports a refused line");
    if (store.GetCount() != static_cast<int>(expected.size()))
        Fail("the count is not that of the lines");
    if (ByFirstAndNext(store) != expected)
        Fail("GetFirst and GetNext give other lines");
    if (ByPass(store) != expected || ByPass(store) != expected)
        Fail("a pass gives other lines");
}

// A store of half as many entries keeps the first lines and reports each line it refuses.
void CheckFullingStore(std::string_view bytes, const Lines& expected) {
    const int limit = static_cast<int>(expected.size() / 2);
    int reports = 0;
    CTextLineFile store(limit);
    store.Load(bytes, [&](const std::string&) { ++reports; });
    if (reports != static_cast<int>(expected.size()) - limit)
        Fail("not every refused line is reported");
    if (ByPass(store) != Lines(expected.begin(), expected.begin() + limit))
        Fail("a full store holds other than the first lines");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Lines expected = ExpectedLines(bytes);
    CheckFullStore(bytes, expected);
    CheckFullingStore(bytes, expected);
    return 0;
}
