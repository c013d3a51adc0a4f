#pragma once

#include "message_sink.h"
#include "text_line_file.h"

#include <functional>
#include <map>
#include <string>

namespace lectern::document {

// The viewer's one document: the lines of the file on show and the title the frame shows.
// It only ever reads files.
class CLecternDoc {
public:
    explicit CLecternDoc(MessageSink report) : report_(std::move(report)) {}

    // Starts an empty, untitled document.
    bool OnNewDocument();
    // Reads the file's lines. When the file cannot be opened the cause is reported and the
    // document stays as it was; when reading fails part way it is reported and the document
    // becomes a new untitled one. Either way the result is false.
    bool OnOpenDocument(const std::string& path);

    const std::string& GetTitle() const { return title_; }

    // Observers learn of every new or (re)opened document: the frame retitles itself and the
    // view starts over at the top. The id removes the observer again.
    int AddOpenedObserver(std::function<void()> observer);
    void RemoveOpenedObserver(int id);

    // The view reads the document's lines straight from here and hands them to the renderer.
    CTextLineFile m_lines;

private:
    void NotifyOpened();

    MessageSink report_;
    std::string title_ = "Untitled";
    std::map<int, std::function<void()>> observers_;
    int nextObserverId_ = 1;
};

} // namespace lectern::document
