#pragma once

#include "message_sink.h"
#include "text_line_list.h"

#include <string_view>

namespace lectern::document {

// A line store that fills itself from a file's bytes.
//
// LF, CR LF and a lone CR each end a line and are not part of it; the last line needs no
// ending. A NUL ends the visible text of its line: the NUL and the rest of that line up to
// its line end are dropped. Lines are read whole, however long. Every other byte, tabs and
// control bytes included, stays in the line unchanged.
class CTextLineFile : public lines::CTextLineList {
public:
    using lines::CTextLineList::CTextLineList;

    // Replaces the lines by those of the bytes, which the store keeps as its own buffer: the
    // lines are cut from it in place, so no second copy of the file is made. A line the store
    // refuses is reported and skipped, and reading goes on.
    void Load(lines::ByteBuffer bytes, const MessageSink& report);
    // The same for bytes held elsewhere, which are copied first.
    void Load(std::string_view bytes, const MessageSink& report);
};

} // namespace lectern::document
