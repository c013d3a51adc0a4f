/*
 * Tests how start-up turns command-line parameters into options, a window title and the document
 * to open. Parameterised tables pair parameters with the value expected after StartUpTest::Start.
 * RootPaths calls ParseCommandLine directly with its own existence check. The remaining tests look
 * at the opened document, at the shell's frame, title and visibility, and at the messages shown.
 */
#include "non_file.h"
#include "start_up_fixture.h"

#include <ostream>

using namespace lectern::app;
using namespace lectern::common;

namespace {

using Params = std::vector<std::string>;

template <typename Value> struct OptionCase {
    Params params;
    Value expected;
};

template <typename Value> void PrintTo(const OptionCase<Value>& optionCase, std::ostream* out) {
    for (const std::string& param : optionCase.params)
        *out << '[' << param << ']';
}

// Background and text colour as r,g,b of each.
struct Colors {
    int back[3];
    int text[3];
};

// Each case gives parameters and the expected background and text colours; by default the page is
// 255,255,226 on 0,0,0. A single value or an empty first value leaves the default, and a later
// option wins. 300 comes out as 44 and -1 as 255. Blanks, a plus sign and trailing text around
// numbers are accepted, and a fourth value is ignored.
const OptionCase<Colors> color_cases[] = {
    {{}, {{255, 255, 226}, {0, 0, 0}}},
    {{"/COLOR=0,0,128"}, {{0, 0, 128}, {0, 0, 0}}},
    {{"-color=0,0,128"}, {{0, 0, 128}, {0, 0, 0}}},
    {{"/COLOR=17"}, {{255, 255, 226}, {0, 0, 0}}},
    {{"/COLOR=,5,5"}, {{255, 255, 226}, {0, 0, 0}}},
    {{"/COLOR="}, {{255, 255, 226}, {0, 0, 0}}},
    {{"/COLOR=10,20"}, {{10, 255, 226}, {0, 0, 0}}},
    {{"/COLOR=300,-1,0"}, {{44, 255, 0}, {0, 0, 0}}},
    {{"/COLOR=1,2,3,4"}, {{1, 2, 3}, {0, 0, 0}}},
    {{"/COLOR= 7, +8,9x"}, {{7, 8, 9}, {0, 0, 0}}},
    {{"/COLOR=1,2,3", "/COLOR=4,5,6"}, {{4, 5, 6}, {0, 0, 0}}},
    {{"/TEXT=255,0,0"}, {{255, 255, 226}, {255, 0, 0}}},
    {{"/TEXT=7"}, {{255, 255, 226}, {0, 0, 0}}},
    {{"-Text=1,2,3", "/color=4,5,6"}, {{4, 5, 6}, {1, 2, 3}}},
};

class ColorOptions : public StartUpTest, public testing::WithParamInterface<OptionCase<Colors>> {};

TEST_P(ColorOptions, GiveThePageColors) {
    ASSERT_TRUE(Start(GetParam().params));
    const auto& [back, text] = GetParam().expected;
    EXPECT_EQ(app->Options().m_crBackground, MakeColorRef(back[0], back[1], back[2]));
    EXPECT_EQ(app->Options().m_crText, MakeColorRef(text[0], text[1], text[2]));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ColorOptions, testing::ValuesIn(color_cases));

// The face keeps its letter case as written, and an empty /FONT= gives Courier back even after
// another face. The table expects "Times New Roman" to leave Courier.
const OptionCase<const char*> font_cases[] = {
    {{}, "Courier"},
    {{"/FONT=Times New Roman"}, "Courier"},
    {{"/FONT=courier new"}, "courier new"},
    {{"/FONT=arial black"}, "arial black"},
    {{"-font=MyVerdanaSans"}, "MyVerdanaSans"},
    {{"/FONT="}, "Courier"},
    {{"/FONT=Arial", "/FONT="}, "Courier"},
};

class FontOptions : public StartUpTest,
                    public testing::WithParamInterface<OptionCase<const char*>> {};

TEST_P(FontOptions, GiveTheFontFace) {
    ASSERT_TRUE(Start(GetParam().params));
    EXPECT_EQ(app->Options().m_strFontName, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, FontOptions, testing::ValuesIn(font_cases));

// A later /ICON=0 leaves an earlier choice in force. With no icon option, or an empty value, the
// small icon stays 0.
const OptionCase<int> icon_cases[] = {
    {{}, 0},
    {{"/ICON=2"}, help_page_icon},
    {{"/ICON=12"}, note_pad_icon},
    {{"/ICON=1", "/ICON=3"}, note_pad_icon},
    {{"/ICON=2", "/ICON=0"}, help_page_icon},
    {{"/ICON=0"}, 0},
    {{"/ICON="}, 0},
    {{"-icon=1"}, note_pad_icon},
};

class IconOptions : public StartUpTest, public testing::WithParamInterface<OptionCase<int>> {};

TEST_P(IconOptions, ChooseTheSmallIcon) {
    ASSERT_TRUE(Start(GetParam().params));
    EXPECT_EQ(app->Options().m_nSmallIcon, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, IconOptions, testing::ValuesIn(icon_cases));

// /NOMENU drops the menu in either case and with either / or -, and so does /NOMENUS. A doubled
// slash or an unknown word leaves the menu, and a later /MENU does not bring it back.
const OptionCase<bool> menu_cases[] = {
    {{}, true},
    {{"/NOMENU"}, false},
    {{"-nomenu"}, false},
    {{"/NOMENUS"}, false},
    {{"//NOMENU"}, true},
    {{"/XYZ"}, true},
    {{"/NOMENU", "/MENU"}, false},
};

class MenuOptions : public StartUpTest, public testing::WithParamInterface<OptionCase<bool>> {};

TEST_P(MenuOptions, ShowOrDropTheMenu) {
    ASSERT_TRUE(Start(GetParam().params));
    EXPECT_EQ(app->Options().m_bShowMenu, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, MenuOptions, testing::ValuesIn(menu_cases));

struct RootPathCase {
    const char* param;
    bool exists;
    const char* file; // the file to open; empty when the parameter is an option
    bool showMenu;
};

void PrintTo(const RootPathCase& rootCase, std::ostream* out) {
    *out << rootCase.param << (rootCase.exists ? " (exists)" : "");
}

class RootPaths : public testing::TestWithParam<RootPathCase> {};

// Files directly under the root folder cannot be made by a test, so the file test is a stand-in.
TEST_P(RootPaths, AnExistingFileWinsOverAnUnknownOption) {
    const RootPathCase& c = GetParam();
    const ProgramArguments args({c.param});
    CLecternCommandLineInfo info;
    // Only the case's own parameter exists, and only when exists is set; no real file is looked
    // up.
    ParseCommandLine(info, args.argc(), args.argv(),
                     [&](const std::string& path) { return c.exists && path == c.param; });
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_nShellCommand, *c.file ? CLecternCommandLineInfo::ShellCommand::FileOpen
                                            : CLecternCommandLineInfo::ShellCommand::FileNew);
    EXPECT_EQ(info.m_bShowMenu, c.showMenu);
}

// A parameter starting with '/' becomes the file only when it exists and is not an option word,
// and a missing one is passed over. /nomenu.txt is taken as the option even when it exists, and a
// parameter starting with '-' is never a file.
INSTANTIATE_TEST_SUITE_P(CommandLines, RootPaths,
                         testing::Values(RootPathCase{"/notes.txt", true, "/notes.txt", true},
                                         RootPathCase{"/notes.txt", false, "", true},
                                         RootPathCase{"/NOMENU", true, "", false},
                                         RootPathCase{"/nomenu.txt", true, "", false},
                                         RootPathCase{"-notes.txt", true, "", true}));

TEST(IsExistingFile, TellsFilesFromFoldersAndMissingPaths) {
    TempFolder folder;
    EXPECT_TRUE(IsExistingFile(folder.Write("notes.txt", "x")));
    EXPECT_FALSE(IsExistingFile(folder.MakeFolder("notes")));
    EXPECT_FALSE(IsExistingFile((folder.path() / "missing.txt").string()));
}

} // namespace

TEST_F(StartUpTest, WithoutParametersOrDefaultFilesShowsAnEmptyUntitledDocument) {
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(app->Document().GetTitle(), "Untitled");
    EXPECT_EQ(app->Options().m_rectWindow, WindowRect{});
    EXPECT_EQ(app->Options().m_nIconChoice, 0);
    EXPECT_TRUE(shell.frameCreated);
    EXPECT_EQ(shell.title, "");
    EXPECT_TRUE(shell.shown);
    EXPECT_TRUE(messages.empty());
}

// -1 for left and top sets the window against the right and bottom edges: 1024 - 400 = 624 and 739
// - 300 = 439. So the fixture's screen gives the window 1024 by 739 pixels.
TEST_F(StartUpTest, WindowOptionPlacesTheWindowOnTheScreen) {
    ASSERT_TRUE(Start({"/window=-1,-1,400,300"}));
    EXPECT_EQ(app->Options().m_rectWindow, (WindowRect{624, 439, 1024, 739}));
}

TEST_F(StartUpTest, QuotedTitleReplacesTheWindowTitle) {
    ASSERT_TRUE(Start({"/title=My Help"}));
    EXPECT_EQ(shell.title, "My Help");
}

// The title takes only its own parameter, and the following plain word opens as the document, here
// the file written as Help.
TEST_F(StartUpTest, UnquotedTitleEndsAtTheBlankAndTheRestIsTheFile) {
    folder.Write("Help", "the help\n");
    ASSERT_TRUE(Start({"/TITLE=My", "Help"}));
    EXPECT_EQ(shell.title, "My");
    EXPECT_EQ(app->Document().GetTitle(), "Help");
}

// Only the first plain word is opened; the missing second file brings no message.
TEST_F(StartUpTest, FirstOfTwoFilesIsOpened) {
    folder.Write("a.txt", "a\n");
    ASSERT_TRUE(Start({"a.txt", "missing.txt"}));
    EXPECT_EQ(app->Document().GetTitle(), "a.txt");
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartUpTest, OptionsMayFollowTheFile) {
    folder.Write("a.txt", "a\n");
    ASSERT_TRUE(Start({"a.txt", "-NOMENU"}));
    EXPECT_EQ(app->Document().GetTitle(), "a.txt");
    EXPECT_FALSE(app->Options().m_bShowMenu);
}

// Without a leading / or - the word is a file name. It is looked for in the fixture's folder and
// reported with its full path, and start-up then fails before any frame is made, with the menu
// still on.
TEST_F(StartUpTest, UnmarkedNomenuIsAFileName) {
    EXPECT_FALSE(Start({"NOMENU"}));
    EXPECT_EQ(messages, Params{(folder.path() / "NOMENU").string() + " was not found."});
    EXPECT_TRUE(app->Options().m_bShowMenu);
    EXPECT_FALSE(shell.frameCreated);
    EXPECT_FALSE(shell.shown);
}

TEST_F(StartUpTest, AFullPathNamesTheFileWhileSlashWordsStayOptions) {
    folder.Write("readme.txt", "default\n");
    folder.Write("mine.txt", "mine\n");
    const std::string full_path = (folder.path() / "mine.txt").string();
    // "/TITLE=a/b" keeps its slash, and "//NOMENU" and "/XYZ" are passed over. The full path opens
    // although readme.txt is in the folder, and the final /NOMENU still drops the menu.
    ASSERT_TRUE(Start({"/TITLE=a/b", "//NOMENU", "/XYZ", full_path, "/NOMENU"}));
    EXPECT_EQ(app->Document().GetTitle(), "mine.txt");
    EXPECT_EQ(shell.title, "a/b");
    EXPECT_FALSE(app->Options().m_bShowMenu);
    EXPECT_TRUE(messages.empty());
}

TEST_F(StartUpTest, NamedFileWinsOverTheDefaultFile) {
    folder.Write("readme.txt", "default\n");
    folder.Write("mine.txt", "mine\n");
    ASSERT_TRUE(Start({"mine.txt"}));
    EXPECT_EQ(app->Document().GetTitle(), "mine.txt");
}

TEST_F(StartUpTest, MissingNamedFileEndsStartUpWithoutTryingTheDefaultFile) {
    folder.Write("readme.txt", "default\n");
    EXPECT_FALSE(Start({"gone.txt"}));
    EXPECT_EQ(messages, Params{(folder.path() / "gone.txt").string() + " was not found."});
    EXPECT_FALSE(shell.frameCreated);
}

// /NOMENU is an option, so no file is named, and help.txt is chosen ahead of readme.htm.
TEST_F(StartUpTest, DefaultFileIsOpenedWhenNoneIsNamed) {
    folder.Write("help.txt", "help\n");
    folder.Write("readme.htm", "<HTML>\n");
    ASSERT_TRUE(Start({"/NOMENU"}));
    EXPECT_EQ(app->Document().GetTitle(), "help.txt");
}

// A FIFO with no writer and a device without end are refused at once, as any file that cannot
// be opened.
class NamedNonFile : public StartUpTest, public testing::WithParamInterface<const char*> {
protected:
    // The non-file is made before Start, and the denial message carries the full path returned
    // here.
    std::string Path() { return MakeNonFile(folder, GetParam()); }
};

TEST_P(NamedNonFile, IsDeniedAndEndsStartUp) {
    const std::string path = Path();
    EXPECT_FALSE(Start({GetParam()}));
    EXPECT_EQ(messages, Params{"Access to " + path + " was denied."});
    EXPECT_FALSE(shell.shown);
}

INSTANTIATE_TEST_SUITE_P(Named, NamedNonFile, non_file_names, NonFileCaseName);

// The folder readme.txt is found first as the default file and is denied; help.txt is not tried in
// its place.
TEST_F(StartUpTest, FolderNamedLikeTheDefaultFileIsDenied) {
    folder.MakeFolder("readme.txt");
    folder.Write("help.txt", "help\n");
    EXPECT_FALSE(Start({}));
    EXPECT_EQ(messages,
              Params{"Access to " + (folder.path() / "readme.txt").string() + " was denied."});
    EXPECT_FALSE(shell.shown);
}
