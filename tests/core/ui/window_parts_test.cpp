/*
 * Checks the smaller window parts of the program: the picture toolbar's button states and bitmaps,
 * the generated button artwork, the extended-character panel and its alphabet page, the three
 * heading dialogs, the print job runner, the help window and its texts, the about box and the
 * front page. Dialogs and print jobs talk to a ScriptedPlatform. Its queued answers
 * (dialogHandlers, fontAnswers, printAnswers) must be pushed before the call that uses them. Its
 * records (fontPresets, recordedJobs, messages, printDialogs, busyDepth) are read afterwards.
 * Locale-dependent cases hold a ScopedLocale while the panel is built.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <unistd.h>

#include "core/ui/app_context.h"
#include "core/ui/artwork.h"
#include "core/ui/char_panel.h"
#include "core/ui/front_page.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/help_window.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/print/print_job.h"
#include "core/ui/scripted_platform.h"
#include "support/scoped_locale.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// ---- Toolbar

TEST(PictureToolbar, MouseHighlightsOneButtonAtATimeAndTheBackgroundClearsIt)
{
    // A folder with no bitmaps behind it keeps these checks on the state logic alone.
    PictureToolbar bar(QStringLiteral("/nonexistent"));
    // Moving over a button gives it state 2. Moving on to another button puts the first back to 1,
    // so at most one button holds state 2.
    bar.mouseOver(3);
    EXPECT_EQ(bar.buttonState(3), 2);
    bar.mouseOver(4);
    EXPECT_EQ(bar.buttonState(4), 2);
    EXPECT_EQ(bar.buttonState(3), 1);
    // clearHighlight puts the button that holds state 2 back to state 1.
    bar.clearHighlight();
    EXPECT_EQ(bar.buttonState(4), 1);
    bar.mouseOver(0);
    EXPECT_EQ(bar.buttonState(0), 1);  // Hide Toolbar is never highlighted
}

TEST(PictureToolbar, PressAndReleaseClickOnlyEnabledButtons)
{
    PictureToolbar bar(QStringLiteral("/nonexistent"));
    std::vector<int> clicks;
    QObject::connect(&bar, &PictureToolbar::clicked, [&](int b) { clicks.push_back(b); });
    // A press gives state 3. A release over the button (true) emits clicked and leaves state 2.
    bar.mousePressed(5);
    EXPECT_EQ(bar.buttonState(5), 3);
    bar.mouseReleased(5, true);
    EXPECT_EQ(bar.buttonState(5), 2);  // not highlighted again until the mouse leaves
    bar.mouseOver(5);
    EXPECT_EQ(bar.buttonState(5), 2);

    // Disabling gives state 4. Hover, press and release all leave it at 4 and emit nothing.
    bar.enableButton(10, false);
    EXPECT_EQ(bar.buttonState(10), 4);
    bar.mouseOver(10);
    bar.mousePressed(10);
    bar.mouseReleased(10, true);
    EXPECT_EQ(bar.buttonState(10), 4);
    bar.mousePressed(7);
    bar.mouseReleased(7, false);  // released elsewhere: no click
    // Only button 5 arrives: button 10 was disabled and button 7 was released away from itself.
    EXPECT_EQ(clicks, std::vector<int>{5});
}

TEST(PictureToolbar, RefreshKeepsEnabledStatesOfTheSwitchedButtonsOnly)
{
    PictureToolbar bar(QStringLiteral("/nonexistent"));
    bar.enableButton(9, false);
    bar.mouseOver(2);
    bar.mousePressed(13);
    // refresh drops hover (2) and press (3) back to 1, but a disabled button stays at 4.
    bar.refresh();
    EXPECT_EQ(bar.buttonState(9), 4);
    EXPECT_EQ(bar.buttonState(2), 1);
    EXPECT_EQ(bar.buttonState(13), 1);
}

TEST(PictureToolbar, LoadsTheBitmapsTheBuildWroteAndSurvivesMissingOrBrokenOnes)
{
    // The scratch folder takes the bitmaps that writeArtwork produces under a Buttons subfolder.
    const TempFolder dir("vantrel-parts-");
    const QString folder = QString::fromStdString(dir.path().string());
    ASSERT_TRUE(writeArtwork(folder));
    const QString buttons = folder + QStringLiteral("/Buttons");
    // Every button n has one file per state 1 to 4, named by buttonFileName.
    for (int n = 0; n < kToolbarButtons; ++n)
        for (int s = 1; s <= 4; ++s)
            EXPECT_TRUE(QFileInfo::exists(buttons + QLatin1Char('/') + buttonFileName(n, s))) << n << "_" << s;
    {
        // The inner scope closes the stream, so the garbage text is on disk before the toolbar
        // reads the folder.
        std::ofstream broken((buttons + QStringLiteral("/button6_1.bmp")).toStdString(), std::ios::trunc);
        broken << "not a bitmap";
    }
    // Button 7 loses only its state-4 file; its state-1 file stays.
    std::filesystem::remove((buttons + QStringLiteral("/button7_4.bmp")).toStdString());

    PictureToolbar bar(buttons);
    // pictureSource gives the file behind the button's current state, here state 1 of button 4.
    EXPECT_EQ(bar.pictureSource(4), buttons + QStringLiteral("/button4_1.bmp"));
    EXPECT_TRUE(bar.pictureSource(6).isEmpty());  // drawn in code instead
    // Disabled, button 7 still reports state 4 but has no file for it, so its source is empty.
    bar.enableButton(7, false);
    EXPECT_TRUE(bar.pictureSource(7).isEmpty());
    EXPECT_EQ(bar.buttonState(7), 4);
    // Re-enabling returns button 7 to its intact state-1 file.
    bar.enableButton(7, true);
    EXPECT_EQ(bar.pictureSource(7), buttons + QStringLiteral("/button7_1.bmp"));
}

TEST(Artwork, ButtonStatesDifferFromEachOther)
{
    // Each button's state-1 image has the button size, and each of states 2 to 4 must differ from
    // state 1; the other states are not compared with each other.
    for (int n = 0; n < kToolbarButtons; ++n) {
        const QImage normal = buttonImage(n, 1);
        EXPECT_EQ(normal.size(), QSize(kButtonWidth, kButtonHeight));
        for (int s = 2; s <= 4; ++s)
            EXPECT_NE(buttonImage(n, s), normal) << n << "_" << s;
    }
}

TEST(CharPanel, HoldsTheSixtySixCharactersWithTheirTags)
{
    CharPanel panel;
    // Indexes 0 to 63 run from 0xC0 to 0xFF, and 64 and 65 hold 0xBF and 0xA1, which makes 66
    // buttons.
    EXPECT_EQ(panel.button(0)->text(), QString(QChar(0xC0)));
    EXPECT_EQ(panel.button(63)->text(), QString(QChar(0xFF)));
    EXPECT_EQ(panel.button(64)->text(), QString(QChar(0xBF)));
    EXPECT_EQ(panel.button(65)->text(), QString(QChar(0xA1)));
    // The tag is the decimal code padded to four digits: 0xC0 is 192, giving "0192"; 0xA1 is 161,
    // giving "0161".
    EXPECT_EQ(panel.button(0)->property("tag").toString(), QStringLiteral("0192"));
    EXPECT_EQ(panel.button(65)->property("tag").toString(), QStringLiteral("0161"));
    std::vector<int> codes;
    QObject::connect(&panel, &CharPanel::chosen, [&](int, char32_t c) { codes.push_back(c); });
    // Button 64 holds 0xBF, so the click emits chosen with code 191.
    panel.button(64)->click();
    EXPECT_EQ(codes, std::vector<int>{191});
}

// The alphabet page: which alphabet it shows for an input, and what it holds.
struct AlphabetPageRow {
    // Suffix of the generated test name, taken by the naming lambda of the instantiation.
    const char* name;
    const char* input;   // the input's text, UTF-8
    const char* locale;  // LC_ALL while the page is built
    // When set, the alphabet comes from pickAlphabet and the input is ignored.
    std::optional<AlphabetId> picked;
    const char* alphabet;  // the alphabet shown
    std::size_t letters;   // its letter buttons
    const char* first;     // the first letter button, UTF-8
};

class CharPanelAlphabetPage : public testing::TestWithParam<AlphabetPageRow> {
protected:
    // Being a member, the locale is set before the test body builds the panel.
    testing_support::ScopedLocale locale_{GetParam().locale};
};

TEST_P(CharPanelAlphabetPage, ShowsTheAlphabetOfTheInput)
{
    const AlphabetPageRow& row = GetParam();
    CharPanel panel;
    // The source is read on demand. Capturing the row by reference holds because the parameter
    // outlives the panel.
    panel.setInputSource([&row] { return std::string(row.input); });
    if (row.picked)
        panel.pickAlphabet(row.picked);
    else
        panel.alphabetPageButton()->click();
    // Either route must leave the alphabet page shown and name the alphabet on the page button.
    ASSERT_TRUE(panel.alphabetPageShown());
    EXPECT_EQ(std::string(panel.shownAlphabet().name), row.alphabet);
    EXPECT_EQ(panel.alphabetPageButton()->text().toStdString(), row.alphabet);
    // ASSERT stops the test before front() could be called on an empty list.
    ASSERT_EQ(panel.letterButtons().size(), row.letters);
    EXPECT_EQ(panel.letterButtons().front()->text().toStdString(), row.first);
    // The first page's buttons give way to the letters, and come back.
    panel.show();
    EXPECT_FALSE(panel.button(0)->isVisible());
    EXPECT_TRUE(panel.letterButtons().back()->isVisible());
    // Every letter button lies inside the panel, above the page buttons.
    for (QToolButton* b : panel.letterButtons()) {
        // The letter geometries are in panel coordinates, so they are compared with panel.rect().
        EXPECT_TRUE(panel.rect().contains(b->geometry())) << b->text().toStdString();
        EXPECT_LE(b->geometry().bottom(), panel.firstPageButton()->geometry().top());
    }
    std::vector<char32_t> codes;
    QObject::connect(&panel, &CharPanel::chosen, [&](int, char32_t c) { codes.push_back(c); });
    panel.letterButtons().front()->click();
    ASSERT_EQ(codes.size(), 1u);
    // The emitted code is turned back into UTF-8 to match the row's first letter.
    EXPECT_EQ(QString::fromUcs4(&codes[0], 1).toStdString(), row.first);
    // The first-page button brings back the 66 character buttons and hides the letters.
    panel.firstPageButton()->click();
    EXPECT_TRUE(panel.button(0)->isVisible());
    EXPECT_FALSE(panel.letterButtons().front()->isVisible());
}

// An English input in an English locale has no letters to offer: the page
// button says so and offers the list of alphabets instead of an empty page.
TEST(CharPanel, WithoutAnAlphabetThePageButtonOffersTheList)
{
    // In the C locale an English input gives no alphabet at all.
    const testing_support::ScopedLocale locale("C.UTF-8");
    CharPanel panel;
    panel.setInputSource([] { return std::string("cat dog"); });
    panel.show();
    EXPECT_EQ(panel.alphabetPageButton()->text(), QStringLiteral("Alphabet"));
    // With no alphabet, the click opens the page button's menu instead of a page.
    panel.alphabetPageButton()->click();
    EXPECT_FALSE(panel.alphabetPageShown());
    EXPECT_TRUE(panel.button(0)->isVisible());
    QMenu* menu = panel.alphabetPageButton()->menu();
    EXPECT_TRUE(menu->isVisible());
    // The open menu is hidden before one of its actions is triggered directly.
    menu->hide();
    // Picking from the list shows that alphabet.
    for (QAction* a : menu->actions()) {
        if (a->text() == QStringLiteral("Czech"))
            a->trigger();
    }
    EXPECT_TRUE(panel.alphabetPageShown());
    EXPECT_EQ(panel.alphabetPageButton()->text(), QStringLiteral("Czech"));
}

// Expected letter counts are 69, 66, 18, 18 and 66. A Turkish locale decides only for the English
// input, and a pick overrides everything.
INSTANTIATE_TEST_SUITE_P(
    Rows, CharPanelAlphabetPage,
    testing::Values(
        AlphabetPageRow{"GreekText", "\u039A\u03B1\u03BB\u03B7\u03BC\u03AD\u03C1\u03B1", "C.UTF-8", std::nullopt,
                        "Greek", 69, "\u03B1"},
        AlphabetPageRow{"RussianList", "\u043A\u043E\u0448\u043A\u0430 \u0451\u0436", "C.UTF-8", std::nullopt,
                        "Russian", 66, "\u0430"},
        AlphabetPageRow{"PolishList", "za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105", "C.UTF-8", std::nullopt,
                        "Polish", 18, "\u0105"},
        // An English list leaves the choice to the locale.
        AlphabetPageRow{"EnglishListTurkishLocale", "cat dog", "tr_TR.UTF-8", std::nullopt, "Turkish", 18, "\u00E7"},
        // The teacher's pick wins over the input.
        AlphabetPageRow{"PickedUkrainian", "cat dog", "C.UTF-8", AlphabetId::Ukrainian, "Ukrainian", 66, "\u0430"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Heading dialogs

struct FontCase {
    const char* name;
    // Size kept in settings before the dialog opens.
    int stored;
    // Point size the dialog's text box shows.
    int shown;
    // Size in settings after OK.
    int storedAfterOk;
};

class HeadingFontTest : public testing::TestWithParam<FontCase> {};

TEST_P(HeadingFontTest, ShownReducedAndStoredBackInAllThreeDialogs)
{
    const FontCase& c = GetParam();
    // One pass per dialog type (0 headings, 1 print, 2 title), each with fresh settings and
    // platform. HeadingsDialog::prepare takes no argument; the other two take an empty value.
    for (int which = 0; which < 3; ++which) {
        AppSettings settings;
        settings.headingFont.size = static_cast<std::int16_t>(c.stored);
        ScriptedPlatform platform;
        std::unique_ptr<HeadingDialogBase> dialog;
        if (which == 0) {
            auto d = std::make_unique<HeadingsDialog>(settings, platform, nullptr);
            d->prepare();
            EXPECT_EQ(d->instText()->font().pointSize(), c.shown);
            dialog = std::move(d);
        } else if (which == 1) {
            auto d = std::make_unique<GetPrintDialog>(settings, platform, nullptr);
            d->prepare({});
            EXPECT_EQ(d->instText()->font().pointSize(), c.shown);
            dialog = std::move(d);
        } else {
            auto d = std::make_unique<GetTitleDialog>(settings, platform, nullptr);
            d->prepare({});
            EXPECT_EQ(d->answerText()->font().pointSize(), c.shown);
            dialog = std::move(d);
        }
        // OK writes the font back into settings.headingFont.
        dialog->okButton()->click();
        EXPECT_EQ(settings.headingFont.size, c.storedAfterOk) << "dialog " << which;
    }
}

// Worked values: 12 shows 11 and 20 shows 18, and both are stored unchanged. 9 shows 9 but comes
// back as 10.
INSTANTIATE_TEST_SUITE_P(Sizes, HeadingFontTest,
                         testing::Values(FontCase{"Twelve", 12, 11, 12}, FontCase{"Twenty", 20, 18, 20},
                                         FontCase{"Nine", 9, 9, 10}),
                         [](const testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

TEST(HeadingDialogs, FontButtonPresetsTheReadBackSizeAndCancelChangesNothing)
{
    AppSettings settings;
    // Stored size 20; the dialog shows 18.
    settings.headingFont = {"Times New Roman", 20, false, false};
    ScriptedPlatform platform;
    GetPrintDialog dialog(settings, platform, nullptr);
    dialog.prepare({});
    // An empty answer is the font dialog cancelled; the shown font stays unchanged.
    platform.fontAnswers.push_back(std::nullopt);
    dialog.fontButton()->click();
    // The font dialog is preset with the stored 20, not the shown 18.
    ASSERT_EQ(platform.fontPresets.size(), 1u);
    EXPECT_EQ(platform.fontPresets[0].size, 20);
    EXPECT_EQ(dialog.font().shown().size, 18);
    // The next answer picks size 30, which the dialog shows as 27.
    platform.fontAnswers.push_back(FontSpec{"Arial", 30, true, true});
    dialog.fontButton()->click();
    EXPECT_EQ(dialog.font().shown(), (FontSpec{"Arial", 27, true, true}));
    dialog.okButton()->click();
    // OK stores the chosen 30, not the shown 27.
    EXPECT_EQ(settings.headingFont, (FontSpec{"Arial", 30, true, true}));
}

struct SuggestionCase {
    const char* name;
    const char* documentName;
    const char* heading;
    const char* expected;
};

class AnswerSuggestionTest : public testing::TestWithParam<SuggestionCase> {};

TEST_P(AnswerSuggestionTest, GetTitleSuggestsAHeading)
{
    const SuggestionCase& c = GetParam();
    AppSettings settings;
    settings.documentName = c.documentName;
    settings.answerHeading = c.heading;
    ScriptedPlatform platform;
    GetTitleDialog dialog(settings, platform, nullptr);
    dialog.prepare({});
    EXPECT_EQ(dialog.answerText()->text(), QString::fromUtf8(c.expected));
    // Return in the answer box accepts the dialog as OK does and stores the suggested text.
    QTest::keyClick(dialog.answerText(), Qt::Key_Return);  // Enter acts as OK
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.answerHeading, c.expected);
}

// With no heading and no name the suggestion is "Answer sheet". A name "Test" gives "Test - Answer
// sheet". An existing heading "Key" is kept as it is.
INSTANTIATE_TEST_SUITE_P(Names, AnswerSuggestionTest,
                         testing::Values(SuggestionCase{"Untitled", "", "", "Answer sheet"},
                                         SuggestionCase{"Named", "Test", "", "Test - Answer sheet"},
                                         SuggestionCase{"OwnHeading", "Test", "Key", "Key"}),
                         [](const testing::TestParamInfo<SuggestionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HeadingDialogs, GetPrintSuggestsTheDocumentNameOnlyWithoutAHeading)
{
    AppSettings settings;
    settings.documentName = "Animals";
    ScriptedPlatform platform;
    GetPrintDialog dialog(settings, platform, nullptr);
    dialog.prepare({});
    // With no worksheet heading stored, the document name is offered.
    EXPECT_EQ(dialog.instText()->toPlainText(), QStringLiteral("Animals"));
    dialog.okButton()->click();
    EXPECT_EQ(settings.worksheetHeading, "Animals");
    // After OK the text box is emptied.
    EXPECT_TRUE(dialog.instText()->toPlainText().isEmpty());

    settings.worksheetHeading = "Line one\r\nLine two";
    dialog.prepare({});
    // A stored CRLF heading shows with bare line feeds.
    EXPECT_EQ(dialog.instText()->toPlainText(), QStringLiteral("Line one\nLine two"));
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Cancel stores nothing, so the CRLF form survives.
    EXPECT_EQ(settings.worksheetHeading, "Line one\r\nLine two");
}

// ---- Print job

class PrintJobTest : public testing::Test {
protected:
    AppSettings settings;
    ScriptedPlatform platform;
    PrintChoices choices;
    int bodies = 0;
    // Counts its runs and prints one line, so tests can check that the body ran and that its text
    // comes last.
    PrintBody body = [this](PrintSurface& s) {
        ++bodies;
        s.printText("body");
    };

    void answerOk()
    {
        // Queues a handler that clicks OK on the next dialog the platform runs. The cast expects
        // that dialog to be a heading dialog.
        platform.dialogHandlers.push_back([](QDialog& d) {
            static_cast<HeadingDialogBase&>(d).okButton()->click();
            return d.result();
        });
    }
};

TEST_F(PrintJobTest, WorksheetPrintsHeadingBlockThenBody)
{
    settings.worksheetHeading = "Animals";
    answerOk();
    // A default answer for the print dialog, which lets the job go ahead.
    platform.printAnswers.push_back({});
    const PrintJobOutcome out = runWorksheetJob(nullptr, settings, platform, ToolKind::Wordsearch, choices, body);
    EXPECT_TRUE(out.printed);
    ASSERT_EQ(platform.recordedJobs.size(), 1u);
    const RecordingSurface& s = *platform.recordedJobs[0];
    EXPECT_TRUE(s.ended());
    ASSERT_GE(s.texts().size(), 2u);
    // rfind with position 0 is a starts-with check: the printed lines must begin with the heading.
    EXPECT_EQ(s.printedLines().rfind("Animals", 0), 0u) << s.printedLines();
    EXPECT_EQ(s.texts()[0].y, 800);
    EXPECT_EQ(s.texts().back().text, "body");
    // busyDepth back at 0 means every busy start was matched by an end.
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(PrintJobTest, ErrorWhilePrintingAbortsTheDocument)
{
    answerOk();
    platform.printAnswers.push_back({});
    // The throwing body makes the job abort the document. No message is shown and the busy depth
    // still returns to 0.
    const PrintJobOutcome out = runAnswerJob(nullptr, settings, platform, ToolKind::Wordsearch, choices,
                                             [](PrintSurface&) { throw std::runtime_error("printer on fire"); });
    EXPECT_FALSE(out.printed);
    ASSERT_EQ(platform.recordedJobs.size(), 1u);
    EXPECT_TRUE(platform.recordedJobs[0]->aborted());
    EXPECT_FALSE(platform.recordedJobs[0]->ended());
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.busyDepth, 0);
}

TEST_F(PrintJobTest, CancelInTheFirstDialogShowsNoPrintDialog)
{
    // Cancels the first heading dialog, so the job stops before the print dialog, stores no
    // heading and never runs the body.
    platform.dialogHandlers.push_back([](QDialog& d) {
        static_cast<HeadingDialogBase&>(d).cancelButton()->click();
        return d.result();
    });
    const PrintJobOutcome out = runAnswerJob(nullptr, settings, platform, ToolKind::Wordsearch, choices, body);
    EXPECT_FALSE(out.confirmed);
    EXPECT_EQ(platform.printDialogs, 0);
    EXPECT_TRUE(settings.answerHeading.empty());
    EXPECT_EQ(bodies, 0);
}

// ---- Help

TEST(HelpWindow, ReopeningAfterPageTwoStartsAgainOnPageOne)
{
    HelpWindow w(HelpPage::Wordsearch);
    w.showFirstPage();
    // Page 1 of a two-page help window has Back off and Next on.
    EXPECT_FALSE(w.backButton()->isEnabled());
    w.nextButton()->click();
    EXPECT_EQ(w.pageShown(), 2);
    EXPECT_TRUE(w.backButton()->isEnabled());
    EXPECT_FALSE(w.nextButton()->isEnabled());
    w.closeButton()->click();
    // Closing and showing again restarts on page 1, not the page last seen.
    w.showFirstPage();
    EXPECT_EQ(w.pageShown(), 1);
    EXPECT_FALSE(w.backButton()->isEnabled());
    EXPECT_TRUE(w.nextButton()->isEnabled());
}

TEST(HelpWindow, EveryPageHasItsCaptionAndNamesCommandsInRed)
{
    struct Row {
        HelpPage page;
        const char* caption;
        bool twoPages;
    };
    const Row rows[] = {{HelpPage::General, "Vantrel", true},
                        {HelpPage::Crossword, "Crossword Maker", false},
                        {HelpPage::Wordsearch, "Wordsearch Maker", true},
                        {HelpPage::WordScrambler, "Word Scrambler", true},
                        {HelpPage::TextMaze, "Text Maze", true},
                        {HelpPage::CodeBreaker, "Code Breaker", true},
                        {HelpPage::TextScrambler, "Text Scrambler", true},
                        {HelpPage::Printing, "Printing", true}};
    for (const Row& r : rows) {
        HelpWindow w(r.page);
        w.showFirstPage();
        EXPECT_EQ(w.windowTitle(), QString::fromLatin1(r.caption));
        EXPECT_EQ(w.twoPages(), r.twoPages) << r.caption;
        // A single-page window has no Back button at all, so backButton is null.
        EXPECT_EQ(w.backButton() != nullptr, r.twoPages);
        // Each page must have at least one red piece for command names.
        EXPECT_FALSE(w.surface()->redPieces().isEmpty()) << r.caption;
    }
    HelpWindow maze(HelpPage::TextMaze);
    const HelpContent content = helpContent(HelpPage::TextMaze);
    EXPECT_TRUE(content.page1[1].contains(QStringLiteral("150 to 200")));
    EXPECT_FALSE(content.page1[1].contains(QStringLiteral("250")));
}

// The menus of the six tool windows as they show them, access keys and
// ellipses left out.
const std::map<QString, QStringList>& menuItems()
{
    // Built once on the first call and shared by every later call.
    static const std::map<QString, QStringList> items = {
        {QStringLiteral("File"),
         {"New", "Open", "Save", "Save As", "Print", "Print Answers", "Print Worksheet and Answers", "Print Class Set",
          "Export Picture", "Main Menu", "Exit"}},
        {QStringLiteral("Edit"),
         {"Undo", "Make Puzzle", "Scramble Current Word", "Scramble All Words", "Cut", "Copy", "Paste", "Copy List",
          "Copy Puzzle", "Copy Picture"}},
        {QStringLiteral("View"),
         {"Words", "Text", "Puzzle", "Options", "Headings", "Extended Character Set", "Toolbar"}},
        {QStringLiteral("Tools"),
         {"Crossword Maker", "Wordsearch Maker", "Word Scrambler", "Text Maze", "Code Breaker", "Text Scrambler"}},
        {QStringLiteral("Help"), {"General", "Tools", "Printing", "About Vantrel"}}};
    return items;
}

TEST(HelpWindow, EveryMenuPathNamesAMenuAndOneOfItsItems)
{
    // A menu followed by an item with no separator between them.
    const QRegularExpression joined(QStringLiteral("\\{(File|Edit|View|Tools|Help)\\}\\s*\\{"));
    // Captures the menu and the item of each "{Menu} > {Item}" path.
    const QRegularExpression path(QStringLiteral("\\{(File|Edit|View|Tools|Help)\\} > \\{([^}]*)\\}"));
    int paths = 0;
    for (HelpPage page : {HelpPage::General, HelpPage::Crossword, HelpPage::Wordsearch, HelpPage::WordScrambler,
                          HelpPage::TextMaze, HelpPage::CodeBreaker, HelpPage::TextScrambler, HelpPage::Printing}) {
        const HelpContent content = helpContent(page);
        // Both pages of the help are checked together.
        std::vector<QString> lines = content.page1;
        lines.insert(lines.end(), content.page2.begin(), content.page2.end());
        for (const QString& line : lines) {
            EXPECT_FALSE(line.contains(joined)) << line.toStdString();
            for (auto it = path.globalMatch(line); it.hasNext();) {
                const auto match = it.next();
                ++paths;
                // at() cannot miss here, because the pattern only lets through the five menus in
                // the map.
                EXPECT_TRUE(menuItems().at(match.captured(1)).contains(match.captured(2)))
                    << match.captured(0).toStdString() << " in " << content.caption.toStdString();
            }
        }
    }
    // More than 30 matches shows that the pattern still finds the paths in the help text.
    EXPECT_GT(paths, 30);
}

TEST(HelpWindow, RecommendsOnlyFixedWidthFontsThatAreInstalled)
{
    const HelpContent printing = helpContent(HelpPage::Printing);
    QString text;
    for (const QString& line : printing.page1)
        text += line;
    // Takes the two font families from "such as X or Y," in the joined page text.
    const QRegularExpression suggestion(QStringLiteral("such as (.+) or ([^,]+),"));
    const auto match = suggestion.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    for (const QString& family : {match.captured(1), match.captured(2)}) {
        // Each family must be installed on the running machine and be fixed pitch.
        EXPECT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    }
}

TEST(AboutBox, ShowsTheVersionLine)
{
    AboutBox box(nullptr);
    bool found = false;
    // Any label in the box may hold the version line.
    for (QLabel* l : box.findChildren<QLabel*>())
        found = found || l->text() == QStringLiteral("Vantrel Version 2.0");
    EXPECT_TRUE(found);
    // The ampersand marks C as the access key.
    EXPECT_EQ(box.closeButton()->text(), QStringLiteral("&Close"));
}

// ---- Main menu

TEST(FrontPage, ToolsWithoutWindowsAreDisabledAndClosingEndsAtOnce)
{
    AppSettings settings;
    ScriptedPlatform platform;
    AppContext context(settings, platform);
    int ends = 0;
    context.onEnd = [&] { ++ends; };
    FrontPage page(context);
    // The context needs the page so that closing it can end the program.
    context.setFrontPage(&page);
    // All six tools start disabled, both as buttons and as Tools menu actions.
    for (int k = 0; k < 6; ++k) {
        EXPECT_FALSE(page.toolButton(k)->isEnabled());
        EXPECT_FALSE(page.toolsAction(k)->isEnabled());
    }
    EXPECT_EQ(page.toolButton(1)->text(), QStringLiteral("&Wordsearch Maker"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Vantrel"));
    page.show();
    // Closing the page calls onEnd once and shows no message.
    page.close();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace vantrel
