#include "folder_and_arguments.h"
#include "lectern_doc.h"
#include "line_store_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace lectern::document;

namespace {

using Lines = std::vector<std::string>;

class LecternDocTest : public testing::Test {
protected:
    TempFolder folder;
    std::vector<std::string> messages;
    CLecternDoc doc{[this](const std::string& text) {
        messages.push_back(text);
    }};
    int opened = 0;
    int observer = doc.AddOpenedObserver([this] { ++opened; });
};

} // namespace

TEST_F(LecternDocTest, StartsAsAnEmptyUntitledDocument) {
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_EQ(doc.m_lines.GetCount(), 0);
}

TEST_F(LecternDocTest, OpeningReadsTheLinesAndTakesTheFileName) {
    ASSERT_TRUE(doc.OnOpenDocument(folder.Write("readme.txt", "one\r\ntwo\n")));
    EXPECT_EQ(LinesOf(doc.m_lines), (Lines{"one", "two"}));
    EXPECT_EQ(doc.GetTitle(), "readme.txt");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(messages.empty());
}

TEST_F(LecternDocTest, EmptyFileLeavesNoLinesOfTheFileBefore) {
    doc.OnOpenDocument(folder.Write("full.txt", "a\nb\n"));
    ASSERT_TRUE(doc.OnOpenDocument(folder.Write("empty.txt", "")));
    EXPECT_EQ(doc.m_lines.GetCount(), 0);
    EXPECT_EQ(doc.GetTitle(), "empty.txt");
}

TEST_F(LecternDocTest, NewDocumentIsEmptyAndUntitled) {
    doc.OnOpenDocument(folder.Write("help.txt", "a\nb\n"));
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_lines.GetCount(), 0);
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_EQ(opened, 2);
}

TEST_F(LecternDocTest, RemovedObserverHearsNoMore) {
    doc.RemoveOpenedObserver(observer);
    doc.OnNewDocument();
    EXPECT_EQ(opened, 0);
}

struct OpenErrorCase {
    const char* name;
    // Makes the path to open inside the folder.
    std::string (*path)(const TempFolder&);
    const char* before; // message text before the full path
    const char* after;  // and after it
};

void PrintTo(const OpenErrorCase& openCase, std::ostream* out) {
    *out << openCase.name;
}

const OpenErrorCase open_errors[] = {
    {"MissingFile", [](const TempFolder& f) { return (f.path() / "missing.txt").string(); }, "",
     " was not found."},
    {"MissingFolder",
     [](const TempFolder& f) { return (f.path() / "no-such-folder" / "a.txt").string(); }, "",
     " contains an invalid path."},
    {"FileUsedAsFolder", [](const TempFolder& f) { return f.Write("plain.txt", "x") + "/a.txt"; },
     "", " contains an invalid path."},
    {"NameTooLong", [](const TempFolder& f) { return (f.path() / std::string(300, 'n')).string(); },
     "", " contains an invalid path."},
    {"Folder", [](const TempFolder& f) { return f.MakeFolder("readme.txt"); }, "Access to ",
     " was denied."},
};

class OpenErrors : public LecternDocTest, public testing::WithParamInterface<OpenErrorCase> {};

TEST_P(OpenErrors, AreReportedWithTheFullPathAndLeaveTheDocumentAsItWas) {
    doc.OnOpenDocument(folder.Write("shown.txt", "kept\n"));
    const std::string path = GetParam().path(folder);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(messages, Lines{std::string(GetParam().before) + path + GetParam().after});
    EXPECT_EQ(LinesOf(doc.m_lines), Lines{"kept"});
    EXPECT_EQ(doc.GetTitle(), "shown.txt");
    EXPECT_EQ(opened, 1);
}

INSTANTIATE_TEST_SUITE_P(ByCause, OpenErrors, testing::ValuesIn(open_errors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LecternDocTest, RelativeNameIsReportedWithItsFullPath) {
    const CurrentFolder inFolder(folder.path());
    doc.OnOpenDocument("./sub/../gone.txt");
    EXPECT_EQ(messages, Lines{(folder.path() / "gone.txt").string() + " was not found."});
}

TEST_F(LecternDocTest, UnreadableFileIsDenied) {
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may read every file";
    const std::string path = folder.Write("secret.txt", "x");
    chmod(path.c_str(), 0);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(messages, Lines{"Access to " + path + " was denied."});
}

TEST_F(LecternDocTest, ReadErrorLeavesANewUntitledDocument) {
    doc.OnOpenDocument(folder.Write("shown.txt", "kept\n"));
    // Reading this process's memory from address 0 fails once the file is open.
    EXPECT_FALSE(doc.OnOpenDocument("/proc/self/mem"));
    EXPECT_EQ(messages, Lines{"Failed to open document."});
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_EQ(doc.m_lines.GetCount(), 0);
}
