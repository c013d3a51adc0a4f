/*
 * Tests FindDefaultFile, which picks a folder's default document from readme.txt, help.txt,
 * info.txt and readme.htm, tried in that order. Each test writes files into a temporary folder.
 * The answer is the joined path, or a relative name when the folder is given empty.
 */
#include "default_file.h"
#include "folder_and_arguments.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

using namespace lectern::app;

TEST(DefaultFile, NoneWhenTheFolderHoldsNoneOfTheNames) {
    TempFolder folder;
    folder.Write("other.txt", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), std::nullopt);
}

// Each file written comes earlier in the order than the ones before it, so each call must switch
// to the newest file.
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

// Only the name is checked: a folder called readme.txt is returned ahead of the file help.txt.
TEST(DefaultFile, FolderOfTheNamePasses) {
    TempFolder folder;
    folder.MakeFolder("readme.txt");
    folder.Write("help.txt", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), (folder.path() / "readme.txt").string());
}

struct LetterCaseCase {
    std::vector<std::string> files;
    const char* found;
};

void PrintTo(const LetterCaseCase& letterCase, std::ostream* out) {
    for (const std::string& file : letterCase.files)
        *out << '[' << file << ']';
}

class LetterCase : public testing::TestWithParam<LetterCaseCase> {};

TEST_P(LetterCase, NameIsTakenAsWrittenFirstThenInAnyLetterCase) {
    TempFolder folder;
    for (const std::string& file : GetParam().files)
        folder.Write(file, "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), (folder.path() / GetParam().found).string());
}

// An exact name wins over other letter cases of it. A name earlier in the order wins whatever its
// case, as Readme.txt over help.txt. Longer names such as readme.txt.bak do not count.
INSTANTIATE_TEST_SUITE_P(Folders, LetterCase,
                         testing::Values(LetterCaseCase{{"README.TXT"}, "README.TXT"},
                                         LetterCaseCase{{"Readme.txt", "help.txt"}, "Readme.txt"},
                                         LetterCaseCase{{"README.TXT", "readme.txt"}, "readme.txt"},
                                         LetterCaseCase{{"Readme.txt", "README.TXT"}, "README.TXT"},
                                         LetterCaseCase{{"HELP.TXT", "info.txt"}, "HELP.TXT"},
                                         LetterCaseCase{{"ReadMe.Htm", "readme.txt.bak"},
                                                        "ReadMe.Htm"}));

TEST(DefaultFile, NoneWhenOnlyLongerOrShorterNamesExist) {
    TempFolder folder;
    folder.Write("readme.txt~", "x");
    folder.Write("readme.tx", "x");
    EXPECT_EQ(FindDefaultFile(folder.path()), std::nullopt);
}

TEST(DefaultFile, AnyLetterCaseInTheCurrentFolderGivesARelativeName) {
    TempFolder folder;
    folder.Write("INFO.TXT", "x");
    const CurrentFolder inFolder(folder.path());
    EXPECT_EQ(FindDefaultFile({}), "INFO.TXT");
}
