/*
 * Tests FindDefaultFile over a temporary folder: without a matching name it gives nullopt. Names
 * are tried in the order readme.txt, help.txt, info.txt, readme.htm, a folder of the name is
 * returned, and a name in other letters than written is not found.
 */
#include "default_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

TEST(DefaultFile, NoneWhenTheFolderHoldsNoneOfTheNames) {
    TempFolder folder;
    folder.Write("other.txt", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), std::nullopt);
}

// Each write adds a name earlier in the order, so each call must return the newest file.
TEST(DefaultFile, FirstInTheOrderReadmeHelpInfoReadmeHtm) {
    TempFolder folder;
    folder.Write("readme.htm", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), (folder.path() / "readme.htm").string());
    folder.Write("info.txt", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), (folder.path() / "info.txt").string());
    folder.Write("help.txt", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), (folder.path() / "help.txt").string());
    folder.Write("readme.txt", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), (folder.path() / "readme.txt").string());
}

TEST(DefaultFile, FolderOfTheNamePasses) {
    TempFolder folder;
    folder.MakeFolder("readme.txt");
    folder.Write("help.txt", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), (folder.path() / "readme.txt").string());
}

TEST(DefaultFile, NamesAreMatchedInTheirLetterCase) {
    TempFolder folder;
    folder.Write("README.TXT", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), std::nullopt);
}
