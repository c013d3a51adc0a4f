// Typing a frequency in the real window: digits and backspace only, the point comes by itself.
#include "main_window_fixture.h"

#include <QLineEdit>

namespace {

using FrequencyField = MainWindowTest;

TEST_F(FrequencyField, ThePointFollowsTheThirdDigitAndOtherKeysBeep) {
    Focus(page->Frequency);
    auto* line = Shown<QLineEdit>(page->Frequency);
    line->selectAll();
    // Backspace over the whole selection empties the field before typing.
    QTest::keyClick(line, Qt::Key_Backspace);
    // Of the twelve characters, only the eight digits are taken, and the point comes after the
    // third. The x, '.', ',' and a each beep, which gives 4.
    QTest::keyClicks(line, "15x0.0,0a625");
    EXPECT_EQ(line->text(), "150.00625");
    EXPECT_EQ(page->Frequency.Text(), "150.00625");
    EXPECT_EQ(ui.beeps, 4);
}

TEST_F(FrequencyField, BackspaceTakesOutThePointLikeAnyCharacter) {
    Focus(page->Frequency);
    auto* line = Shown<QLineEdit>(page->Frequency);
    line->end(false);
    // Six backspaces from the end take out the point along with the digits, leaving "138"; a
    // fourth digit then stays without a point, and no key beeps.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(line, Qt::Key_Backspace);
    EXPECT_EQ(line->text(), "138");
    QTest::keyClicks(line, "1");
    EXPECT_EQ(line->text(), "1381");
    EXPECT_EQ(ui.beeps, 0);
}

} // namespace
