/*
 * Exercises the viewer's line store, its 64-bit offset table and its byte buffer. A store can be
 * read in a pass, with Rewind/NextLine or GetFirst/GetNext, or by index with Line, and StoreOf
 * from the helpers fills one for a test. A pass that has reached its end stays at the end,
 * returning false and clearing the output, until Rewind or GetFirst starts it again, even if lines
 * are added in the meantime. AddLine and Clear move a generation counter, while reading does not.
 */
#include "byte_buffer.h"
#include "line_offsets.h"
#include "line_store_helpers.h"
#include "text_line_list.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace lectern::lines;

// When nothing is returned, NextLine still empties the string it was given, so a caller never sees
// stale text.
TEST(TextLineList, NextLineOnAnEmptyStoreGivesNothing) {
    CTextLineList store;
    std::string line = "left over";
    store.Rewind();
    EXPECT_FALSE(store.NextLine(line));
    EXPECT_EQ(line, "");
    EXPECT_EQ(store.GetCount(), 0);
}

TEST(TextLineList, PassReturnsEveryLineInOrderThenStopsUntilRewind) {
    // The empty middle line checks that an empty line comes back as a line and is not taken for
    // the end.
    CTextLineList store = StoreOf({"first", "", "third"});
    std::string line;
    store.Rewind();
    for (const char* expected : {"first", "", "third"}) {
        ASSERT_TRUE(store.NextLine(line));
        EXPECT_EQ(line, expected);
    }
    // Three calls after the end show that the end holds, and that each of these calls clears the
    // output again.
    for (int i = 0; i < 3; ++i) {
        line = "x";
        EXPECT_FALSE(store.NextLine(line));
        EXPECT_EQ(line, "");
    }
    store.Rewind();
    ASSERT_TRUE(store.NextLine(line));
    EXPECT_EQ(line, "first");
}

// A newly built store already stands at its first line, so NextLine works before any Rewind.
TEST(TextLineList, FirstPassNeedsNoRewind) {
    CTextLineList store = StoreOf({"only"});
    std::string line;
    ASSERT_TRUE(store.NextLine(line));
    EXPECT_EQ(line, "only");
    EXPECT_FALSE(store.NextLine(line));
}

TEST(TextLineList, GetFirstRestartsAPass) {
    CTextLineList store = StoreOf({"a", "b"});
    std::string line;
    // A line is read first so that the following GetFirst has to move the cursor back.
    store.GetFirst(line);
    store.GetNext(line);
    ASSERT_TRUE(store.GetFirst(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(store.GetNext(line));
    EXPECT_EQ(line, "b");
}

// GetFirst took the only line, so the pass is at its end; adding "b" does not reopen it, although
// the count becomes 2.
TEST(TextLineList, LineAddedAfterTheEndOfAPassIsNotReturnedByIt) {
    CTextLineList store = StoreOf({"a"});
    std::string line;
    store.GetFirst(line);
    store.AddLine("b");
    EXPECT_FALSE(store.GetNext(line));
    EXPECT_EQ(store.GetCount(), 2);
}

// A GetFirst that found nothing also ends the pass, and the later GetNext fails and leaves the
// output empty.
TEST(TextLineList, LineAddedAfterAPassOverAnEmptyStoreIsNotReturnedByIt) {
    CTextLineList store;
    std::string line;
    EXPECT_FALSE(store.GetFirst(line));
    store.AddLine("a");
    EXPECT_FALSE(store.GetNext(line));
    EXPECT_EQ(line, "");
}

TEST(TextLineList, ClearEmptiesTheStore) {
    CTextLineList store = StoreOf({"a", "b"});
    store.Clear();
    std::string line;
    EXPECT_EQ(store.GetCount(), 0);
    EXPECT_FALSE(store.GetFirst(line));
}

TEST(TextLineList, FullStoreRefusesFurtherLines) {
    // The constructor argument is the capacity in lines. AddLine reports StoreFull instead of
    // storing, and the count stays at the limit.
    CTextLineList store(2);
    EXPECT_EQ(store.AddLine("a"), CTextLineList::AddResult::Stored);
    EXPECT_EQ(store.AddLine("b"), CTextLineList::AddResult::Stored);
    EXPECT_EQ(store.AddLine("c"), CTextLineList::AddResult::StoreFull);
    EXPECT_EQ(store.GetCount(), 2);
}

TEST(TextLineList, AnyLineIsAtHandWithoutAPass) {
    const CTextLineList store = StoreOf({"first", "", "third line", "x"});
    const std::vector<std::string_view> expected = {"first", "", "third line", "x"};
    // Reading backwards on a const store shows that Line(i) does not depend on a pass or on the
    // order of reads.
    for (int i = static_cast<int>(expected.size()) - 1; i >= 0; --i)
        EXPECT_EQ(store.Line(i), expected[i]) << i;
}

TEST(TextLineList, EveryChangeMovesTheGeneration) {
    CTextLineList store;
    auto generation = store.Generation();
    // Reports whether the generation moved since the previous check and then takes the new value
    // as the baseline, so each check covers only the steps just before it.
    const auto changed = [&] {
        const bool moved = store.Generation() != generation;
        generation = store.Generation();
        return moved;
    };
    store.AddLine("a");
    EXPECT_TRUE(changed());
    std::string line;
    store.Rewind();
    store.NextLine(line);
    EXPECT_FALSE(changed());
    store.Clear();
    EXPECT_TRUE(changed());
}

TEST(LineOffsets, KeepOffsetsBeyondFourGibibytes) {
    // The values never decrease, repeat one value, and sit at the 2^32 edge and across several
    // multiples of it, so any 32-bit truncation would change a value.
    constexpr std::uint64_t four_gib = std::uint64_t{1} << 32;
    // Past one boundary, on it, and past two at once.
    const std::vector<std::uint64_t> offsets = {0,
                                                5,
                                                four_gib - 1,
                                                four_gib,
                                                four_gib,
                                                four_gib + 7,
                                                3 * four_gib + 1,
                                                3 * four_gib + 2,
                                                5 * four_gib};
    LineOffsets table;
    for (std::uint64_t offset : offsets)
        table.push_back(offset);
    ASSERT_EQ(table.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(table[i], offsets[i]) << i;
}

TEST(ByteBuffer, AppendsAndCopies) {
    ByteBuffer buffer;
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        // Piece i is i copies of one letter, cycling from a to z, so the sizes run from 0 (an
        // empty append) to 99, 4950 bytes in all.
        const std::string piece(static_cast<std::size_t>(i), static_cast<char>('a' + i % 26));
        buffer.append(piece);
        expected += piece;
    }
    EXPECT_EQ(buffer.view(), expected);
    // The copy must be independent: appending to the original afterwards leaves the copy's
    // contents unchanged.
    ByteBuffer copy = buffer;
    buffer.append("more");
    EXPECT_EQ(copy.view(), expected);
    ByteBuffer moved = std::move(buffer);
    EXPECT_EQ(moved.view(), expected + "more");
    // The moved-from buffer is expected to report size 0.
    EXPECT_EQ(buffer.size(), 0u);
}
