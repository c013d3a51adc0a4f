/*
 * Tests the event rules of the form controls: which code or user changes run OnChange and OnClick,
 * and how an exception in an event reaches the ui. It also covers how typing keeps to an edit's
 * limits, what key handlers can discard or replace, and which controls may take the focus. A page
 * switch can be held back by an exit handler. Window builds the control tree and counts handler
 * runs, and FormEvents joins it with a RecordingUi whose exceptions and caption the tests read.
 */
#include "check_box.h"
#include "combo_box.h"
#include "edit.h"
#include "exception.h"
#include "form.h"
#include "page_control.h"
#include "recording_ui.h"

#include <gtest/gtest.h>

using namespace form;

namespace {

// A window with one page control of two pages, an edit, a combo box and a check box on the
// first page, and an edit on the second; every handler counts its runs.
struct Window {
    // The pages are added first then second, and the tests rely on the first being the shown page
    // at the start. The items A, B and C make index 1 "B" and index 3 outside the list.
    Window() {
        pages.SetParent(&window);
        pages.AddPage(first);
        pages.AddPage(second);
        edit.SetParent(&first);
        combo.SetParent(&first);
        box.SetParent(&first);
        other.SetParent(&second);
        combo.SetItems({"A", "B", "C"});
        edit.OnChange = [this] {
            ++changes;
        };
        combo.OnChange = [this] {
            ++changes;
        };
        box.OnClick = [this] {
            ++clicks;
        };
    }

