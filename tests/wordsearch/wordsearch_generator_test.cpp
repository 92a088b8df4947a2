/*
 * Tests the wordsearch generator one piece at a time and then in whole runs. The pieces are where
 * drawWordStart puts a word's first cell in each of the eight directions, how letters are cased
 * into cell codes, when a letter may share a filled cell, and how placeAttempt writes and marks a
 * word. The runs check how direction, start and fill are drawn in that order, and how distracter
 * fragments, the fill alphabet and cancelling behave. ScriptedRandom replays a fixed list of draws
 * and reports how many are left, ConstantRandom gives the same draw every time and counts calls,
 * and drawFor(v, n) is the draw that picks v out of n choices. Counting draws this way pins both
 * the values and the order in which the generator takes them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/case_rules.h"
#include "core/unicode_text.h"

#include "wordsearch/wordsearch_generator.h"
#include "wordsearch_test_support.h"

namespace vantrel {
namespace {

using test::ConstantRandom;
using test::drawFor;
using test::WordsearchFixture;
using Status = StepStatus;

// The highest draw used; times any range here, at most 20 x 0.999999 = 19.99998, it still
// truncates to the last choice.
constexpr double kTop = 0.999999;

// ---- First cell of a word: draw order and ranges ---------------------------

struct StartCase {
    const char* name;
    // Directions 1 to 8: right, left, down, up, then the four diagonals, as the step tables below
    // number them.
    int direction;
    int size;
    int length;
    // Draws in the order drawWordStart takes them; a whole-line word needs only one.
    std::vector<double> draws;
    int row;
    int col;
};

class WordStartTable : public ::testing::TestWithParam<StartCase> {};

// RightOrder draws 7 of 10 and then 2 of 6, giving row 7 and column 2: the first draw picks the
// row over all 10 rows, the second the column over the 6 starts that leave room. For direction 3
// the same draws give column 7 and row 2. Leftward and upward starts are counted back from the far
// edge, so 2 becomes 9 - 2 = 7.
TEST_P(WordStartTable, DrawsTheFirstCellInOrder)
{
    const StartCase& c = GetParam();
    ScriptedRandom random(c.draws);
    const WordStart start = drawWordStart(c.direction, c.length, c.size, random);
    EXPECT_EQ(start.row, c.row);
    EXPECT_EQ(start.col, c.col);
    // Whole-line words supply a single draw, so this also shows that no draw is taken for a range
    // with only one start.
    EXPECT_EQ(random.remaining(), 0u) << "every scripted draw is used, and no more";
}

// Size 10 and a 4-letter word: N - L = 6. The "order" rows use two different
// draws so that swapping row and column would show.
INSTANTIATE_TEST_SUITE_P(Directions, WordStartTable,
                         ::testing::Values(StartCase{"RightOrder", 1, 10, 4, {drawFor(7, 10), drawFor(2, 6)}, 7, 2},
                                           StartCase{"RightLowest", 1, 10, 4, {0, 0}, 0, 0},
                                           StartCase{"RightHighest", 1, 10, 4, {kTop, kTop}, 9, 5},
                                           StartCase{"LeftOrder", 2, 10, 4, {drawFor(7, 10), drawFor(2, 6)}, 7, 7},
                                           StartCase{"LeftLowest", 2, 10, 4, {0, 0}, 0, 9},
                                           StartCase{"LeftHighest", 2, 10, 4, {kTop, kTop}, 9, 4},
                                           StartCase{"DownOrder", 3, 10, 4, {drawFor(7, 10), drawFor(2, 6)}, 2, 7},
                                           StartCase{"DownHighest", 3, 10, 4, {kTop, kTop}, 5, 9},
                                           StartCase{"UpOrder", 4, 10, 4, {drawFor(7, 10), drawFor(2, 6)}, 7, 7},
                                           StartCase{"UpHighest", 4, 10, 4, {kTop, kTop}, 4, 9},
                                           StartCase{"DownRightOrder", 5, 10, 4, {drawFor(1, 6), drawFor(4, 6)}, 4, 1},
                                           StartCase{"DownRightHighest", 5, 10, 4, {kTop, kTop}, 5, 5},
                                           StartCase{"DownLeftOrder", 6, 10, 4, {drawFor(1, 6), drawFor(4, 6)}, 4, 8},
                                           StartCase{"DownLeftHighest", 6, 10, 4, {kTop, kTop}, 5, 4},
                                           StartCase{"UpRightOrder", 7, 10, 4, {drawFor(1, 6), drawFor(4, 6)}, 7, 5},
                                           StartCase{"UpRightLowest", 7, 10, 4, {0, 0}, 8, 1},
                                           StartCase{"UpRightHighest", 7, 10, 4, {kTop, kTop}, 3, 6},
                                           StartCase{"UpLeftOrder", 8, 10, 4, {drawFor(1, 6), drawFor(4, 6)}, 5, 8},
                                           StartCase{"UpLeftHighest", 8, 10, 4, {kTop, kTop}, 4, 4},
                                           StartCase{"WholeRowRight", 1, 10, 10, {drawFor(3, 10)}, 3, 0},
                                           StartCase{"WholeRowLeft", 2, 10, 10, {drawFor(3, 10)}, 3, 9},
                                           StartCase{"WholeColumnDown", 3, 10, 10, {drawFor(3, 10)}, 0, 3},
                                           StartCase{"WholeColumnUp", 4, 10, 10, {drawFor(3, 10)}, 9, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every start the ranges allow keeps the whole word inside the grid, and a
// word shorter than the grid never reaches the far edge it runs towards
// (direction 7 never starts in the bottom row or first column instead).
TEST(WordStart, EveryAllowedStartKeepsTheWordInsideWithoutWrapping)
{
    // Row and column steps per direction, indexed 1 to 8, with entry 0 unused.
    const int rowStep[9] = {0, 0, 0, 1, -1, 1, 1, -1, -1};
    const int colStep[9] = {0, 1, -1, 0, 0, 1, -1, 1, -1};
    for (int size : {8, 13, 20}) {
        // Lengths stop below the size because a whole-line word has to touch both edges.
        for (int length = 1; length < size; ++length) {
            for (int direction = 1; direction <= 8; ++direction) {
                // The two extreme draws reach the corners of every allowed start range.
                for (double a : {0.0, kTop}) {
                    for (double b : {0.0, kTop}) {
                        ScriptedRandom random({a, b});
                        const WordStart s = drawWordStart(direction, length, size, random);
                        const int endRow = s.row + rowStep[direction] * (length - 1);
                        const int endCol = s.col + colStep[direction] * (length - 1);
                        SCOPED_TRACE(::testing::Message()
                                     << "size " << size << " length " << length << " direction " << direction);
                        ASSERT_TRUE(s.row >= 0 && s.row < size && s.col >= 0 && s.col < size);
                        ASSERT_TRUE(endRow >= 0 && endRow < size && endCol >= 0 && endCol < size);
                        // For direction 7 the ranges sit one cell over, so its start is checked in
                        // place of its end.
                        if (direction != 7) {
                            if (colStep[direction] > 0) {
                                EXPECT_LT(endCol, size - 1);
                            }
                            if (colStep[direction] < 0) {
                                EXPECT_GT(endCol, 0);
                            }
                            if (rowStep[direction] > 0) {
                                EXPECT_LT(endRow, size - 1);
                            }
                            if (rowStep[direction] < 0) {
                                EXPECT_GT(endRow, 0);
                            }
                        } else {
                            EXPECT_LT(s.row, size - 1);
                            EXPECT_GT(s.col, 0);
                        }
                        // The index step walks the same cells.
                        const int index = s.row * size + s.col + directionStep(direction, size) * (length - 1);
                        EXPECT_EQ(index, endRow * size + endCol);
                    }
                }
            }
        }
    }
}

// ---- Case and conflict rules ------------------------------------------------

struct CaseCase {
    const char* name;
    char32_t letter;
    // True asks for the small form, false for the capital.
    bool lower;
    // The expected cell code: a Windows-1252 code where that encoding holds the result, otherwise
    // a code point.
    std::int32_t written;
    CaseLanguage language = CaseLanguage::General;
};

class CaseTable : public ::testing::TestWithParam<CaseCase> {};

TEST_P(CaseTable, WritesTheCodeOfTheCase)
{
    const CaseCase& c = GetParam();
    // wordsearchCaseCode cases one letter and returns its cell code; lowering a capital Š gives
    // 154, the Windows-1252 code of š, not its code point.
    EXPECT_EQ(wordsearchCaseCode(c.letter, c.lower, c.language), c.written);
}

// Codes are cellCode()s: Windows-1252 codes where it holds the letter (š is
// 154), code points beyond it.
INSTANTIATE_TEST_SUITE_P(
    Letters, CaseTable,
    ::testing::Values(
        CaseCase{"UpperA", 'a', false, 'A'}, CaseCase{"UpperZ", 'z', false, 'Z'}, CaseCase{"LowerA", 'A', true, 'a'},
        CaseCase{"LowerZ", 'Z', true, 'z'}, CaseCase{"LowerThornBecomesSmallThorn", U'Þ', true, 254},
        CaseCase{"UpperSmallThornBecomesThorn", U'þ', false, 222}, CaseCase{"UpperYDiaeresisBecomesY", U'ÿ', false, 89},
        CaseCase{"LowerYDiaeresisStays", U'ÿ', true, 255}, CaseCase{"LowerAGrave", U'À', true, 224},
        CaseCase{"UpperAGrave", U'à', false, 192}, CaseCase{"LowerTimesSignStays", U'×', true, 215},
        CaseCase{"UpperDivisionSignStays", U'÷', false, 247}, CaseCase{"DigitUnchangedLower", '7', true, '7'},
        CaseCase{"DigitUnchangedUpper", '7', false, '7'}, CaseCase{"UpperSharpSStaysSharpS", U'ß', false, 223},
        CaseCase{"LowerCapitalSharpSIsSharpS", U'ẞ', true, 223},
        CaseCase{"LowerSCaronHasItsWindowsCode", U'Š', true, 154}, CaseCase{"UpperOELigature", U'œ', false, 140},
        CaseCase{"UpperPolish", U'ż', false, U'Ż'}, CaseCase{"LowerCyrillic", U'Ж', true, U'ж'},
        CaseCase{"UpperGreekDropsTheAccent", U'ά', false, U'Α'}, CaseCase{"LowerSigmaAlone", U'Σ', true, U'σ'},
        CaseCase{"UpperIInEnglish", 'i', false, 'I'},
        CaseCase{"UpperIInTurkish", 'i', false, U'İ', CaseLanguage::Turkish},
        CaseCase{"LowerIInTurkish", 'I', true, U'ı', CaseLanguage::Turkish},
        CaseCase{"UpperDotlessI", U'ı', false, 'I', CaseLanguage::Turkish},
        CaseCase{"MicroSignIsNoGreekMu", U'µ', false, 181}),
    [](const auto& info) { return std::string(info.param.name); });

struct WordCodesCase {
    const char* name;
    // The word as typed.
    const char* word;
    bool lower;
    // The expected grid text in UTF-8, turned into codes by the test.
    const char* written;
    CaseLanguage language = CaseLanguage::General;
};

class WordCodesTable : public ::testing::TestWithParam<WordCodesCase> {};

// A word's letters are cased together: one letter each, and a Greek word's
// last sigma is final.
TEST_P(WordCodesTable, WritesTheWordInTheGridsCase)
{
    // Each expected letter goes through cellCode, so the comparison uses the same code scheme as
    // the grid.
    const WordCodesCase& c = GetParam();
    std::vector<std::int32_t> expected;
    for (const char32_t letter : decodeUtf8(c.written))
        expected.push_back(cellCode(letter));
    // wordsearchGridCodes returns one code per letter, casing the word as a whole.
    EXPECT_EQ(wordsearchGridCodes(c.word, c.lower, c.language), expected);
}

// The rows cover a sigma made final only at the end of ΣΚΥΛΟΣ, Greek capitals that drop accents
// but keep the diaeresis, Turkish dotted and dotless i, ß kept in capitals, and ÿ becoming plain Y
// in capitals.
INSTANTIATE_TEST_SUITE_P(
    Words, WordCodesTable,
    ::testing::Values(WordCodesCase{"English", "Cat", false, "CAT"},
                      WordCodesCase{"GreekFinalSigma", "ΣΚΥΛΟΣ", true, "σκυλος"},
                      WordCodesCase{"GreekCapitalsKeepTheDiaeresis", "Μάιος", false, "ΜΑΪΟΣ"},
                      WordCodesCase{"TurkishCapitals", "şiir", false, "ŞİİR", CaseLanguage::Turkish},
                      WordCodesCase{"TurkishDotless", "kırmızı", false, "KIRMIZI", CaseLanguage::Turkish},
                      WordCodesCase{"TurkishSmall", "IŞIK", true, "ışık", CaseLanguage::Turkish},
                      WordCodesCase{"GermanSharpS", "Straße", false, "STRAßE"},
                      WordCodesCase{"YDiaeresisInAWord", "Ÿvonne", true, "ÿvonne"},
                      WordCodesCase{"YDiaeresisInCapitals", "ÿes", false, "YES"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
    const char* name;
    // The code already in the cell, with 0 for an empty one.
    std::int32_t cell;
    char32_t letter;
    // The puzzle's case, which decides what the letter would write.
    bool lowerCase;
    bool fits;
};

class FitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTable, ConflictRule)
{
    const FitCase& c = GetParam();
    // letterFits compares the cell with what the letter would be written as: a small q on a Q in a
    // capital puzzle fits, but a digit and a letter 32 codes apart, such as 7 and W, do not.
    EXPECT_EQ(letterFits(c.cell, c.letter, c.lowerCase), c.fits);
}

// The grid holds the codes of the puzzle's case, so a character fits where
// the cell already shows what it would write.
INSTANTIATE_TEST_SUITE_P(
    Cells, FitTable,
    ::testing::Values(
        FitCase{"EmptyCell", 0, 'Q', false, true}, FitCase{"SameLetter", 'Q', 'Q', false, true},
        FitCase{"SmallWordOnCapitals", 'Q', 'q', false, true},
        FitCase{"CapitalWordOnSmallLetters", 'q', 'Q', true, true}, FitCase{"OtherLetter", 'R', 'Q', false, false},
        FitCase{"ThornPair", 254, U'Þ', true, true}, FitCase{"YDiaeresisOnYInCapitals", 'Y', U'ÿ', false, true},
        FitCase{"YDiaeresisOnSmallY", 'y', U'ÿ', true, false}, FitCase{"YDiaeresisOnSharpS", 223, U'ÿ', true, false},
        FitCase{"SharpSOnYDiaeresis", 255, U'ß', true, false}, FitCase{"SameDigit", '7', '7', false, true},
        FitCase{"SharpSOnSharpSInCapitals", 223, U'ß', false, true}, FitCase{"TimesOnDivision", 247, U'×', true, false},
        FitCase{"DivisionOnTimes", 215, U'÷', false, false},
        FitCase{"SmallSigmaOnCapitalSigma", U'Σ', U'σ', false, true},
        FitCase{"CyrillicOnLatinLookAlike", 'A', U'а', false, false},
        FitCase{"SCaronOnItsWindowsCode", 138, U'š', false, true},
        FitCase{"DigitOnTheLetter32Away", 'W', '7', false, false},
        FitCase{"LetterOnTheDigit32Away", '7', 'W', false, false}, FitCase{"ApostropheOnG", 'G', '\'', false, false},
        FitCase{"ApostropheOnSmallG", 'g', '\'', true, false}, FitCase{"BangOnA", 'A', '!', false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Every fitted word reads back from the grid ----------------------------

// Words drawn from one class of the characters the word boxes take (extra
// characters on), made on small grids so that they cross often.
struct CharacterClass {
    // The characters from which random words are built.
    const char* name;
    std::u32string characters;
};

// Builds every character from `from` to `to` inclusive; 192 to 255 gives 64 characters.
std::u32string characterRange(char32_t from, char32_t to)
{
    std::u32string s;
    for (char32_t c = from; c <= to; ++c)
        s += c;
    return s;
}

class EveryWordReadsBack : public ::testing::TestWithParam<CharacterClass> {};

// A fitted word lies somewhere in the grid along an enabled direction, each
// cell holding the code the word writes there.
bool foundInGrid(const WordsearchFixture& f, const std::string& word, const std::array<bool, 8>& enabled, bool lower)
{
    const int n = f.doc.settings().size;
    // The word is coded with the puzzle's own case language, so Turkish and Greek words are
    // compared as the grid wrote them.
    const std::vector<std::int32_t> codes = wordsearchGridCodes(word, lower, wordsearchCaseLanguage(f.doc.puzzle()));
    const int length = static_cast<int>(codes.size());
    // Steps for directions 1 to 8, stored from index 0 in the order of decodeDirections' array.
    static constexpr int kRowStep[8] = {0, 0, 1, -1, 1, 1, -1, -1};
    static constexpr int kColStep[8] = {1, -1, 0, 0, 1, -1, 1, -1};
    for (int d = 0; d < 8; ++d) {
        if (!enabled[static_cast<std::size_t>(d)])
            continue;
        for (int row = 0; row < n; ++row) {
            for (int col = 0; col < n; ++col) {
                int p = 0;
                // Walks the word from (row, col) and stops at the first letter that falls off the
                // grid or differs from its cell; p reaching length means every letter matched.
                for (; p < length; ++p) {
                    const int r = row + p * kRowStep[d];
                    const int c = col + p * kColStep[d];
                    if (r < 0 || r >= n || c < 0 || c >= n || f.code(r, c) != codes[static_cast<std::size_t>(p)])
                        break;
                }
                if (p == length)
                    return true;
            }
        }
    }
    return false;
}

TEST_P(EveryWordReadsBack, OverSeedsCasesAndDirections)
{
    const std::u32string& pool = GetParam().characters;
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // The words get their own seed, so the lists do not depend on the draws used for making.
        SeededRandom words(seed * 7919);
        std::vector<std::string> list;
        for (int i = 0; i < 15; ++i) {
            std::u32string w;
            // below(7) gives 0 to 6, so words have 3 to 9 characters.
            const int length = 3 + words.below(7);
            for (int k = 0; k < length; ++k)
                w += pool[static_cast<std::size_t>(words.below(static_cast<int>(pool.size())))];
            list.push_back(encodeUtf8(w));
        }
        // Even seeds make small-letter grids. The seeds cycle through all eight directions, 101
        // and 1111, grid sizes run from 8 to 13, and every fourth seed adds distracters.
        const bool lower = seed % 2 == 0;
        const std::int32_t directions = seed % 3 == 0 ? 11111111 : (seed % 3 == 1 ? 101 : 1111);
        WordsearchFixture f(list, static_cast<std::int16_t>(8 + seed % 6), directions);
        f.app.caseMode = lower ? kWordsearchLowerCase : kWordsearchUpperCase;
        f.app.distracters = seed % 4 == 0;
        SeededRandom random(seed);
        ASSERT_EQ(f.make(random), Status::Finished);
        const WordsearchPuzzle& p = f.doc.puzzle();
        const auto enabled = decodeDirections(directions);
        // Only fitted words are searched for; unfitted ones are skipped.
        for (int s = 0; s < p.wordCount; ++s) {
            if (!p.fitted[static_cast<std::size_t>(s)])
                continue;
            ++checked;
            EXPECT_TRUE(foundInGrid(f, p.sortedWords[static_cast<std::size_t>(s)], enabled, lower))
                << "seed " << seed << ": " << p.sortedWords[static_cast<std::size_t>(s)];
        }
    }
    // Of the 900 words made, more than 300 have to be checked, so a class that fits few words
    // cannot pass quietly.
    EXPECT_GT(checked, 300);
}

// EveryCharacterTheBoxesTake leaves out only code 34, the double quote, between 33 and 126, and
// adds £. The Greek, Cyrillic, Turkish and beyond-Windows-1252 Latin lists put code points into
// cells.
INSTANTIATE_TEST_SUITE_P(
    Classes, EveryWordReadsBack,
    ::testing::Values(CharacterClass{"Letters", U"aeiouAEIOUrstlnRSTLNwgWG"},
                      CharacterClass{"LettersAndDigits", U"WAITERGwaiterg0123456789"},
                      CharacterClass{"LettersAndPunctuation", U"GTOSINgtosin'!#$%&()*+,-./:;<=>?@[]^_`{|}~"},
                      CharacterClass{"AccentedLetters", characterRange(192, 255) + U"Yy"},
                      CharacterClass{"EveryCharacterTheBoxesTake", characterRange(33, 33) + characterRange(35, 126) +
                                                                       U"£" + characterRange(192, 255)},
                      CharacterClass{"GreekWithFinalSigma", U"αβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώΣΑΒΓ"},
                      CharacterClass{"Cyrillic", U"абвгдежзийклмнопрстуфхцчшщъыьэюяёїієґАБВЖ"},
                      CharacterClass{"TurkishDottedAndDotless", U"ıİiIşŞğĞçÇöÖüÜaeA"},
                      CharacterClass{"LatinBeyondWindows1252", U"ąćęłńśźżĄĆĘŁŃŚŹŻăâîșțčďěňřťůőűẞß"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- placeAttempt -----------------------------------------------------------

struct PlaceFixture : ::testing::Test {
    // A fresh puzzle for each test, written to directly by placeAttempt.
    WordsearchPuzzle puzzle;
    static constexpr int kSize = 8;

    // Direction 1 at (row, col) for a word of `length` on 8 x 8.
    static std::vector<double> across(int row, int col, int length)
    {
        // Direction 1 draws the row over all 8 rows, then the column over the 8 - length starts;
        // across(2, 1, 3) is drawFor(2, 8) followed by drawFor(1, 5).
        return {drawFor(row, kSize), drawFor(col, kSize - length)};
    }
    // Grid and marks are row-major: row x 8 + column.
    int code(int row, int col) const { return puzzle.grid[static_cast<std::size_t>(row * kSize + col)]; }
    int mark(int row, int col) const { return puzzle.marks[static_cast<std::size_t>(row * kSize + col)]; }
};

TEST_F(PlaceFixture, WritesLettersAndMarksTheFirstWithTen)
{
    ScriptedRandom random(across(2, 1, 3));
    // placeAttempt takes the puzzle, word, slot, direction, size, case flag and random source.
    // Slot 4 puts mark 14 on the first letter and 4 on the rest, and "cat" is written in capitals
    // because the case flag is false.
    ASSERT_TRUE(placeAttempt(puzzle, "cat", 4, 1, kSize, false, random));
    EXPECT_EQ(code(2, 1), 'C');
    EXPECT_EQ(code(2, 2), 'A');
    EXPECT_EQ(code(2, 3), 'T');
    EXPECT_EQ(mark(2, 1), 14);
    EXPECT_EQ(mark(2, 2), 4);
    EXPECT_EQ(mark(2, 3), 4);
}

TEST_F(PlaceFixture, ConflictInTheLastLetterWritesNothing)
{
    ScriptedRandom first(across(0, 0, 3));
    ASSERT_TRUE(placeAttempt(puzzle, "CAT", 1, 1, kSize, false, first));
    const auto before = puzzle;
    // "COW" downwards from the C at (0, 0) runs into nothing; "CAP" across
    // from (0, 0) agrees on C and A and conflicts only on its last letter.
    ScriptedRandom second(across(0, 0, 3));
    // A conflict on the last letter still leaves grid and marks as they were, so every letter is
    // checked before any is written.
    EXPECT_FALSE(placeAttempt(puzzle, "CAP", 2, 1, kSize, false, second));
    EXPECT_EQ(puzzle.grid, before.grid);
    EXPECT_EQ(puzzle.marks, before.marks);
}

TEST_F(PlaceFixture, SmallLettersCrossCapitalsAndTakeTheLaterMark)
{
    ScriptedRandom first(across(2, 0, 3));
    ASSERT_TRUE(placeAttempt(puzzle, "CAT", 1, 1, kSize, false, first));
    // "oat" downwards in column 2, ending on the T of CAT.
    ScriptedRandom second({drawFor(2, kSize), drawFor(0, kSize - 3)});
    ASSERT_TRUE(placeAttempt(puzzle, "oat", 2, 3, kSize, false, second));
    EXPECT_EQ(code(0, 2), 'O');
    EXPECT_EQ(code(1, 2), 'A');
    EXPECT_EQ(code(2, 2), 'T');
    // The shared T takes slot 2's mark, and O, slot 2's first letter, gets 12.
    EXPECT_EQ(mark(2, 2), 2);
    EXPECT_EQ(mark(0, 2), 12);
}

TEST_F(PlaceFixture, ThornAndYDiaeresisFollowTheCase)
{
    const std::string word = "Þþÿ";
    ScriptedRandom lower(across(0, 0, 3));
    // In small letters Þ and þ both write 254 and ÿ writes 255; in capitals Þ and þ write 222 and
    // ÿ becomes Y, 89.
    ASSERT_TRUE(placeAttempt(puzzle, word, 1, 1, kSize, true, lower));
    EXPECT_EQ(code(0, 0), 254);
    EXPECT_EQ(code(0, 1), 254);
    EXPECT_EQ(code(0, 2), 255);
    ScriptedRandom upper(across(1, 0, 3));
    ASSERT_TRUE(placeAttempt(puzzle, word, 2, 1, kSize, false, upper));
    EXPECT_EQ(code(1, 0), 222);
    EXPECT_EQ(code(1, 1), 222);
    EXPECT_EQ(code(1, 2), 89);
}

TEST_F(PlaceFixture, FragmentSlotsGetNoMarks)
{
    ScriptedRandom random(across(0, 0, 3));
    // Slot 26 lies past the 25 word slots, where fragments go; the letters are written but every
    // mark stays 0.
    ASSERT_TRUE(placeAttempt(puzzle, "ELE", 26, 1, kSize, false, random));
    EXPECT_EQ(code(0, 0), 'E');
    EXPECT_EQ(mark(0, 0), 0);
    EXPECT_EQ(mark(0, 2), 0);
}

// ---- Whole runs with scripted draws -----------------------------------------

std::vector<double> withFill(std::vector<double> draws, int fillCells, double fill = 0.0)
{
    // Appends fillCells copies of the fill draw after the placement draws; the default 0 picks the
    // alphabet's first letter.
    draws.insert(draws.end(), static_cast<std::size_t>(fillCells), fill);
    return draws;
}

// Draw 2 of 8 picks direction 3 (down), 5 of 8 the column and 1 of 5 the row, so CAT runs down
// column 5 from row 1 with mark 11, slot 1 plus 10. The 61 empty cells (64 - 3) each take one fill
// draw, and 25 of 26 gives Z.
TEST(WordsearchRun, DrawsDirectionThenFirstCellThenFill)
{
    WordsearchFixture f({"CAT"}, 8);
    ScriptedRandom random(withFill({drawFor(2, 8), drawFor(5, 8), drawFor(1, 5)}, 61, drawFor(25, 26)));
    ASSERT_EQ(f.make(random), Status::Finished);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(f.code(1, 5), 'C');
    EXPECT_EQ(f.code(2, 5), 'A');
    EXPECT_EQ(f.code(3, 5), 'T');
    EXPECT_EQ(f.mark(1, 5), 11);
    EXPECT_EQ(f.code(0, 0), 'Z');
    EXPECT_EQ(f.mark(0, 0), 0);
    EXPECT_TRUE(f.doc.puzzleExists());
    EXPECT_TRUE(f.app.modified);
}

TEST(WordsearchRun, DirectionIsDrawnAgainUntilEnabled)
{
    WordsearchFixture f({"CAT"}, 8, 1000);  // upwards only
    // Only direction 4 (up) is on, the fourth digit from the right of 1000. Draws 0 and 4 pick
    // directions 1 and 5, both off, and the direction is drawn again until 3 picks direction 4.
    // Column 0 and row draw 0 of 5, counted up from the bottom row, then start CAT at (7, 0).
    ScriptedRandom random(withFill({drawFor(0, 8), drawFor(4, 8), drawFor(3, 8), drawFor(0, 8), drawFor(0, 5)}, 61));
    ASSERT_EQ(f.make(random), Status::Finished);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(f.code(7, 0), 'C');
    EXPECT_EQ(f.code(6, 0), 'A');
    EXPECT_EQ(f.code(5, 0), 'T');
}

TEST(WordsearchRun, WordAsLongAsTheGridSkipsDiagonalsAndSpansALine)
{
    // ABCDEFGH fills a whole line. Draw 7 of 8 picks direction 8, a diagonal that cannot hold it,
    // so the direction is drawn again: 1 picks direction 2 (left) and 3 picks the row. The column
    // has a single start, so the word runs from (3, 7) to (3, 0).
    WordsearchFixture f({"ABCDEFGH"}, 8, 11111111);
    ScriptedRandom random(withFill({drawFor(7, 8), drawFor(1, 8), drawFor(3, 8)}, 56));
    ASSERT_EQ(f.make(random), Status::Finished);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(f.code(3, 7), 'A');
    EXPECT_EQ(f.code(3, 0), 'H');
}

TEST(WordsearchRun, DiagonalsOnlyLeaveAWholeLineWordUnfittedAndGoOn)
{
    // 11110000 turns on only directions 5 to 8. The whole-line word takes no draws and stays
    // unfitted, while CAT draws direction 5 and starts at (0, 0), running down and right.
    WordsearchFixture f({"ABCDEFGH", "CAT"}, 8, 11110000);
    ScriptedRandom random(withFill({drawFor(4, 8), drawFor(0, 5), drawFor(0, 5)}, 61));
    ASSERT_EQ(f.make(random), Status::Finished);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_FALSE(f.doc.puzzle().fitted[0]);
    EXPECT_TRUE(f.doc.puzzle().fitted[1]);
    EXPECT_EQ(f.code(0, 0), 'C');
    EXPECT_EQ(f.code(1, 1), 'A');
    EXPECT_EQ(f.code(2, 2), 'T');
}

TEST(WordsearchRun, NoEnabledDirectionFromAFileEndsWithEveryWordUnfitted)
{
    // 0 and -1111 turn on no direction, so neither word draws anything; distracters are on, but
    // three-letter words give no fragments, which leaves only the 64 fill draws.
    for (std::int32_t directions : {0, -1111}) {
        WordsearchFixture f({"CAT", "DOG"}, 8, directions);
        f.app.distracters = true;
        ConstantRandom random;
        auto run = f.doc.startMaking(random);
        ASSERT_EQ(run->runToEnd(), Status::Finished) << directions;
        EXPECT_EQ(run->fittedCount(), 0);
        EXPECT_EQ(random.calls, 64) << "only the fill draws";
        EXPECT_EQ(run->finishMessage(), "Sorry! I have only managed \n0 words.\nTry a larger square!"
                                        "\n\"CAT\": there was no room left (try a larger size or more directions)."
                                        "\n\"DOG\": there was no room left (try a larger size or more directions).");
    }
}

TEST(WordsearchRun, AWordGets26AttemptsPerTickAnd651InAll)
{
    // Every draw is 0: direction 1, row 0, column 0. The A row takes row 0, so
    // BBB conflicts at every attempt (three draws each).
    WordsearchFixture f({"AAAAAAAA", "BBB"}, 8);
    ConstantRandom random;
    auto run = f.doc.startMaking(random);
    ASSERT_TRUE(run);
    ASSERT_EQ(run->step(), Status::Running);
    // AAAAAAAA fills row 0 in the first step with two draws, direction and row, because a
    // whole-line word has one column start.
    EXPECT_EQ(random.calls, 2);
    ASSERT_EQ(run->step(), Status::Running);
    // Every later step gives BBB 26 attempts of three draws each: direction, row and column.
    EXPECT_EQ(random.calls, 2 + 26 * 3);
    int steps = 2;
    while (run->step() == Status::Running)
        ++steps;
    ++steps;
    // One step for the A row and 26 for BBB; its 651 attempts are 25 x 26 + 1, and each of the 56
    // empty cells takes one fill draw.
    EXPECT_EQ(steps, 1 + 26);
    EXPECT_EQ(random.calls, 2 + 651 * 3 + (64 - 8));
    EXPECT_EQ(run->fittedCount(), 1);
    // Only the A row counts as fitted.
    EXPECT_EQ(run->progressText(), "Words fitted: 1");
}

struct MessageCase {
    const char* name;
    std::vector<std::string> words;
    std::int16_t size;
    std::string message;
    // 1111 turns on the four straight directions.
    std::int32_t directions = 1111;
    // The constant value every draw returns.
    double draw = 0.0;
};

class FinishMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(FinishMessage, ReportsHowManyWereFittedAndWhichWereLeftOut)
{
    const MessageCase& c = GetParam();
    WordsearchFixture f(c.words, c.size, c.directions);
    ConstantRandom random(c.draw);
    auto run = f.doc.startMaking(random);
    ASSERT_EQ(run->runToEnd(), Status::Finished);
    EXPECT_EQ(run->finishMessage(), c.message);
    // missingWords names exactly the words that were not fitted.
    EXPECT_EQ(static_cast<int>(run->missingWords().size()), f.doc.puzzle().wordCount - run->fittedCount());
    // A run that leaves words out still finishes with a puzzle.
    EXPECT_TRUE(f.doc.puzzleExists());
}

// All draws 0: every word starts at (0, 0) going right, so only words that
// agree with the first one fit. The words left out are named in row order
// (CCC before BBBB), with the advice the settings leave room for. With the
// draws at 0.5 and only the diagonals on, words run down and right.
INSTANTIATE_TEST_SUITE_P(
    Runs, FinishMessage,
    ::testing::Values(MessageCase{"SmallGridAsksForALargerSquare",
                                  {"AAAAAAAAAA", "CCC", "BBBB", "AAA", "AA"},
                                  10,
                                  "Sorry! I have only managed \n3 words.\nTry a larger square!"
                                  "\n\"CCC\": there was no room left (try a larger size or more directions)."
                                  "\n\"BBBB\": there was no room left (try a larger size or more directions)."},
                      MessageCase{"FullSizeGridDoesNot",
                                  {"AAAAAAAAAAAAAAAAAAAA", "BBB", "CCC", "AAA", "AA"},
                                  20,
                                  "Sorry! I have only managed \n3 words."
                                  "\n\"BBB\": there was no room left (try more directions)."
                                  "\n\"CCC\": there was no room left (try more directions)."},
                      MessageCase{"EveryDirectionOnAtFullSizeLeavesNoAdvice",
                                  {"AAAAAAAAAAAAAAAAAAAA", "BBB"},
                                  20,
                                  "Sorry! I have only managed \n1 words.\n\"BBB\": there was no room left.",
                                  11111111},
                      MessageCase{"WholeLineWordWithOnlyDiagonals",
                                  {"abcdefgh", "aaa"},
                                  8,
                                  "Sorry! I have only managed \n1 words.\nTry a larger square!"
                                  "\n\"abcdefgh\": it is as long as the grid, too long for the diagonal directions"
                                  " (try a larger size or more directions).",
                                  11110000,
                                  0.5},
                      MessageCase{"AllFittedSaysNothing", {"AAAA", "AAA"}, 10, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordsearchRun, SortsLongestFirstInRowOrderAndRaisesTheSize)
{
    // The empty entry is skipped, which gives 4 words; ELEPHANTINES, 12 letters, raises the size
    // from 8 to 12.
    WordsearchFixture f({"cat", "ELEPHANTINES", "dog", "", "horse"}, 8);
    SeededRandom random(3);
    ASSERT_EQ(f.make(random), Status::Finished);
    const WordsearchPuzzle& p = f.doc.puzzle();
    EXPECT_EQ(p.wordCount, 4);
    EXPECT_EQ(p.longestLength, 12);
    EXPECT_EQ(p.sortedWords[0], "ELEPHANTINES");
    EXPECT_EQ(p.sortedWords[1], "horse");
    EXPECT_EQ(p.sortedWords[2], "cat");
    EXPECT_EQ(p.sortedWords[3], "dog");
    EXPECT_TRUE(p.sortedWords[4].empty());
    // sortPosition gives each row's 1-based place in the sorted list, with 0 for the empty row:
    // cat is third, so row 0 holds 3. Ties keep row order, cat before dog.
    EXPECT_EQ(p.sortPosition, (std::array<std::int16_t, 25>{3, 1, 4, 0, 2}));
    EXPECT_EQ(f.doc.settings().size, 12);
}

TEST(WordsearchRun, DefaultsGiveCapitalsAlongTheFourStraightDirections)
{
    // No size is given; the 400-cell loops take the grid as 20 x 20.
    WordsearchFixture f({"giraffe", "zebra", "lion", "okapi", "hippo"});
    SeededRandom random(11);
    ASSERT_EQ(f.make(random), Status::Finished);
    for (int cell = 0; cell < 400; ++cell) {
        const int g = f.doc.puzzle().grid[static_cast<std::size_t>(cell)];
        ASSERT_TRUE(g >= 'A' && g <= 'Z') << cell;
    }
    // Each hidden word runs from its first letter (mark + 10) along one of
    // the four straight directions.
    const WordsearchPuzzle& p = f.doc.puzzle();
    for (int slot = 1; slot <= 5; ++slot) {
        // upperCase of the sorted word matches the capital codes because these words are plain
        // ASCII.
        const std::string word = upperCase(p.sortedWords[static_cast<std::size_t>(slot - 1)]);
        bool found = false;
        for (int cell = 0; cell < 400; ++cell) {
            // A word's first letter carries slot + 10, so the search only starts from such a cell.
            if (p.marks[static_cast<std::size_t>(cell)] != slot + 10)
                continue;
            const int r0 = cell / 20, c0 = cell % 20;
            const int dr[4] = {0, 0, 1, -1}, dc[4] = {1, -1, 0, 0};
            for (int d = 0; d < 4 && !found; ++d) {
                bool ok = true;
                for (std::size_t k = 0; ok && k < word.size(); ++k) {
                    const int r = r0 + dr[d] * static_cast<int>(k), c = c0 + dc[d] * static_cast<int>(k);
                    ok = r >= 0 && r < 20 && c >= 0 && c < 20 && f.code(r, c) == word[k];
                }
                found = ok;
            }
        }
        EXPECT_TRUE(found) << word;
    }
}

TEST(WordsearchRun, NoWordsGivesNoRun)
{
    WordsearchFixture f({"", ""});
    ConstantRandom random;
    // With no non-empty word, startMaking returns nullptr in place of a run.
    EXPECT_EQ(f.doc.startMaking(random), nullptr);
}

// ---- Distracters and fill ---------------------------------------------------

TEST(Distracters, FragmentsOfSevenLettersArePlacedInPassesWithoutMarks)
{
    // An empty list on a size 20 grid with only direction 1; the word count and sorted words are
    // set by hand so that addDistracters sees ELEPHANT and CATS.
    WordsearchFixture f({}, 20, 1);
    WordsearchPuzzle& p = f.doc.puzzle();
    p.wordCount = 2;
    p.sortedWords[0] = "ELEPHANT";
    p.sortedWords[1] = "CATS";
    // Pass 1 ELEPH at (0, 0), pass 2 ELEP at (1, 0), pass 3 ELE at (2, 0);
    // CATS gives nothing and draws nothing.
    ScriptedRandom random({0, drawFor(0, 20), 0, 0, drawFor(1, 20), 0, 0, drawFor(2, 20), 0});
    // Each attempt draws direction, row and column, and the script holds exactly one successful
    // attempt per pass.
    addDistracters(f.doc, random);
    EXPECT_EQ(random.remaining(), 0u);
    auto row = [&](int r) {
        std::string s;
        for (int c = 0; c < 6; ++c) {
            const int g = f.code(r, c);
            s += g ? static_cast<char>(g) : '.';
        }
        return s;
    };
    EXPECT_EQ(row(0), "ELEPH.");
    EXPECT_EQ(row(1), "ELEP..");
    EXPECT_EQ(row(2), "ELE...");
    // Fragments get no marks and are not stored among the sorted words from index 25 on.
    EXPECT_TRUE(std::all_of(p.marks.begin(), p.marks.end(), [](auto m) { return m == 0; }));
    for (int s = 25; s < 50; ++s)
        EXPECT_TRUE(p.sortedWords[static_cast<std::size_t>(s)].empty());
}

TEST(Distracters, FragmentLengthsFollowTheWordLength)
{
    // A fragment that never fits still loses a letter per pass: count the
    // attempts of each pass through the draws (three per attempt).
    struct Row {
        const char* word;
        long attempts;
    };
    // Words of 7, 6, 5 and 4 letters give 3, 2, 1 and 0 passes, each of 100 failing attempts.
    for (const Row& row : {Row{"ABCDEFG", 300}, Row{"ABCDEF", 200}, Row{"ABCDE", 100}, Row{"ABCD", 0}}) {
        WordsearchFixture f({}, 8, 1);
        WordsearchPuzzle& p = f.doc.puzzle();
        p.wordCount = 1;
        p.sortedWords[0] = row.word;
        // A grid full of Z leaves no cell for any fragment letter, so every attempt fails.
        for (auto& g : p.grid)
            g = 'Z';
        ConstantRandom random;
        addDistracters(f.doc, random);
        // Three draws per attempt, so ABCDEFG costs 900 calls.
        EXPECT_EQ(random.calls, row.attempts * 3) << row.word;
    }
}

TEST(Distracters, AFourLetterWordChangesNothing)
{
    auto grid = [](bool distracters) {
        WordsearchFixture f({"CATS", "DOGS"});
        f.app.distracters = distracters;
        SeededRandom random(5);
        f.make(random);
        return f.doc.puzzle().grid;
    };
    // Four-letter words give no fragments and take no draws, so the same seed yields the same grid
    // with distracters on or off.
    EXPECT_EQ(grid(true), grid(false));
}

TEST(Distracters, ElephantLeavesItsBeginningsUnmarked)
{
    for (std::uint64_t seed : {1, 2, 3}) {
        WordsearchFixture f({"ELEPHANT"}, 20, 1);
        f.app.distracters = true;
        SeededRandom random(seed);
        ASSERT_EQ(f.make(random), Status::Finished);
        std::set<std::string> found;
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 20; ++c) {
                for (const std::string frag : {"ELEPH", "ELEP", "ELE"}) {
                    // Marks keep the hidden ELEPHANT from counting; only unmarked rightward copies
                    // do.
                    bool match = c + static_cast<int>(frag.size()) <= 20;
                    for (std::size_t k = 0; match && k < frag.size(); ++k) {
                        const int col = c + static_cast<int>(k);
                        match = f.code(r, col) == frag[k] && f.mark(r, col) == 0;
                    }
                    if (match)
                        found.insert(frag);
                }
            }
        }
        // Each of ELEPH, ELEP and ELE turns up for every seed.
        EXPECT_EQ(found.size(), 3u) << "seed " << seed;
    }
}

TEST(Fill, EmptyCellsGetLettersOfTheCase)
{
    // No words; a Q is put into cell 5, so that cell is skipped and 63 draws remain.
    WordsearchFixture f({}, 8);
    f.doc.puzzle().grid[5] = 'Q';
    f.app.caseMode = kWordsearchLowerCase;
    // Draw 0 gives the first letter, kTop the last, and the rest 1 of 26, which is "b".
    std::vector<double> draws(63, drawFor(1, 26));
    draws.front() = 0;
    draws.back() = kTop;
    ScriptedRandom random(draws);
    fillEmptyCells(f.doc, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(f.doc.puzzle().grid[0], 'a');
    EXPECT_EQ(f.doc.puzzle().grid[5], 'Q');
    EXPECT_EQ(f.doc.puzzle().grid[63], 'z');
    EXPECT_EQ(f.doc.puzzle().grid[64], 0) << "cells past size x size are left alone";
}

struct FillCase {
    const char* name;
    std::vector<std::string> words;
    bool lower;
    std::size_t letters;  // the alphabet's size: one draw of Int(Rnd x letters) per cell
    // The letter draw 0 has to give.
    char32_t first;
    // The letter kTop has to give.
    char32_t last;
};

class FillAlphabet : public ::testing::TestWithParam<FillCase> {};

// The fill comes from the alphabet of the list's letters, in the grid's case,
// with one draw per empty cell: the lowest draw gives its first letter, the
// highest its last.
TEST_P(FillAlphabet, EmptyCellsGetLettersOfTheListsAlphabet)
{
    const FillCase& c = GetParam();
    WordsearchFixture f(c.words, 8);
    f.app.caseMode = c.lower ? kWordsearchLowerCase : kWordsearchUpperCase;
    const int n = static_cast<int>(c.letters);
    // No word is placed, so all 64 cells take a draw.
    std::vector<double> draws(64, drawFor(1, n));
    draws.front() = 0;
    draws.back() = kTop;
    ScriptedRandom random(draws);
    fillEmptyCells(f.doc, random);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(cellFromCode(f.doc.puzzle().grid[0]), c.first);
    EXPECT_EQ(cellFromCode(f.doc.puzzle().grid[63]), c.last);
    // wordsearchAlphabet lists the letters the fill draws from; its size is the n of every draw.
    EXPECT_EQ(wordsearchAlphabet(f.doc.puzzle()).size(), c.letters);
}

// French accents add no letters, which leaves a to z; Polish ends on ż and German capitals on ß,
// while Turkish capitals still end on Z.
INSTANTIATE_TEST_SUITE_P(Lists, FillAlphabet,
                         ::testing::Values(FillCase{"EnglishCapitals", {"giraffe", "zebra"}, false, 26, U'A', U'Z'},
                                           FillCase{"FrenchIsAToZ", {"élève", "forêt"}, true, 26, U'a', U'z'},
                                           FillCase{"GreekCapitals", {"γάτα", "σκύλος"}, false, 24, U'Α', U'Ω'},
                                           FillCase{"GreekSmall", {"ΓΑΤΑ"}, true, 24, U'α', U'ω'},
                                           FillCase{"Russian", {"ёж", "щука"}, false, 33, U'А', U'Я'},
                                           FillCase{"Polish", {"żółw", "gęś"}, true, 32, U'a', U'ż'},
                                           FillCase{"GermanCapitals", {"straße", "bär"}, false, 30, U'A', U'ß'},
                                           FillCase{"Turkish", {"kırmızı", "ağaç"}, false, 29, U'A', U'Z'}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Cancel -----------------------------------------------------------------

TEST(Cancel, BringsBackThePreviousPuzzleAndSize)
{
    // ELEPHANTINE has 11 letters. After the first make, the size is set to 8 and the directions
    // are changed, and cancelling has to bring both back.
    WordsearchFixture f({"ELEPHANTINE", "CAT", "DOG"});
    SeededRandom random(9);
    ASSERT_EQ(f.make(random), Status::Finished);
    f.app.modified = false;
    f.doc.settings().size = 8;
    f.doc.settings().directions = 11111111;
    const WordsearchPuzzle before = f.doc.puzzle();
    const FontSpec font = f.app.puzzleFont;

    auto run = f.doc.startMaking(random);
    // A change to the puzzle font during the run is also undone by cancelling.
    f.app.puzzleFont.size = 30;
    ASSERT_EQ(run->step(), Status::Running);
    EXPECT_EQ(f.doc.settings().size, 11) << "raised to the longest word while making";
    run->requestCancel();
    // Cancelled comes back on every step after the request, not only the first.
    EXPECT_EQ(run->step(), Status::Cancelled);
    EXPECT_EQ(run->step(), Status::Cancelled);

    const WordsearchPuzzle& after = f.doc.puzzle();
    EXPECT_EQ(f.doc.settings().size, 8);
    EXPECT_EQ(f.doc.settings().directions, 11111111);
    EXPECT_TRUE(after.puzzleExists);
    EXPECT_EQ(after.grid, before.grid);
    EXPECT_EQ(after.marks, before.marks);
    EXPECT_EQ(after.fitted, before.fitted);
    EXPECT_EQ(after.sortPosition, before.sortPosition);
    EXPECT_EQ(after.sortedWords, before.sortedWords);
    EXPECT_EQ(after.sortedClues, before.sortedClues);
    EXPECT_EQ(after.wordCount, before.wordCount);
    EXPECT_EQ(f.app.puzzleFont, font);
    // Cancelling also restores the modified flag to false.
    EXPECT_FALSE(f.app.modified);
}

TEST(Cancel, WithoutAPreviousPuzzleLeavesNone)
{
    WordsearchFixture f({"CAT"}, 8);
    ConstantRandom random;
    // Cancel is requested before any step, so no draw is ever taken.
    auto run = f.doc.startMaking(random);
    run->requestCancel();
    EXPECT_EQ(run->step(), Status::Cancelled);
    EXPECT_FALSE(f.doc.puzzleExists());
    EXPECT_EQ(random.calls, 0);
}

TEST(Cancel, EditingAWordRetiresTheOptionsRestorePoint)
{
    WordsearchFixture f({"CAT"}, 8);
    SeededRandom random(1);
    f.make(random);
    // A snapshot is taken and skipSnapshot is set before the word edit; since no puzzle exists
    // after cancelling, the edit has dropped that snapshot as a restore point.
    f.doc.takeSnapshot();
    f.doc.skipSnapshot = true;
    f.doc.setWord(0, "MOUSE");
    auto run = f.doc.startMaking(random);
    run->requestCancel();
    run->step();
    EXPECT_FALSE(f.doc.puzzleExists()) << "no puzzle of the old words comes back";
}

}  // namespace
}  // namespace vantrel
