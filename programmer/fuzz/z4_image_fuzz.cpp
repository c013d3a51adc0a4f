// A file opened with File > Open in a newly started window, the file dialog answered with it.
// Open refuses a file shorter than an image, an image whose checksum is wrong, an image of the
// other model and one whose address or frequency digits are no digits: each with its one line
// or message, and the window left as it was. Any other image loads, unless an address out of
// range in a greyed row stops Open with the error box that says the row cannot take the focus;
// no other error box shows. A loaded image saved with File > Save and opened again in another new
// window shows the same window, control by control, but for what saving changes by design: message
// characters that the pager's character table lacks are saved as "0", and a list without a chosen
// entry is saved as a fixed value of its own. Saved once more, the window gives the same file.
// An image that the window holds exactly (every setting's field holding a value the setting can
// show, every other bit what the build writes) loads and is saved byte for byte as it was.
#include "file_bytes.h"
#include "fresh_window.h"
#include "held_image.h"
#include "image_layout.h"
#include "temp_folder.h"
#include "window_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace model;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

constexpr std::size_t image_size = 256;

void Fail(const char* what, const Lines& log = {}) {
    std::fprintf(stderr, "%s\n", what);
    for (const std::string& line : log)
        std::fprintf(stderr, "  log: %s\n", line.c_str());
    std::abort();
}

// The sum of bytes 0x00 to 0xFD, high byte first.
std::uint16_t ChecksumOf(const Bytes& file) {
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < image::checksum; ++i)
        sum = static_cast<std::uint16_t>(sum + file[i]);
    return sum;
}

bool ChecksumMatches(const Bytes& file) {
    const std::uint16_t sum = ChecksumOf(file);
    return file[image::checksum] == sum >> 8 && file[image::checksum + 1] == (sum & 0xFF);
}

void StoreChecksum(Bytes& file) {
    const std::uint16_t sum = ChecksumOf(file);
    file[image::checksum] = static_cast<std::uint8_t>(sum >> 8);
    file[image::checksum + 1] = static_cast<std::uint8_t>(sum & 0xFF);
}

bool BcdDigits(const Bytes& file, int at, int digits) {
    for (int i = 0; i < digits; ++i) {
        const std::uint8_t byte = file[static_cast<std::size_t>(at + i / 2)];
        if ((i % 2 == 0 ? byte >> 4 : byte & 0x0F) > 9)
            return false;
    }
    return true;
}

bool DigitsAreDigits(const Bytes& file) {
    for (int row = 0; row < 4; ++row)
        if (!BcdDigits(file, image::addresses + image::address_size * row, image::address_length))
            return false;
    return BcdDigits(file, image::frequency, image::frequency_length - 1);
}

// The pager's character table holds the blank, the digits and the capitals. A message is saved
// with "0" for any other character and filled up with blanks to its field's length.
std::string MessageAsSaved(const std::string& text, int length) {
    std::string saved;
    for (char c : text.substr(0, static_cast<std::size_t>(length)))
        saved += c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ? c : '0';
    saved.resize(static_cast<std::size_t>(length), ' ');
    return saved;
}

// What opening the saved file again is to show, control by control: the window's settings,
// each message as saved, and nothing for a list without a chosen entry.
using Expected = std::vector<std::optional<std::string>>;

Expected SettingsAsSaved(TMain_Page& page) {
    std::vector<form::TEdit*> messages{&page.Hello_msg};
    const auto tone_only = page.ToneOnlyMessages();
    const auto normal = page.NormalCannedMessages();
    messages.insert(messages.end(), tone_only.begin(), tone_only.end());
    messages.insert(messages.end(), normal.begin(), normal.end());
    const Lines lines = WindowSettings(page);
    Expected expected(lines.begin(), lines.end());
    const std::vector<form::TControl*> controls = SettingControls(page);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (auto* list = dynamic_cast<form::TComboBox*>(controls[i]); list && list->ItemIndex() < 0)
            expected[i].reset();
        for (form::TEdit* message : messages)
            if (controls[i] == message)
                expected[i]->replace(message->Name.size() + 1, message->Text().size(),
                                     MessageAsSaved(message->Text(), message->MaxLength));
    }
    return expected;
}

void CheckShows(TMain_Page& page, const Expected& expected) {
    const Lines shown = WindowSettings(page);
    bool same = shown.size() == expected.size();
    for (std::size_t i = 0; same && i < shown.size(); ++i)
        if (expected[i] && *expected[i] != shown[i]) {
            std::fprintf(stderr, "%s became %s\n", expected[i]->c_str(), shown[i].c_str());
            same = false;
        }
    if (!same)
        Fail("a saved image opens as another window");
}

void Open(FreshWindow& window, const std::string& path) {
    window.ui.dialog_answers.push_back(path);
    window.page.Open1.UserClick();
}

void Save(FreshWindow& window, const std::string& path) {
    window.ui.dialog_answers.push_back(path);
    window.page.Save1.UserClick();
}

