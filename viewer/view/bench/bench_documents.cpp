/*
 * Writes the files a benchmark opens: a markup read-me, plain log text and markup text of a given
 * size, one very long plain line and one long markup line of entities and tags. Each writer
 * streams its text through Writer, which counts bytes, so sized files stop after the first line
 * that reaches their target. BenchFiles pairs each file's name with its writer, and adds the 500
 * MB files when large is set.
 */
#include "bench_documents.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

// Decimal megabytes, so 100 MB is 100,000,000 bytes.
constexpr long long megabyte = 1000 * 1000;

std::string ReadMeLine(int i) {
    const std::string n = std::to_string(i);
    if (i == 0)
        return "<HTML><BODY TEXT=#000040 BGCOLOR=#FFFFE2>";
    switch (i % 8) {
    case 0:
        return "<H2>Section " + n + "</H2>";
    case 3:
        return "";
    case 5:
        return "Some <B>bold</B> words and <FONT COLOR=#C00000>red " + n +
               "</FONT> text, &Auml;rger &uuml;ber &lt;tags&gt;.";
    default:
        return "Line " + n + " of a read-me file: plain words that fill the width.";
    }
}

// A plain log line of 79 characters.
std::string LogLine(long long i) {
    char line[128];
    std::snprintf(line, sizeof line,
                  "%010lld 2024-05-17 12:%02lld:%02lld INFO worker-%02lld served request from "
                  "cache in %3lld ms",
                  i, i / 60 % 60, i % 60, i % 32, i * 7 % 1000);
    std::string text(line);
    // Pads with dots, or cuts, to exactly 79 characters. Every field comes from i, so each run
    // writes the same text.
    text.resize(79, '.');
    return text;
}

// A markup line of about 80 characters; every eighth a heading, every sixteenth empty.
std::string MarkupLine(long long i) {
    const std::string n = std::to_string(i);
    switch (i % 16) {
    case 0:
        return "<H3>Section " + n + "</H3>";
    case 8:
        return "";
    case 5:
        return "Some <B>bold</B> words, <FONT COLOR=#C00000>red " + n +
               "</FONT> text, &Auml;rger &uuml;ber &lt;tags&gt;.";
    default:
        return "Line " + n + " of a long markup file: plain words that fill the width of a page.";
    }
}

class Writer {
public:
    explicit Writer(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {
        if (file_ == nullptr)
            throw std::runtime_error("cannot write " + path);
        // A 1 MB buffer, so the short lines reach the disk in large writes.
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
    }
    // Not copyable, since two copies would close one file twice.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // On disk before it is opened, as a file a user opens usually is.
    ~Writer() {
        std::fflush(file_);
        fsync(fileno(file_));
        std::fclose(file_);
    }

    void Put(const std::string& text) {
        std::fwrite(text.data(), 1, text.size(), file_);
        // Counts the bytes handed to fwrite; the sized writers compare this count with their
        // target.
        written_ += static_cast<long long>(text.size());
    }
    void PutLine(const std::string& line) { Put(line + "\n"); }
    long long Written() const { return written_; }

private:
    std::FILE* file_;
    long long written_ = 0;
};

void WriteReadMe(const std::string& path) {
    Writer out(path);
    for (const std::string& line : ReadMeLines(1000))
        out.PutLine(line);
}

void WriteLines(const std::string& path, long long bytes, std::string (*line)(long long),
                const char* firstLine) {
    Writer out(path);
    if (firstLine != nullptr)
        out.PutLine(firstLine);
    for (long long i = 1; out.Written() < bytes; ++i)
        out.PutLine(line(i));
}

// One writer per size, since BenchFile holds a plain function pointer that takes only a path.
template <long long Megabytes> void WritePlain(const std::string& path) {
    WriteLines(path, Megabytes * megabyte, LogLine, nullptr);
}

template <long long Megabytes> void WriteMarkup(const std::string& path) {
    WriteLines(path, Megabytes * megabyte, MarkupLine, "<HTML><BODY TEXT=#000040 BGCOLOR=#FFFFE2>");
}

void WriteLongLine(const std::string& path) {
    Writer out(path);
    const std::string words = "lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do ";
    // Stops before one more group would reach 50 MB, then ends the single line with one newline.
    while (out.Written() + static_cast<long long>(words.size()) < 50 * megabyte)
        out.Put(words);
    out.Put("\n");
}

// 250 runs of about 4 KB of entities and words, each followed by a tag, so that every run of the
// line is drawn within the 256 tag passes.
void WriteEntityLine(const std::string& path) {
    Writer out(path);
    out.PutLine("<HTML><BODY>");
    const char* tags[] = {"<B>", "</B>", "<FONT COLOR=#C00000>", "</FONT>"};
    for (int run = 0; run < 250; ++run) {
        std::string text;
        while (text.size() < 4000)
            text += "&gt;&lt;&auml;x&szlig; ";
        // Each run ends with the next of the four tags in turn, so bold and colour open and close
        // alternately.
        out.Put(text + tags[run % 4]);
    }
    out.Put("\n");
}

} // namespace

std::vector<std::string> ReadMeLines(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(ReadMeLine(i));
    return lines;
}

std::vector<BenchFile> BenchFiles(bool large) {
    std::vector<BenchFile> files = {
        {"readme-1000-lines", WriteReadMe},   {"plain-100MB", WritePlain<100>},
        {"markup-100MB", WriteMarkup<100>},   {"one-line-50MB", WriteLongLine},
        {"entity-line-1MB", WriteEntityLine},
    };
    if (large) {
        files.push_back({"plain-500MB", WritePlain<500>});
        files.push_back({"markup-500MB", WriteMarkup<500>});
    }
    return files;
}
