#include "lectern_doc.h"

#include "input_file.h"
#include "open_error.h"

#include <filesystem>
#include <new>

namespace lectern::document {

bool CLecternDoc::OnNewDocument() {
    // A new document shows no lines: keeping the last file's lines under "Untitled" would
    // pass them off as a document that is not there.
    m_lines.Clear();
    title_ = "Untitled";
    NotifyOpened();
    return true;
}

bool CLecternDoc::OnOpenDocument(const std::string& path) {
    InputFile file(path);
    if (file.OpenError() != 0) {
        report_(OpenErrorMessage(path, file.OpenError()));
        return false;
    }
    // The old lines go before the new ones are read, so that the two are never held at once.
    m_lines.Clear();
    bool read = false;
    try {
        lines::ByteBuffer bytes;
        read = file.ReadAll(bytes);
        if (read)
            m_lines.Load(std::move(bytes), report_);
    } catch (const std::bad_alloc&) {
        read = false;
    }
    if (!read) {
        report_("Failed to open document.");
        OnNewDocument();
        return false;
    }
    title_ = std::filesystem::path(path).filename().string();
    NotifyOpened();
    return true;
}

int CLecternDoc::AddOpenedObserver(std::function<void()> observer) {
    const int id = nextObserverId_++;
    observers_.emplace(id, std::move(observer));
    return id;
}

void CLecternDoc::RemoveOpenedObserver(int id) {
    observers_.erase(id);
}

void CLecternDoc::NotifyOpened() {
    for (const auto& [id, observer] : observers_)
        observer();
}

} // namespace lectern::document