// The log lines that the window added from the given count on.
Lines LogSince(FreshWindow& window, std::size_t count) {
    const Lines& log = window.page.Memo1.Lines();
    return Lines(log.begin() + static_cast<std::ptrdiff_t>(count), log.end());
}

// Opens the file in the window and checks what Open says; true when the image loaded.
bool OpenAndCheck(FreshWindow& window, const std::string& path, const Bytes& file) {
    const Lines before = WindowSettings(window.page);
    const std::size_t logged = window.page.Memo1.Lines().size();
    Open(window, path);
    const Lines log = LogSince(window, logged);
    if (log.empty() || log.front() != "Load data from " + path)
        Fail("Open does not log the file it loads", log);
    const Lines& messages = window.ui.messages;
    const Lines& errors = window.ui.exceptions;
    std::string refusal;
    if (file.size() < image_size) {
        if (log != Lines{log.front(), "File read error"} || !messages.empty())
            Fail("a short file is not refused with a read error", log);
    } else if (!ChecksumMatches(file)) {
        refusal = "checksum is error!";
    } else if (file[image::display_options] & (1u << image::model_bit)) {
        refusal = "Model Error, please check...";
    } else if (!DigitsAreDigits(file)) {
        if (messages.size() != 1 || !messages.front().starts_with("Image error: "))
            Fail("an image whose digits are no digits is not refused", log);
        refusal = messages.front();
    } else {
        // An address out of range in a greyed row asks for a focus that the row cannot take.
        // The error box says so; when Open itself asked, while it filled up the fields, the
        // command ends there.
        for (const std::string& error : errors)
            if (error != "Cannot focus a disabled or invisible window")
                Fail(("Open ends in the error box: " + error).c_str(), log);
        if (!messages.empty())
            Fail("a sound image shows a message", log);
        if (log.back() != "File loaded.OK !" && errors.empty())
            Fail("a sound image does not load", log);
        return log.back() == "File loaded.OK !";
    }
    if (!errors.empty())
        Fail("a refused file shows an error box", log);
    if (!refusal.empty() && (messages != Lines{refusal} || log.size() != 1))
        Fail("a refused image is not refused with its one message", log);
    if (WindowSettings(window.page) != before)
        Fail("a refused file changes the window", log);
    return false;
}

// Saves the window's image and checks what Save says and writes.
Bytes SaveAndCheck(FreshWindow& window, const std::string& path) {
    const std::size_t logged = window.page.Memo1.Lines().size();
    Save(window, path);
    const Lines log = LogSince(window, logged);
    if (!window.ui.exceptions.empty() || log.empty() || log.back() != "File saved.OK !")
        Fail("a loaded image cannot be saved", log);
    const Bytes saved = FileBytes(path);
    if (saved.size() != image_size || !ChecksumMatches(saved))
        Fail("Save writes no whole image with its checksum");
    return saved;
}

const TempFolder& Folder() {
    static const TempFolder folder;
    return folder;
}

// Names each byte in which the saved image differs from the opened one, and fails if any does.
void CheckSavedAsOpened(const Bytes& opened, const Bytes& saved) {
    bool same = true;
    for (std::size_t at = 0; at < image_size; ++at)
        if (saved[at] != opened[at]) {
            std::fprintf(stderr, "byte 0x%02zX opened 0x%02X saved 0x%02X\n", at, opened[at],
                         saved[at]);
            same = false;
        }
    if (!same)
        Fail("an image the window holds exactly is saved with other bytes");
}

} // namespace

// The first byte's bit 0 asks for the file's checksum to be made right, so that the fuzzer
// reaches what lies behind it; its bit 1 asks for an image that the window holds exactly, made
// from the file's first 256 bytes, with its checksum. The other bytes are the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return -1;
    Bytes file(data + 1, data + size);
    const bool held_exactly = (data[0] & 2) && file.size() >= image_size;
    if (held_exactly) {
        file.resize(image_size);
        held_image::Hold(file);
    }
    if ((data[0] & 1 || held_exactly) && file.size() >= image_size)
        StoreChecksum(file);
    const std::string opened = Folder().File("opened.eep");
    const std::string saved = Folder().File("saved.eep");
    WriteFileBytes(opened, file);

    Expected loaded;
    Bytes saved_once;
    {
        FreshWindow window;
        if (!OpenAndCheck(window, opened, file)) {
            if (held_exactly)
                Fail("an image the window holds exactly does not load");
            return 0;
        }
        loaded = SettingsAsSaved(window.page);
        saved_once = SaveAndCheck(window, saved);
    }
    if (held_exactly)
        CheckSavedAsOpened(file, saved_once);
    FreshWindow window;
    if (!OpenAndCheck(window, saved, saved_once))
        Fail("a saved image does not load again");
    CheckShows(window.page, loaded);
    if (SaveAndCheck(window, saved) != saved_once)
        Fail("the same window saves another file");
    return 0;
}