    TForm window;
    TPageControl pages;
    TTabSheet first, second;
    TEdit edit, other;
    TComboBox combo;
    TCheckBox box;
    int changes = 0;
    int clicks = 0;
};

class FormEvents : public ::testing::Test, public Window {
protected:
    RecordingUi ui;
};

// Each case gets a fresh Window, so its counts start at zero. The table shows that SetText runs
// OnChange only when the text changes, that SetItemIndex runs none, and that SetChecked runs
// OnClick only on a new value.
TEST(FormEventRules, CodeAndUserChangesRunTheHandlersTheControlPromises) {
    RecordingUi ui;
    struct Case {
        const char* what;
        std::function<void(Window&)> act;
        int changes;
        int clicks;
    };
    const Case cases[] = {
        {"edit text set to a new text", [](Window& w) { w.edit.SetText("x"); }, 1, 0},
        {"edit text set to the same text",
         [](Window& w) {
             w.edit.SetText("x");
             w.edit.SetText("x");
         },
         1, 0},
        {"edit text typed", [](Window& w) { w.edit.UserKeyPress('a'); }, 1, 0},
        {"edit text pasted", [](Window& w) { w.edit.UserSetText("pasted"); }, 1, 0},
        {"combo entry chosen by code", [](Window& w) { w.combo.SetItemIndex(2); }, 0, 0},
        {"combo entry chosen from the list", [](Window& w) { w.combo.UserSelect(1); }, 1, 0},
        {"check box set to a new value", [](Window& w) { w.box.SetChecked(true); }, 0, 1},
        {"check box set to its value", [](Window& w) { w.box.SetChecked(false); }, 0, 0},
        {"check box clicked", [](Window& w) { w.box.UserClick(); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        c.act(w);
        EXPECT_EQ(w.changes, c.changes);
        EXPECT_EQ(w.clicks, c.clicks);
    }
    EXPECT_TRUE(ui.exceptions.empty());
}

// Each pass first chooses B so that the out-of-range index visibly clears both the index and the
// text.
TEST_F(FormEvents, AnIndexOutsideTheListLeavesNoEntryChosen) {
    for (int index : {3, 7, -5}) {
        combo.SetItemIndex(1);
        combo.SetItemIndex(index);
        EXPECT_EQ(combo.ItemIndex(), -1) << index;
        EXPECT_EQ(combo.Text(), "");
    }
    combo.SetItemIndex(1);
    EXPECT_EQ(combo.Text(), "B");
}

// An exception from OnChange during SetText is shown, with the caption z4_prog. SetText still
// returns, so the rest of the event runs.
TEST_F(FormEvents, AnErrorInAnEventIsShownAndTheCodeThatCausedItGoesOn) {
    edit.OnChange = [] {
        throw EConvertError("'x' is not a valid integer value");
    };
    bool went_on = false;
    Application().RunEvent([&] {
        edit.SetText("x");
        went_on = true;
    });
    EXPECT_TRUE(went_on);
    ASSERT_EQ(ui.exceptions.size(), 1u);
    EXPECT_EQ(ui.exceptions[0], "'x' is not a valid integer value");
    EXPECT_EQ(ui.last_caption, "z4_prog");
}

// A handler called straight, not through a control, throws out to RunEvent: the lines after it are
// skipped and the message is shown once.
TEST_F(FormEvents, AnErrorInADirectlyCalledHandlerEndsTheCommandAndIsShownAtItsBoundary) {
    auto handler = [] {
        throw EConvertError("bad");
    };
    bool went_on = false;
    Application().RunEvent([&] {
        handler();
        went_on = true;
    });
    EXPECT_FALSE(went_on);
    EXPECT_EQ(ui.exceptions, std::vector<std::string>{"bad"});
}

// Typing "abcd" under MaxLength 3 and upper case gives "ABC", while SetText keeps neither limit. A
// read-only edit drops the typed key.
TEST_F(FormEvents, TypingKeepsToMaxLengthCaseAndReadOnlyButCodeDoesNot) {
    edit.MaxLength = 3;
    edit.CharCase = TEditCharCase::UpperCase;
    for (char c : std::string("abcd"))
        edit.UserKeyPress(c);
    EXPECT_EQ(edit.Text(), "ABC");
    edit.SetText("longer than three");
    EXPECT_EQ(edit.Text(), "longer than three");

    other.ReadOnly = true;
    other.UserKeyPress('1');
    EXPECT_EQ(other.Text(), "");
}

// Setting the key to '\0' discards it and any other value replaces it, so "axyb" types "azb".
// Backspace still removes the last character.
TEST_F(FormEvents, AKeyPressHandlerDiscardsOrReplacesTheTypedCharacter) {
    edit.OnKeyPress = [](char& key) {
        key = key == 'x' ? '\0' : (key == 'y' ? 'z' : key);
    };
    for (char c : std::string("axyb"))
        edit.UserKeyPress(c);
    EXPECT_EQ(edit.Text(), "azb");
    edit.UserKeyPress('\b');
    EXPECT_EQ(edit.Text(), "az");
}

// UserKeyPress and UserKeyDown report whether the box acts; once the handlers zero the key, both
// report false.
TEST_F(FormEvents, ComboKeyHandlersDecideWhetherTheBoxActs) {
    EXPECT_TRUE(combo.UserKeyPress('a'));
    combo.OnKeyPress = [](char& key) {
        key = '\0';
    };
    combo.OnKeyDown = [](std::uint16_t& key) {
        key = 0;
    };
    EXPECT_FALSE(combo.UserKeyPress('a'));
    EXPECT_FALSE(combo.UserKeyDown(0x28));
}

// The other edit sits on the hidden second page, and disabling the first sheet blocks the edit
// inside it. Once the second page is shown, the other edit can take the focus.
TEST_F(FormEvents, FocusGoesOnlyToEnabledControlsOnTheShownPage) {
    edit.SetFocus();
    EXPECT_TRUE(edit.Focused());
    EXPECT_THROW(other.SetFocus(), EInvalidOperation);
    box.SetEnabled(false);
    EXPECT_THROW(box.SetFocus(), EInvalidOperation);
    first.SetEnabled(false);
    EXPECT_THROW(edit.SetFocus(), EInvalidOperation);
    try {
        other.SetFocus();
    } catch (const EInvalidOperation& error) {
        EXPECT_STREQ(error.what(), "Cannot focus a disabled or invisible window");
    }
    pages.SetActivePage(&second);
    EXPECT_NO_THROW(other.SetFocus());
}

// FocusChanged moves the focus as the user would. Leaving edit runs its exit once, and the
// SetFocus inside it keeps edit active. The box never held the focus, so its exit must not run.
TEST_F(FormEvents, LeavingAControlRunsItsExitAndAnExitMayKeepTheFocus) {
    int exits = 0;
    edit.OnExit = [&] {
        ++exits;
        edit.SetFocus();
    };
    box.OnExit = [&] {
        ADD_FAILURE() << "the box that never got the focus ran its exit";
    };
    window.FocusChanged(&edit);
    window.FocusChanged(&box);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(window.ActiveControl(), &edit);
}

// The failed SetFocus inside the exit is shown through the ui, and the focus still moves to the
// box.
TEST_F(FormEvents, AnExitThatFocusesAHiddenFieldShowsTheError) {
    edit.OnExit = [&] {
        other.SetFocus();
    };
    window.FocusChanged(&edit);
    window.FocusChanged(&box);
    EXPECT_EQ(ui.exceptions,
              std::vector<std::string>{"Cannot focus a disabled or invisible window"});
    EXPECT_EQ(window.ActiveControl(), &box);
}

} // namespace

// UserSelectPage reports false and keeps the first page while the focused edit's exit takes the
// focus back. With no exit handler the switch goes through.
TEST_F(FormEvents, APageSwitchWaitsForTheFocusedFieldToLetGo) {
    window.FocusChanged(&edit);
    edit.OnExit = [&] {
        edit.SetFocus();
    };
    EXPECT_FALSE(pages.UserSelectPage(&second));
    EXPECT_EQ(pages.ActivePage(), &first);
    EXPECT_EQ(window.ActiveControl(), &edit);

    edit.OnExit = nullptr;
    EXPECT_TRUE(pages.UserSelectPage(&second));
    EXPECT_EQ(pages.ActivePage(), &second);
    EXPECT_TRUE(ui.exceptions.empty());
}
