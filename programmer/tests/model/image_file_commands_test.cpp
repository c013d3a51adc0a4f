// File > Save and File > Open through the window, with the file dialogs answered by the test.
#include "build_image.h"
#include "file_bytes.h"
#include "image_checksum.h"
#include "programmer_state.h"
#include "settings_window_fixture.h"
#include "temp_folder.h"
#include "window_settings.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace image;
using namespace model;

namespace {

// The same log line is expected for a file that cannot be opened for loading and for one that
// cannot be made for saving.
const std::string open_error = "File open error";

// Makes the checksum of a changed image right again.
void StoreChecksum(Bytes& image) {
    // Needs at least 256 bytes. It copies them into a whole image, recomputes the checksum and
    // copies back only bytes 0xFE and 0xFF. A tampered image then fails on its tampered field, not
    // on its checksum.
    PagerImage whole{};
    std::copy(image.begin(), image.begin() + 256, whole.begin());
    store_image_checksum(whole);
    image[0xFE] = whole[0xFE];
    image[0xFF] = whole[0xFF];
}

// Each dialog answer is queued before the click that opens the dialog. With none queued the dialog
// counts as cancelled, as CancelInEitherDialogDoesNothing relies on.
class ImageFiles : public SettingsWindow {
protected:
    void Save(const std::string& path) {
        ui.dialog_answers.push_back(path);
        page->Save1.UserClick();
    }
    void Open(const std::string& path) {
        ui.dialog_answers.push_back(path);
        page->Open1.UserClick();
    }
    // The image of the start-up window with its checksum, as Save writes it.
    Bytes StartUpImage() {
        // Builds from the window as it is now, so callers take it before changing any control.
        build_image(*page);
        return Bytes(pager_image.begin(), pager_image.end());
    }

    TempFolder folder;
};

TEST_F(ImageFiles, SaveWritesTheWindowsImageAndOpenLoadsItBack) {
    const std::string path = folder.File("pager.eep");
    // The log size is taken first so that LogSince returns only this save's lines.
    const std::size_t before = log().size();
    Save(path);
    EXPECT_EQ(LogSince(before), (Lines{"Save data to " + path, "File saved.OK !"}));
    const Bytes saved = FileBytes(path);
    ASSERT_EQ(saved.size(), 256u);
    PagerImage image{};
    std::copy(saved.begin(), saved.end(), image.begin());
    EXPECT_TRUE(image_checksum_matches(image));
    EXPECT_EQ(current_file_path, path);

    // The window is restarted and its greeting changed, so a loaded image must replace that
    // greeting. Building it again then has to give the saved bytes exactly.
    Start();
    page->Hello_msg.SetText("CHANGED");
    const std::size_t opened = log().size();
    Open(path);
    EXPECT_EQ(LogSince(opened), (Lines{"Load data from " + path, "File loaded.OK !"}));
    build_image(*page);
    EXPECT_EQ(Bytes(pager_image.begin(), pager_image.end()), saved);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ImageFiles, TheExtensionChangesNothing) {
    Save(folder.File("a.eep"));
    Save(folder.File("b.obj"));
    EXPECT_EQ(FileBytes(folder.File("a.eep")), FileBytes(folder.File("b.obj")));
}

struct OpenCase {
    const char* what;
    int size;       // bytes of the file: the start-up image, cut or lengthened
    Lines log_tail; // after "Load data from ..."
};

class OpenFileSizes : public ImageFiles, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenFileSizes, OnlyAWholeImageLoads) {
    Bytes bytes = StartUpImage();
    // Pads with 0x5A or cuts. 300 keeps the whole image and adds 44 bytes; 255 loses the low
    // checksum byte; 0 leaves nothing.
    bytes.resize(static_cast<std::size_t>(GetParam().size), 0x5A);
    const std::string path = folder.File("image.eep");
    WriteFileBytes(path, bytes);
    page->Hello_msg.SetText("CHANGED");
    const auto before_settings = WindowSettings(*page);
    const std::size_t before = log().size();
    Open(path);
    Lines expected{"Load data from " + path};
    expected.insert(expected.end(), GetParam().log_tail.begin(), GetParam().log_tail.end());
    EXPECT_EQ(LogSince(before), expected);
    // StartUpImage was built before the greeting became "CHANGED", so a loaded file shows the
    // start-up greeting.
    if (GetParam().size >= 256)
        EXPECT_EQ(page->Hello_msg.Text(), "HAPPY EVERYDAY") << "the file's greeting is loaded";
    else
        EXPECT_EQ(WindowSettings(*page), before_settings);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OpenFileSizes,
                         ::testing::Values(OpenCase{"Empty", 0, {"File read error"}},
                                           OpenCase{"Short", 255, {"File read error"}},
                                           OpenCase{"Exact", 256, {"File loaded.OK !"}},
                                           OpenCase{"Longer", 300, {"File loaded.OK !"}}),
                         [](const auto& info) { return info.param.what; });

