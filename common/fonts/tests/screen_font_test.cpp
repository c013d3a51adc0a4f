/*
 * Checks ScreenFont against the system's font matching. The named faces, in any letter case, must
 * come out as their replacement family with the right pitch. Other faces keep their own name, and
 * the height and bold arguments must reach the pixel size and the weight.
 */
#include "screen_font.h"

#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

using namespace screen_fonts;

namespace {

struct FaceCase {
    const char* face;
    const char* shownFace;
    bool fixedPitch;
};

// GoogleTest uses this to print each parameter, so a failing case shows its face name.
void PrintTo(const FaceCase& faceCase, std::ostream* out) {
    *out << faceCase.face;
}

class NamedFaces : public testing::TestWithParam<FaceCase> {};

// The Liberation faces come with the build's packages (fonts-liberation).
TEST_P(NamedFaces, AreShownInTheirMetricCompatibleFace) {
    const QFont font = ScreenFont(GetParam().face, -12, false);
    // QFontInfo reports the face the system actually chose, so these cases depend on the installed
    // fonts.
    const QFontInfo shown(font);
    EXPECT_EQ(shown.family().toStdString(), GetParam().shownFace);
    EXPECT_EQ(shown.fixedPitch(), GetParam().fixedPitch);
}

INSTANTIATE_TEST_SUITE_P(Faces, NamedFaces,
                         testing::Values(FaceCase{"Courier", "Liberation Mono", true},
                                         FaceCase{"Courier New", "Liberation Mono", true},
                                         FaceCase{"courier new", "Liberation Mono", true},
                                         FaceCase{"MS Sans Serif", "Liberation Sans", false},
                                         FaceCase{"Arial", "Liberation Sans", false},
                                         FaceCase{"ARIAL", "Liberation Sans", false},
                                         FaceCase{"Times New Roman", "Liberation Serif", false}));

TEST(ScreenFont, OtherFacesAreAskedForByTheirOwnName) {
    // Names that start like a mapped face still pass through unchanged.
    for (const char* face : {"Verdana", "Arial Black", "Courier 10 Pitch"})
        EXPECT_EQ(ScreenFont(face, -12, false).families(), QStringList{face}) << face;
}

struct HeightCase {
    int height;
    int pixelSize;
};

TEST(ScreenFont, NegativeHeightIsTheCharacterHeightAndPositiveTheCellHeight) {
    for (const HeightCase& c :
         {HeightCase{-11, 11}, HeightCase{-32, 32}, HeightCase{15, 12}, HeightCase{1, 1}})
        EXPECT_EQ(ScreenFont("Arial", c.height, false).pixelSize(), c.pixelSize) << c.height;
}

TEST(ScreenFont, BoldOrNormalWeight) {
    EXPECT_EQ(ScreenFont("Arial", -12, true).weight(), QFont::Bold);
    EXPECT_EQ(ScreenFont("Arial", -12, false).weight(), QFont::Normal);
}

} // namespace
