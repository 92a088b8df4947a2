/*
 * Exercises TextScramblerDocument together with the AppSettings it reads and writes. The tests
 * cover setting up, making and discarding puzzles, and the options sequence of beginOptions,
 * optionsDialogStart, applyOptionChoices and finishOptions. They also cover undo points, the
 * comparison with the saved state and the choices the print dialogs offer. Each test starts from
 * the same two-line text, with stale settings that setUp must clear, and makes puzzles from a
 * random seeded with 7 so scrambles repeat. Parameterized rows cover whether a puzzle exists or is
 * shown, font size rounding, and when numbering is offered.
 */
#include "textscrambler/textscrambler_document.h"

#include <gtest/gtest.h>

#include "textscrambler/textscrambler_output.h"

namespace vantrel {
namespace {

class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stale values are planted first so the setUp test can prove setUp clears them. The text
        // has one CRLF break and no final full stop.
        settings.worksheetHeading = "old";
        settings.answerHeading = "old answers";
        settings.documentName = "old";
        settings.caseMode = 1;
        document.setUp("The cat sat.\r\nOn the mat");
    }

    void make()
    {
        // Uses the fixture's one random, so a second make in the same test continues the seeded
        // sequence rather than repeating it.
        const ScrambleResult result = document.makePuzzle(random);
        ASSERT_TRUE(result.ok) << result.message;
    }

    // Declared before document because members are built in declaration order and document is
    // handed these settings; tests change them directly and the document notices.
    AppSettings settings;
    TextScramblerDocument document{settings};
    SeededRandom random{7};
};

TEST_F(DocumentTest, SetUpStartsAnUntitledWordStyleDocumentWithTheHandedText)
{
    EXPECT_EQ(document.text(), "The cat sat.\r\nOn the mat");
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(settings.caseMode, 0);
    EXPECT_TRUE(settings.documentName.empty());
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_TRUE(settings.answerHeading.empty());
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_FALSE(document.numberLines());
    EXPECT_FALSE(document.doubleSpace());
    EXPECT_FALSE(document.hasUndoPoint());
    EXPECT_FALSE(settings.modified);
    EXPECT_FALSE(document.compareWithSaved());
}

TEST_F(DocumentTest, MakingSetsThePuzzleAndModifiedAndAnEditDiscardsIt)
{
    make();
    EXPECT_TRUE(document.puzzleExists());
    EXPECT_TRUE(document.hasLineBreaks());
    // Making the puzzle marks the document as modified.
    EXPECT_TRUE(settings.modified);
    EXPECT_NE(document.scrambledText(), "");
    // Any edit of the text throws the puzzle away.
    document.editText("Something else");
    EXPECT_FALSE(document.puzzleExists());
}

TEST_F(DocumentTest, RefusalLeavesNoPuzzleBehind)
{
    make();
    std::string many;
    // 51 one-letter words with no full stop form a single sentence, one over the 50-word limit.
    for (int i = 0; i < 51; ++i)
        many += "w ";
    document.editText(many);
    const ScrambleResult result = document.makePuzzle(random);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, kSentenceTooLongMessage);
    // A refused make clears the earlier puzzle instead of keeping it.
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_TRUE(document.scrambledText().empty());
}

TEST_F(DocumentTest, CaseChangeWhileShownRedisplaysTheSameScrambleAndUndoBringsBackTheCase)
{
    make();
    const std::string scrambled = document.scrambledText();
    // The options sequence runs in this order: begin, take the dialog's starting choices, apply
    // the edited copy, then finish, saying whether the puzzle is on screen.
    document.beginOptions();
    TextScramblerOptionChoices choices = document.optionsDialogStart();
    choices.caseMode = CaseMode::UpperCase;
    document.applyOptionChoices(choices);
    EXPECT_TRUE(document.appearanceChanged());
    // Case is appearance only, so the layout and the scrambled order stay as they were.
    EXPECT_FALSE(document.layoutChanged());
    EXPECT_EQ(document.finishOptions(true, random), AfterOptions::Redisplay);
    EXPECT_EQ(document.scrambledText(), scrambled);
    // UpperCase is case mode 1 here: the display applies the case to the unchanged scramble.
    EXPECT_EQ(displayText(document), applyCaseMode(scrambled, 1));
    EXPECT_NE(displayText(document), scrambled);

    // finishOptions left an undo point holding the old case, and undoing uses it up.
    EXPECT_TRUE(document.undo());
    EXPECT_EQ(settings.caseMode, 0);
    EXPECT_EQ(displayText(document), scrambled);
    EXPECT_FALSE(document.hasUndoPoint());
}

