// The image-file dialogs offer the window's filter as Qt name filters.
#include "qt_ui_services.h"

#include <gtest/gtest.h>

using namespace qt_skin;

TEST(FileDialogFilter, EachDescriptionStandsWithItsPattern) {
    EXPECT_EQ(NameFilters("*.eep|*.eep|*.txt|*.txt|*.obj|*.obj"),
              QStringList({"*.eep (*.eep)", "*.txt (*.txt)", "*.obj (*.obj)"}));
    EXPECT_EQ(NameFilters("Images|*.eep"), QStringList({"Images (*.eep)"}));
    EXPECT_TRUE(NameFilters("").isEmpty());
}
