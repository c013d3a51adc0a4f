// Which character a key makes for the key handlers, and which passed keys the edit leaves to the
// desktop's edit.
#include "edit.h"
#include "key_stroke.h"
#include "recording_ui.h"

#include <gtest/gtest.h>

using namespace form;

namespace {

// A key stroke, given as key code, Ctrl, Alt and the typed Unicode character, and the character
// the key handlers should get; nullopt means they get none.
struct KeyCase {
    const char* what;
    TKeyStroke key;
    std::optional<char> character;
};

// Characters in the code page map to their byte, for example é to 0xE9, the euro sign to 0x80 and
// the curly quote to 0x93. Characters outside it, even beyond 16 bits, all become 0x81. Ctrl with
// a letter gives its control code even with no typed character, as Ctrl+C shows. Ctrl+Alt counts
// as the third level, while Alt, Tab, Delete, arrows and Ctrl+digit give nothing.
TEST(KeyStroke, MakesTheCharactersTheKeyHandlersSee) {
    const KeyCase cases[] = {
        {"letter", {'A', false, false, U'a'}, 'a'},
        {"shifted digit key", {'1', false, false, U'!'}, '!'},
        {"blank", {0x20, false, false, U' '}, ' '},
        {"Latin-1 letter", {0, false, false, U'\u00E9'}, '\xE9'},
        {"euro sign", {'E', false, false, U'\u20AC'}, '\x80'},
        {"curly quote", {0, false, false, U'\u201C'}, '\x93'},
        {"letter outside the code page", {0, false, false, U'\u0416'}, '\x81'},
        {"character beyond the 16-bit plane", {0, false, false, U'\U0001F600'}, '\x81'},
        {"backspace", {vk::backspace, false, false, U'\b'}, '\b'},
        {"Enter", {vk::enter, false, false, U'\r'}, '\r'},
        {"Escape", {vk::escape, false, false, U'\x1B'}, '\x1B'},
        {"Ctrl+A", {'A', true, false, U'\x01'}, '\x01'},
        {"Ctrl+C", {'C', true, false, 0}, '\x03'},
        {"Ctrl+V", {'V', true, false, U'\x16'}, '\x16'},
        {"Ctrl+X", {'X', true, false, U'\x18'}, '\x18'},
        {"Ctrl+Z", {'Z', true, false, U'\x1A'}, '\x1A'},
        {"Ctrl+H", {'H', true, false, U'\b'}, '\b'},
        {"Ctrl+Backspace", {vk::backspace, true, false, 0}, '\x7F'},
        {"Ctrl+Enter", {vk::enter, true, false, 0}, '\n'},
        {"Ctrl+digit", {'1', true, false, U'1'}, std::nullopt},
        {"Ctrl+arrow", {0x25, true, false, 0}, std::nullopt},
        {"Ctrl+Alt as the third level", {'E', true, true, U'\u20AC'}, '\x80'},
        {"Alt+letter", {'F', false, true, U'f'}, std::nullopt},
        {"Alt+Backspace", {vk::backspace, false, true, 0}, std::nullopt},
        {"arrow", {0x25, false, false, 0}, std::nullopt},
        {"Delete", {0x2E, false, false, U'\x7F'}, std::nullopt},
        {"Tab", {0x09, false, false, U'\t'}, std::nullopt},
        {"Ctrl+Tab", {0x09, true, false, 0}, std::nullopt},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CharacterOf(c.key), c.character);
    }
}

class EditKeys : public ::testing::Test {
protected:
    RecordingUi ui;
    TEdit edit;
};

// UserKeyPress returns true for keys the desktop's edit must carry out. It returns false for ones
// the edit handles itself: 'c' makes "abc" and backspace brings it back to "ab".
TEST_F(EditKeys, AShortcutThatPassesIsLeftToTheDesktopsEdit) {
    edit.SetText("ab");
    for (char shortcut : {'\x01', '\x03', '\x16', '\x18', '\x1A', '\r', '\x1B', '\x7F'})
        EXPECT_TRUE(edit.UserKeyPress(shortcut)) << static_cast<int>(shortcut);
    EXPECT_FALSE(edit.UserKeyPress('c'));
    EXPECT_FALSE(edit.UserKeyPress('\b'));
    EXPECT_EQ(edit.Text(), "ab");
}

// Discarding Ctrl+V or turning Ctrl+X into 'x' stops either from being passed on. The replacement
// is typed into the empty text, giving "x".
TEST_F(EditKeys, AShortcutTheHandlerDiscardsOrReplacesIsNotCarriedOut) {
    edit.OnKeyPress = [](char& key) {
        key = key == '\x16' ? '\0' : (key == '\x18' ? 'x' : key);
    };
    EXPECT_FALSE(edit.UserKeyPress('\x16'));
    EXPECT_FALSE(edit.UserKeyPress('\x18'));
    EXPECT_EQ(edit.Text(), "x");
}

// The handler sees 0x81 for the outside key, but only the euro byte 0x80 is typed.
TEST_F(EditKeys, ACharacterOutsideTheCodePageReachesTheHandlerButIsNotTyped) {
    std::string seen;
    edit.OnKeyPress = [&seen](char& key) {
        seen += key;
    };
    EXPECT_FALSE(edit.UserKeyPress(outside_code_page_key));
    EXPECT_FALSE(edit.UserKeyPress('\x80'));
    EXPECT_EQ(seen, "\x81\x80");
    EXPECT_EQ(edit.Text(), "\x80");
}

} // namespace
