/*
 * Tests how CLecternDoc opens, replaces and clears its lines, the messages it reports through its
 * callback, and the observers told of each open or new document; InputFile reading is tested too.
 * A failed open leaves the document, its title and the observer count as they were, except a read
 * error, which leaves a new untitled document. Tests that need FIFOs, sockets, unreadable files or
 * kernel files skip when the system offers none.
 */
#include "folder_and_arguments.h"
#include "input_file.h"
#include "lectern_doc.h"
#include "line_store_helpers.h"
#include "non_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace lectern::document;

namespace {

using Lines = std::vector<std::string>;

class LecternDocTest : public testing::Test {
protected:
    TempFolder folder;
    std::vector<std::string> messages;
    // Each message the document reports is kept in order, for the tests to compare.
    CLecternDoc doc{[this](const std::string& text) {
        messages.push_back(text);
    }};
    int opened = 0;
    // The observer is added at construction, so opened counts every open and new document within a
    // test.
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
    // The count is 2: one for the open and one for the new document.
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

std::string MakeFifo(const TempFolder& folder) {
    return MakeNonFile(folder, "pipe");
}

// The socket file stays when the socket is closed.
std::string MakeSocket(const TempFolder& folder) {
    const std::string path = folder.File("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The {} initialiser zeroes sun_path, and at most its size less one byte is copied, so the
    // path stays nul-terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
    // A failure to make the socket fails the test, but the path is still returned.
    if (socketFd < 0 || bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address))
        ADD_FAILURE() << "cannot make a socket";
    close(socketFd);
    return path;
}

// A missing file is "not found". A missing folder, a file used as a folder or an over-long name
// gives "an invalid path". A folder, FIFO, endless device or socket gives "Access to ... was
// denied".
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
    // Opening a FIFO with no writer must not wait for one, nor may a device be read forever.
    {"Fifo", MakeFifo, "Access to ", " was denied."},
    {"EndlessDevice", [](const TempFolder&) { return std::string("/dev/zero"); }, "Access to ",
     " was denied."},
    {"Socket", MakeSocket, "Access to ", " was denied."},
};

class OpenErrors : public LecternDocTest, public testing::WithParamInterface<OpenErrorCase> {};

TEST_P(OpenErrors, AreReportedWithTheFullPathAndLeaveTheDocumentAsItWas) {
    // A good file is opened first so that the test can see that the failed open keeps its lines,
    // its title and the single observer call.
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
    // The relative path with "." and ".." is reported as its full, resolved path under the current
    // folder.
    doc.OnOpenDocument("./sub/../gone.txt");
    EXPECT_EQ(messages, Lines{(folder.path() / "gone.txt").string() + " was not found."});
}

// The superuser may read a file whatever its mode, but not a kernel setting that can only be
// written, so some unreadable file is at hand as any user.
std::vector<std::string> UnreadableFiles(const TempFolder& folder) {
    std::vector<std::string> paths;
    // Root may read a mode-0 file, so the chmod case is added only for other users.
    if (geteuid() != 0) {
        paths.push_back(folder.Write("secret.txt", "x"));
        chmod(paths.back().c_str(), 0);
    }
    // Only the write-only kernel settings present on this system are used.
    for (const char* setting : {"/proc/sys/vm/compact_memory", "/proc/sys/net/ipv4/route/flush"})
        if (access(setting, F_OK) == 0)
            paths.emplace_back(setting);
    return paths;
}

TEST_F(LecternDocTest, UnreadableFileIsDenied) {
    const std::vector<std::string> paths = UnreadableFiles(folder);
    if (paths.empty())
        GTEST_SKIP() << "the superuser may read every file, and this system has no write-only "
                        "kernel setting";
    for (const std::string& path : paths) {
        // Messages are cleared for each path, so each path must give exactly one denial.
        messages.clear();
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_EQ(messages, Lines{"Access to " + path + " was denied."});
    }
}

// A kernel attribute that the loopback network device cannot give: the system says it is there,
// 4096 bytes long, and reading it fails.
TEST_F(LecternDocTest, ReadErrorLeavesANewUntitledDocument) {
    const std::string failing = "/sys/class/net/lo/speed";
    char byte = 0;
    // Skips unless the file exists and reading one byte from it fails.
    if (std::ifstream(failing).read(&byte, 1) || !std::filesystem::exists(failing))
        GTEST_SKIP() << "this system has no file whose reading fails";
    doc.OnOpenDocument(folder.Write("shown.txt", "kept\n"));
    // Unlike an open error, a read error drops the document shown before.
    EXPECT_FALSE(doc.OnOpenDocument(failing));
    EXPECT_EQ(messages, Lines{"Failed to open document."});
    EXPECT_EQ(doc.GetTitle(), "Untitled");
    EXPECT_EQ(doc.m_lines.GetCount(), 0);
}

std::string ReadAll(InputFile& file) {
    lectern::lines::ByteBuffer bytes;
    EXPECT_TRUE(file.ReadAll(bytes));
    return std::string(bytes.view());
}

// InputFile is opened before the append, and the read stops at the size seen then.
TEST_F(LecternDocTest, FileIsReadUpToTheSizeItHadWhenOpened) {
    const std::string path = folder.Write("growing.txt", "first\n");
    InputFile file(path);
    ASSERT_EQ(file.OpenError(), 0);
    std::ofstream(path, std::ios::app) << "written while the viewer reads\n";
    EXPECT_EQ(ReadAll(file), "first\n");
}

TEST_F(LecternDocTest, FileThatShrankEndsWhereItNowEnds) {
    const std::string path = folder.Write("shrinking.txt", "first\nsecond\n");
    InputFile file(path);
    ASSERT_EQ(file.OpenError(), 0);
    ASSERT_EQ(truncate(path.c_str(), 3), 0);
    EXPECT_EQ(ReadAll(file), "fir");
}