TEST_F(ImageFiles, OpenOfAMissingFileOrAFolderCannotOpen) {
    // A missing file and a path that names a folder both log the open error after the load line.
    for (const std::string& path : {folder.File("missing.eep"), folder.path().string()}) {
        const std::size_t before = log().size();
        Open(path);
        EXPECT_EQ(LogSince(before), (Lines{"Load data from " + path, open_error}));
    }
}

struct RefusedCase {
    const char* what;
    void (*change)(Bytes&);
    const char* message;
};

class RefusedImages : public ImageFiles, public ::testing::WithParamInterface<RefusedCase> {};

// A refused image shows one box, adds no log line past the first and leaves the window as it
// was.
TEST_P(RefusedImages, ShowOneBoxAndLeaveTheWindowAlone) {
    Bytes bytes = StartUpImage();
    GetParam().change(bytes);
    const std::string path = folder.File("refused.eep");
    WriteFileBytes(path, bytes);
    page->Hello_msg.SetText("CHANGED");
    const auto settings = WindowSettings(*page);
    const std::size_t before = log().size();
    Open(path);
    EXPECT_EQ(ui.messages, Lines{GetParam().message});
    EXPECT_EQ(LogSince(before), Lines{"Load data from " + path});
    EXPECT_EQ(WindowSettings(*page), settings);
}

INSTANTIATE_TEST_SUITE_P(
    Images, RefusedImages,
    ::testing::Values(
        RefusedCase{"BothChecksumBytesWrong",
                    [](Bytes& b) {
                        // Flips the lowest bit of both checksum bytes, so neither matches.
                        b[0xFE] ^= 0x01;
                        b[0xFF] ^= 0x01;
                    },
                    "checksum is error!"},
        RefusedCase{"LowChecksumByteWrong", [](Bytes& b) { b[0xFF] ^= 0x80; },
                    "checksum is error!"},
        RefusedCase{"OtherModel",
                    [](Bytes& b) {
                        // Sets bit 5 of byte 0x50, the bit the model choice takes. The fresh
                        // checksum means only the model check can refuse the image.
                        b[0x50] |= 0x20;
                        StoreChecksum(b);
                    },
                    "Model Error, please check..."},
        RefusedCase{"FrequencyDigitNotADigit",
                    [](Bytes& b) {
                        // 0x39 is the second frequency byte. Its low nibble 0xA is not a decimal
                        // digit, while the checksum is made right again.
                        b[0x39] = 0x3A;
                        StoreChecksum(b);
                    },
                    "Image error: the frequency holds a character that is not a digit. Nothing "
                    "was loaded."},
        RefusedCase{"AddressDigitNotADigit",
                    [](Bytes& b) {
                        // Addresses start at 0x08 with 4 bytes each, so address 3 ends at 0x08 + 8
                        // + 3 = 0x13. 0xC0 puts 0xC in that byte's high nibble, which holds the
                        // address's last digit.
                        b[0x08 + 4 * 2 + 3] = 0xC0;
                        StoreChecksum(b);
                    },
                    "Image error: the address 3 holds a character that is not a digit. Nothing "
                    "was loaded."}),
    [](const auto& info) { return info.param.what; });

