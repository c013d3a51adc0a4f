/*
 * Pins down CTextLineList's read cursor: Rewind or GetFirst starts a pass, NextLine or GetNext
 * steps it, and once a pass has ended each further read fails and empties the output line until
 * the pass is restarted. It also covers Clear and the capacity given to the constructor.
 */
#include "line_store_helpers.h"
#include "text_line_list.h"

#include <gtest/gtest.h>

TEST(TextLineList, NextLineOnAnEmptyStoreGivesNothing) {
    CTextLineList store;
    std::string line = "left over";
    store.Rewind();
    EXPECT_FALSE(store.NextLine(line));
    // A failed read empties the line, so the old text cannot be taken for a line that was read.
    EXPECT_EQ(line, "");
    EXPECT_EQ(store.GetCount(), 0);
}

TEST(TextLineList, PassReturnsEveryLineInOrderThenStopsUntilRewind) {
    CTextLineList store = StoreOf({"first", "", "third"});
    std::string line;
    store.Rewind();
    for (const char* expected : {"first", "", "third"}) {
        ASSERT_TRUE(store.NextLine(line));
        EXPECT_EQ(line, expected);
    }
    // Repeated reads past the end keep failing and keep emptying the line.
    for (int i = 0; i < 3; ++i) {
        line = "x";
        EXPECT_FALSE(store.NextLine(line));
        EXPECT_EQ(line, "");
    }
    store.Rewind();
    ASSERT_TRUE(store.NextLine(line));
    EXPECT_EQ(line, "first");
}

// A new store starts with its cursor on the first line.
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
    store.GetFirst(line);
    store.GetNext(line);
    ASSERT_TRUE(store.GetFirst(line));
    EXPECT_EQ(line, "a");
    ASSERT_TRUE(store.GetNext(line));
    EXPECT_EQ(line, "b");
}

// The store counts the new line, but the pass has already given its last line and does not return
// it.
TEST(TextLineList, LineAddedAfterTheEndOfAPassIsNotReturnedByIt) {
    CTextLineList store = StoreOf({"a"});
    std::string line;
    store.GetFirst(line);
    store.AddLine("b");
    EXPECT_FALSE(store.GetNext(line));
    EXPECT_EQ(store.GetCount(), 2);
}

// Even a pass that found no line at all does not pick up a line added later.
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

// With a capacity of 2, the third add reports StoreFull and the count stays at 2.
TEST(TextLineList, FullStoreRefusesFurtherLines) {
    CTextLineList store(2);
    EXPECT_EQ(store.AddLine("a"), CTextLineList::AddResult::Stored);
    EXPECT_EQ(store.AddLine("b"), CTextLineList::AddResult::Stored);
    EXPECT_EQ(store.AddLine("c"), CTextLineList::AddResult::StoreFull);
    EXPECT_EQ(store.GetCount(), 2);
}
