// Pasting, cutting and deleting are held to the field's limits as typing is.
#include "edit.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Case {
    const char* before;
    const char* after; // what the user's edit made of it
    int max_length;
    bool upper_case;
    const char* expected;
    int caret;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << '"' << c.before << "\" to \"" << c.after << "\" within " << c.max_length
         << (c.upper_case ? " upper case" : "");
}

class EditLimits : public ::testing::TestWithParam<Case> {};

TEST_P(EditLimits, KeepTheInsertedPartWithinTheLimit) {
    const Case& c = GetParam();
    form::TEdit edit;
    edit.SetText(c.before);
    edit.MaxLength = c.max_length;
    edit.CharCase = c.upper_case ? form::TEditCharCase::UpperCase : form::TEditCharCase::Normal;
    edit.UserSetText(c.after);
    EXPECT_EQ(edit.Text(), c.expected);
    EXPECT_EQ(edit.SelStart(), c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, EditLimits,
    ::testing::Values(Case{"AB", "AxyzB", 0, false, "AxyzB", 4},     // no limit
                      Case{"AB", "AxyzB", 4, false, "AxyB", 3},      // paste cut to fit
                      Case{"ABCD", "AxyzD", 4, true, "AXYD", 3},     // replaces a selection
                      Case{"ABCDE", "ABxE", 4, false, "ABxE", 3},    // fits once the selection goes
                      Case{"ABCDE", "ABCxDE", 4, false, "ABCDE", 3}, // text over the limit
                      Case{"ABCD", "AD", 4, false, "AD", 1},         // cut or delete
                      Case{"ABCD", "ABCD", 4, false, "ABCD", 4},     // nothing changed
                      Case{"", "hello world", 5, true, "HELLO", 5})); // into an empty field

} // namespace