// Loading an image leaves the window as reading the same image from a pager does: the
// frequency on the file's own step and the enabled states that follow from the values.
TEST_F(ImageFiles, OpenShowsTheFileOnItsOwnStepWithItsRulesApplied) {
    // Step index 1 is 5 kHz. FrequencyExit and Urgent_call_addrChange run as leaving and changing
    // those controls would, so the saved image carries the rules' results.
    page->Frequency_step.SetItemIndex(1);
    page->Frequency.SetText("138.95500");
    page->FrequencyExit();
    page->Urgent_call_addr.SetItemIndex(2);
    page->Urgent_call_addrChange();
    page->lcdmannulCB.SetItemIndex(0);
    const std::string path = folder.File("step.eep");
    Save(path);

    Start();
    // Guards the final check: without it, the disabled LcdorderComb after Open could be mere
    // start-up state.
    ASSERT_TRUE(page->LcdorderComb.Enabled()) << "left enabled at start-up";
    Open(path);
    EXPECT_EQ(page->Frequency.Text(), "138.95500");
    EXPECT_EQ(page->Frequency_step.Text(), "5kHz");
    EXPECT_TRUE(page->Urgent_call_tone.Enabled());
    EXPECT_FALSE(page->LcdorderComb.Enabled());
}

TEST_F(ImageFiles, SaveFillsTheFieldBeingEditedAsLeavingItWould) {
    // The field keeps focus, so its text is still the raw "123". Save must pad it to eight digits
    // as leaving would, giving bytes 0 0 0 0 0 1 2 3.
    page->Serial_no.SetFocus();
    page->Serial_no.SetText("123");
    const std::string path = folder.File("serial.eep");
    Save(path);
    const Bytes saved = FileBytes(path);
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 8), (Bytes{0, 0, 0, 0, 0, 1, 2, 3}));
    EXPECT_EQ(page->Serial_no.Text(), "00000123");
}

TEST_F(ImageFiles, SaveReplacesAnExistingFileWithoutAsking) {
    const std::string path = folder.File("old.eep");
    // 1000 bytes are longer than an image, so equal bytes afterwards also show that the old file's
    // tail is gone.
    WriteFileBytes(path, Bytes(1000, 0x11));
    Save(path);
    EXPECT_EQ(FileBytes(path), StartUpImage());
    // Only the saved name remains: no backup or temporary file is left beside it.
    EXPECT_EQ(folder.Names(), Lines{"old.eep"});
}

TEST_F(ImageFiles, SaveWhereNoFileCanBeMadeCreatesNothing) {
    std::filesystem::create_directory(folder.File("a folder"));
    // One path has no parent folder and the other names a folder, so no file can be made at
    // either.
    for (const std::string& path : {folder.File("no such folder/x.eep"), folder.File("a folder")}) {
        const std::size_t before = log().size();
        Save(path);
        EXPECT_EQ(LogSince(before), (Lines{"Save data to " + path, open_error}));
    }
    EXPECT_EQ(folder.Names(), Lines{"a folder"});
    EXPECT_TRUE(std::filesystem::is_empty(folder.File("a folder")));
}

TEST_F(ImageFiles, SaveIntoAReadOnlyFolderLeavesTheOldFile) {
    // Read-only permissions do not stop the superuser, so the failure this test needs would not
    // happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write into any folder";
    const std::string path = folder.File("old.eep");
    WriteFileBytes(path, Bytes(256, 0x11));
    // Only the folder loses write permission; the old file itself stays writable. The save must
    // still end in the open error and keep the old bytes.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_exec);
    Save(path);
    EXPECT_EQ(log().back(), open_error);
    EXPECT_EQ(FileBytes(path), Bytes(256, 0x11));
}

// A disk that fills up half-way: the file-size limit cuts the write short.
TEST_F(ImageFiles, AFailingWriteLeavesTheOldFileAndNoTemporaryFile) {
    const std::string path = folder.File("old.eep");
    WriteFileBytes(path, Bytes(256, 0x11));
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored so that passing the size limit fails the write with an error instead of
    // ending the test process.
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 100 bytes is under the 256 an image needs, so the write stops part-way.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Save(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);

    EXPECT_EQ(log().back(), "File write error");
    EXPECT_EQ(FileBytes(path), Bytes(256, 0x11));
    EXPECT_EQ(folder.Names(), Lines{"old.eep"});
}

// No answers are queued, so each dialog is shown and cancelled. Nothing is logged, saved, loaded
// or remembered as the current file.
TEST_F(ImageFiles, CancelInEitherDialogDoesNothing) {
    const auto settings = WindowSettings(*page);
    const std::size_t before = log().size();
    page->Save1.UserClick();
    page->Open1.UserClick();
    EXPECT_EQ(log().size(), before);
    EXPECT_EQ(WindowSettings(*page), settings);
    EXPECT_TRUE(current_file_path.empty());
    EXPECT_EQ(ui.dialogs_shown.size(), 2u);
}

} // namespace