// Row for a style change: whether a puzzle was made, whether it is on screen, what finishOptions
// should report and whether a puzzle remains.
struct StyleChangeCase {
    const char* name;
    bool puzzleExists;
    bool puzzleShown;
    AfterOptions after;
    bool puzzleAfter;
};

class StyleChangeTest : public DocumentTest, public ::testing::WithParamInterface<StyleChangeCase> {};

TEST_P(StyleChangeTest, StyleChangeScramblesAgainOnlyWhenShown)
{
    const StyleChangeCase& c = GetParam();
    if (c.puzzleExists)
        make();
    const std::string before = document.scrambledText();
    document.beginOptions();
    TextScramblerOptionChoices choices = document.optionsDialogStart();
    choices.scrambleStyle = ScrambleStyle::ScrambleSentences;
    document.applyOptionChoices(choices);
    EXPECT_TRUE(document.layoutChanged());
    // With no puzzle nothing happens, a puzzle in the text view is discarded, and a shown puzzle
    // is made again in the new style.
    EXPECT_EQ(document.finishOptions(c.puzzleShown, random), c.after);
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleSentences);
    EXPECT_EQ(document.puzzleExists(), c.puzzleAfter);
    if (c.after == AfterOptions::MadeAgain) {
        // With this seed, sentence style swaps the two lines and adds the missing full stop to 'On
        // the mat'.
        EXPECT_EQ(document.scrambledText(), "On the mat.\r\nThe cat sat.");
    }

    // Undo takes the whole change back.
    EXPECT_EQ(document.undo(), c.puzzleExists);
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(document.scrambledText(), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, StyleChangeTest,
                         ::testing::Values(StyleChangeCase{"NoPuzzle", false, false, AfterOptions::Nothing, false},
                                           StyleChangeCase{"InTextView", true, false, AfterOptions::Discarded, false},
                                           StyleChangeCase{"PuzzleShown", true, true, AfterOptions::MadeAgain, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, StyleChangeThatHitsALimitWhileShownDropsThePuzzleAndUndoRestoresIt)
{
    // Word style accepts these 51 lines, but sentence style counts them as 51 sentences, one over
    // 50.
    std::string text;
    for (int i = 1; i <= 51; ++i)
        text += "Line.\r\n";
    document.editText(text);
    make();
    const std::string before = document.scrambledText();
    document.beginOptions();
    TextScramblerOptionChoices choices = document.optionsDialogStart();
    choices.scrambleStyle = ScrambleStyle::ScrambleSentences;
    document.applyOptionChoices(choices);
    std::string refusal;
    // A refusal while shown reports Refused and hands the message back through the optional
    // out-pointer.
    EXPECT_EQ(document.finishOptions(true, random, &refusal), AfterOptions::Refused);
    EXPECT_EQ(refusal, kTooManySentencesMessage);
    EXPECT_FALSE(document.puzzleExists());

    // Undo restores both the style and the puzzle that the refusal dropped.
    EXPECT_TRUE(document.undo());
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleWords);
    EXPECT_EQ(document.scrambledText(), before);
    EXPECT_TRUE(document.hasLineBreaks());
}

struct FontChoiceCase {
    const char* name;
    std::string face;
    double size;
    bool bold;
    bool italic;
    bool changed;
    FontSpec result;
};

class FontChoiceTest : public DocumentTest, public ::testing::WithParamInterface<FontChoiceCase> {};

TEST_P(FontChoiceTest, FontIsStoredOnlyWhenItDiffers)
{
    const FontChoiceCase& c = GetParam();
    // The stored font is bold 12-point Times New Roman before each row's choices are applied.
    settings.puzzleFont = {"Times New Roman", 12, true, false};
    document.beginOptions();
    TextScramblerOptionChoices choices = document.optionsDialogStart();
    choices.fontName = c.face;
    choices.fontSize = c.size;
    choices.bold = c.bold;
    choices.italic = c.italic;
    document.applyOptionChoices(choices);
    EXPECT_EQ(document.appearanceChanged(), c.changed);
    // Sizes round to the nearest point, 12.4 to 12 and 12.6 to 13, and an empty face keeps the
    // stored face. appearanceChanged is true only when the resulting font differs.
    EXPECT_EQ(settings.puzzleFont, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FontChoiceTest,
    ::testing::Values(
        FontChoiceCase{"Same", "Times New Roman", 12, true, false, false, {"Times New Roman", 12, true, false}},
        FontChoiceCase{
            "SizeRoundsToSame", "Times New Roman", 12.4, true, false, false, {"Times New Roman", 12, true, false}},
        FontChoiceCase{
            "SizeRoundsUp", "Times New Roman", 12.6, true, false, true, {"Times New Roman", 13, true, false}},
        FontChoiceCase{"NewFace", "Arial", 12, true, false, true, {"Arial", 12, true, false}},
        FontChoiceCase{"EmptyFaceKeepsFace", "", 12, false, true, true, {"Times New Roman", 12, false, true}},
        FontChoiceCase{"EmptyFaceOnlyIsNoChange", "", 12, true, false, false, {"Times New Roman", 12, true, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, SavedStateNoticesEveryStoredValue)
{
    using Change = void (*)(TextScramblerDocument&, AppSettings&);
    // Each entry changes one stored value: the text, either heading, either font, the case, the
    // style, numbering or double spacing.
    const Change changes[] = {
        [](TextScramblerDocument& d, AppSettings&) { d.editText("x"); },
        [](TextScramblerDocument&, AppSettings& s) { s.worksheetHeading = "h"; },
        [](TextScramblerDocument&, AppSettings& s) { s.answerHeading = "a"; },
        [](TextScramblerDocument&, AppSettings& s) { s.puzzleFont.italic = true; },
        [](TextScramblerDocument&, AppSettings& s) { s.headingFont.size = 20; },
        [](TextScramblerDocument&, AppSettings& s) { s.caseMode = 2; },
        [](TextScramblerDocument& d, AppSettings&) { d.setScrambleStyle(ScrambleStyle::ScrambleLetters); },
        [](TextScramblerDocument& d, AppSettings&) { d.setNumberLines(true); },
        [](TextScramblerDocument& d, AppSettings&) { d.setDoubleSpace(true); },
    };
    int index = 0;
    for (Change change : changes) {
        // setUp resets the saved state each time, so every change is tested alone from a clean
        // start.
        document.setUp("text");
        ASSERT_FALSE(document.compareWithSaved());
        change(document, settings);
        // The index names the failing change in the message.
        EXPECT_TRUE(document.compareWithSaved()) << "change " << index;
        EXPECT_TRUE(settings.modified);
        ++index;
    }
}

TEST_F(DocumentTest, NewKeepsTheChoicesAndClearsTheRest)
{
    settings.caseMode = 2;
    document.setScrambleStyle(ScrambleStyle::ScrambleLetters);
    document.setNumberLines(true);
    document.setDoubleSpace(true);
    make();
    settings.worksheetHeading = "Sheet";
    settings.documentName = "story";
    // newDocument clears the text, headings, name and puzzle but keeps the case, style, numbering
    // and double-spacing choices. It leaves an undo point and counts the kept choices as the saved
    // state.
    document.newDocument();
    EXPECT_TRUE(document.text().empty());
    EXPECT_TRUE(settings.worksheetHeading.empty());
    EXPECT_TRUE(settings.documentName.empty());
    EXPECT_FALSE(document.puzzleExists());
    EXPECT_FALSE(settings.modified);
    EXPECT_TRUE(document.hasUndoPoint());
    EXPECT_EQ(settings.caseMode, 2);
    EXPECT_EQ(document.scrambleStyle(), ScrambleStyle::ScrambleLetters);
    EXPECT_TRUE(document.numberLines());
    EXPECT_TRUE(document.doubleSpace());
    EXPECT_FALSE(document.compareWithSaved());
}

TEST_F(DocumentTest, UndoBringsBackTextNameAndPuzzle)
{
    make();
    settings.documentName = "story";
    const std::string scrambled = document.scrambledText();
    // recordUndo comes before the edit. The undo point holds the text, the document name and the
    // puzzle together.
    document.recordUndo();
    document.editText("typed over");
    settings.documentName = "other";
    EXPECT_TRUE(document.undo());
    EXPECT_EQ(document.text(), "The cat sat.\r\nOn the mat");
    EXPECT_EQ(settings.documentName, "story");
    EXPECT_EQ(document.scrambledText(), scrambled);
    EXPECT_TRUE(document.puzzleExists());
}

TEST_F(DocumentTest, HandOverDropsAsterisksAndEmptiesTheText)
{
    document.editText("red * green*");
    // Only the asterisks go: 'red * green*' keeps the spaces on both sides of the first one,
    // giving 'red  green'.
    EXPECT_EQ(document.handOverText(), "red  green");
    EXPECT_TRUE(document.text().empty());
}

// Row: the text, style and numbering choice, then whether both dialogs enable the numbering box
// and whether each starts ticked.
struct PrintOfferCase {
    const char* name;
    std::string text;
    ScrambleStyle style;
    bool numberLines;
    bool enabled;
    bool worksheetTicked;
    bool answerTicked;
};

class PrintOfferTest : public DocumentTest, public ::testing::WithParamInterface<PrintOfferCase> {};

TEST_P(PrintOfferTest, NumberingIsOfferedOnlyWithLineBreaks)
{
    const PrintOfferCase& c = GetParam();
    document.editText(c.text);
    document.setScrambleStyle(c.style);
    make();
    document.setNumberLines(c.numberLines);
    const TextScramblerPrintOffer sheet = document.worksheetPrintOffer();
    const TextScramblerPrintOffer answers = document.answerPrintOffer();
    // Both dialogs agree on enabling numbering; only the ticking can differ between them.
    EXPECT_EQ(sheet.numberingEnabled, c.enabled);
    EXPECT_EQ(answers.numberingEnabled, c.enabled);
    EXPECT_EQ(sheet.numberingTicked, c.worksheetTicked);
    EXPECT_EQ(answers.numberingTicked, c.answerTicked);
}

// In sentence style, a single line without breaks still enables numbering, with the worksheet
// unticked and the answers ticked.
INSTANTIATE_TEST_SUITE_P(
    Rows, PrintOfferTest,
    ::testing::Values(
        PrintOfferCase{"NoBreaks", "one two three", ScrambleStyle::ScrambleWords, true, false, false, false},
        PrintOfferCase{"BreaksWords", "a b\r\nc d", ScrambleStyle::ScrambleWords, true, true, true, true},
        PrintOfferCase{"BreaksLetters", "ab\r\ncd", ScrambleStyle::ScrambleLetters, true, true, true, true},
        PrintOfferCase{"BreaksNotChosen", "a b\r\nc d", ScrambleStyle::ScrambleWords, false, true, false, false},
        PrintOfferCase{"SentencesStartUnticked", "one line only", ScrambleStyle::ScrambleSentences, true, true, false,
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DocumentTest, PrintDialogsSuggestHeadingsFromTheDocumentName)
{
    // With no document name the worksheet suggests no heading and the answers a bare 'Answer
    // sheet'; the name 'Test' gives 'Test' and 'Test - Answer sheet'.
    EXPECT_EQ(document.worksheetPrintOffer().heading, "");
    EXPECT_EQ(document.answerPrintOffer().heading, "Answer sheet");
    settings.documentName = "Test";
    EXPECT_EQ(document.worksheetPrintOffer().heading, "Test");
    EXPECT_EQ(document.answerPrintOffer().heading, "Test - Answer sheet");
    // Confirmed headings replace the suggestions, and the last confirmation sets the stored
    // choices: the answer print's false, true leaves numbering off and double spacing on.
    document.confirmWorksheetPrint("Put the words in order", true, true);
    document.confirmAnswerPrint("Key", false, true);
    EXPECT_EQ(document.worksheetPrintOffer().heading, "Put the words in order");
    EXPECT_EQ(document.answerPrintOffer().heading, "Key");
    EXPECT_FALSE(document.numberLines());
    EXPECT_TRUE(document.doubleSpace());
}

}  // namespace
}  // namespace vantrel
