/*
 * Tests how CTextLineFile splits loaded bytes into lines: LF, CR LF and a lone CR each end a line,
 * and a NUL ends the visible text of its line. Lines of 127, 128 and 300 bytes check long lines
 * and line ends at those lengths. Other tests cover reloading, a store with a small largest count
 * that reports each refused line, and lines that point into the loaded buffer.
 */
#include "line_store_helpers.h"
#include "text_line_file.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace lectern::document;
using namespace lectern::lines;

namespace {

using Lines = std::vector<std::string>;

Lines Read(const std::string& bytes) {
    CTextLineFile store;
    // Any message fails the test, since none of these byte strings should fill the store.
    store.Load(bytes, [](const std::string& text) { FAIL() << "unexpected message " << text; });
    return LinesOf(store);
}

// Makes count bytes cycling through 26 letters from first: Bytes(3) is "abc", and Bytes(28) ends
// in "ab".
std::string Bytes(std::size_t count, char first = 'a') {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(first + i % 26);
    return bytes;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

const std::string bytes_127 = Bytes(127);
const std::string bytes_128 = Bytes(128);
const std::string bytes_300 = Bytes(300);
// Ten letters, a NUL and 189 more make a 200-byte line whose visible text is the first ten.
const std::string bytes_200_with_nul = Bytes(10) + '\0' + Bytes(189, 'A');

// A CR at the file's end adds no empty line, but a file of one CR or one LF is one empty line. CR
// CR LF gives the line and then one empty line.
const ReadCase read_cases[] = {
    {"EmptyFile", "", {}},
    {"LfEndsLines", "a\nb\n", {"a", "b"}},
    {"CrLfEndsLines", "a\r\nb\n", {"a", "b"}},
    {"EmptyLineBetweenLfs", "a\n\n", {"a", ""}},
    {"LastLineNeedsNoEnding", "abc", {"abc"}},
    {"CrAtTheEndOfTheFile", "abc\r", {"abc"}},
    {"LoneCrEndsTheLine", "ab\rXy\n", {"ab", "Xy"}},
    {"CrCrLfIsTwoLineEnds", "ab\r\r\n", {"ab", ""}},
    {"FileOfOneCrIsOneEmptyLine", "\r", {""}},
    {"FileOfOneLfIsOneEmptyLine", "\n", {""}},
    {"NulEndsTheVisibleText", std::string("ab\0cd\nef\n", 9), {"ab", "ef"}},
    {"NulAtTheStartLeavesAnEmptyLine", std::string("\0xy\r\nz", 6), {"", "z"}},
    {"LineWithNulBeyondOnePiece", bytes_200_with_nul + "\nnext\n", {Bytes(10), "next"}},
    {"TabsAndControlBytesStay", "a\tb\x01\x7f\xe9", {"a\tb\x01\x7f\xe9"}},
    {"Line127BytesThenLoneCr", bytes_127 + "\rXyz\n", {bytes_127, "Xyz"}},
    {"Line128BytesWithoutEnding", bytes_128, {bytes_128}},
    {"Line128BytesThenLf", bytes_128 + "\nz", {bytes_128, "z"}},
    {"Line300Bytes", bytes_300 + "\n", {bytes_300}},
    {"Line300BytesCrLf", bytes_300 + "\r\n" + bytes_300, {bytes_300, bytes_300}},
};

void PrintTo(const ReadCase& readCase, std::ostream* out) {
    *out << readCase.name;
}

class LineReading : public testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(LineReading, YieldsTheLinesOfTheBytes) {
    EXPECT_EQ(Read(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Bytes, LineReading, testing::ValuesIn(read_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLineFile, LoadingReplacesTheLinesBefore) {
    CTextLineFile store;
    const auto ignore = [](const std::string&) {
    };
    store.Load("old\nlines\n", ignore);
    store.Load("new", ignore);
    EXPECT_EQ(LinesOf(store), Lines{"new"});
    store.Load("", ignore);
    EXPECT_EQ(store.GetCount(), 0);
}

TEST(TextLineFile, FullStoreReportsEveryRefusedLineAndReadsOn) {
    // The store has room for two lines: c and d are each refused with a message, and reading goes
    // on to the end.
    CTextLineFile store(2);
    std::vector<std::string> messages;
    store.Load("a\nb\nc\nd\n", [&](const std::string& text) { messages.push_back(text); });
    EXPECT_EQ(LinesOf(store), (Lines{"a", "b"}));
    EXPECT_EQ(messages, (Lines(2, "Maximale Filelaenge (2 Eintraege) erreicht")));
}

TEST(TextLineFile, FullStoreMessageNamesTheLargestCount) {
    CTextLineFile store(0);
    std::string message;
    store.Load("a", [&](const std::string& text) { message = text; });
    EXPECT_EQ(message, "Maximale Filelaenge (0 Eintraege) erreicht");
    // Without an argument the largest count is 2147483647, that is 2^31 - 1.
    EXPECT_EQ(CTextLineFile().GetMaxCount(), 2147483647);
}

// The store takes the buffer by move, and Line returns views into that same memory.
TEST(TextLineFile, LinesAreCutFromTheFilesOwnBufferWithoutACopy) {
    const std::string text = "first line\r\nsecond\n\nlast";
    ByteBuffer bytes(text.size());
    bytes.append(text);
    const char* buffer = bytes.data();
    CTextLineFile store;
    store.Load(std::move(bytes), [](const std::string& message) { FAIL() << message; });
    ASSERT_EQ(store.GetCount(), 4);
    EXPECT_EQ(store.Line(0).data(), buffer);
    EXPECT_EQ(store.Line(1).data(), buffer + 10);
    EXPECT_EQ(store.Line(3), "last");
}
