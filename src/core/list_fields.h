#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vantrel {

class FieldReader;

// The words and clues of a word list as the three word tools' files hold
// them. No word box holds a control character and no clue box a line break;
// a file that brings one is damaged. Taking it in would carry it into every
// tool the list is handed to, and the Word Scrambler's own file could not
// hold it.
std::string readListWord(FieldReader& reader);
std::string readListClue(FieldReader& reader);

// Values already read, taken as readListWord and readListClue take them.
std::string listWord(std::string value);
std::string listClue(std::string value);

// The rows of a word list in the three word tools' files; the older layouts
// of the Wordsearch Maker and the Word Scrambler have fewer.
inline constexpr int kListRows = 25;
inline constexpr int kOlderListRows = 20;

// A number field of a word list, as its file spells it. The layout readers
// below read a number field's text; the tool taking it chooses the range it
// holds the value to, with the errors FieldReader's number fields give.
class ListNumber {
public:
    ListNumber() = default;
    explicit ListNumber(std::string_view text) : text_(text) {}

    std::int16_t int16() const;
    std::int16_t int16In(int minimum, int maximum) const;  // else BadContent
    std::int32_t int32() const;
    bool boolean() const { return int16() != 0; }

private:
    std::string text_;
};

// One value of a word list as a layout reader hands it on: `number` for a
// number field (isNumber), `text` for any other.
struct ListValue {
    std::string text;
    ListNumber number;
    bool isNumber = false;
};

// The layout readers of the Wordsearch Maker's (.vnw) and the Crossword
// Maker's (.vnx) word lists: each reads its layout's first line and rows, one
// field after another, and hands every field to `take` with its row (-1 for
// the first line) the moment it is read. The tool's own rules store the value
// or refuse it by throwing FieldReadError, so that on a failure the values
// read before it stay stored; they also hold each number field to the range
// the tool reads it in, and a tool that passes a field over still checks it
// so. What follows the rows (a saved puzzle) is the own tool's to read.
//
// .vnw: a first line of five numbers, then per row word, clue, sorted word,
// sorted clue, sort position and fitted. The older layout has 20 rows without
// the sort position.
enum class VnwField {
    Directions,
    LetterCase,
    Size,
    WordCount,
    ClueMode,
    Word,
    Clue,
    SortedWord,
    SortedClue,
    SortPosition,
    Fitted
};
enum class VnwRows { Current, Older };
void readWordsearchList(FieldReader& reader, VnwRows layout,
                        const std::function<void(VnwField field, int row, ListValue value)>& take);

// .vnx: a first line of two numbers, then per row word, clue, entry index,
// entry clue, start cell, direction and placed. With VnxEntries::Text the
// entry's number fields are read as text fields (up to the line end, quotes
// taken whole): the reading of a tool that takes only the words and clues and
// passes the entries over whatever they hold.
enum class VnxField { PlacedCount, ClueMode, Word, Clue, EntryIndex, EntryClue, StartCell, Direction, Placed };
enum class VnxEntries { Numbers, Text };
void readCrosswordList(FieldReader& reader, VnxEntries entries,
                       const std::function<void(VnxField field, int row, ListValue value)>& take);

// The one reader of the word pairs of the Word Scrambler's layout (.vns): per
// row the word as typed, then its scrambled form, one value a line. Each value
// goes to `take` the moment it is read, and the tool's own rules store it or
// refuse it (by throwing FieldReadError), so that on a failure the values read
// before it stay stored. The Word Scrambler reads its own files through it;
// the Wordsearch and Crossword Makers take the words of one.
enum class PairValue { Word, Scrambled };
void readScramblerPairs(FieldReader& reader, int rows,
                        const std::function<void(int row, PairValue which, std::string value)>& take);

// The letters of a word (isTextLetter), everything else left out: a Word
// Scrambler word as the other word tools take it.
std::string lettersOf(std::string_view word);

}  // namespace vantrel
