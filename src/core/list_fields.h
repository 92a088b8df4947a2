#pragma once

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

// A word value already read, taken as readListWord takes it.
std::string listWord(std::string value);

// The one reader of the word pairs of the Word Scrambler's layout (.vns): per
// row the word as typed, then its scrambled form, one value a line. Each value
// goes to `take` the moment it is read, and the tool's own rules store it or
// refuse it (by throwing FieldReadError), so that on a failure the values read
// before it stay stored. The Word Scrambler reads its own files through it;
// the Wordsearch and Crossword Makers take the words of one.
enum class PairValue { Word, Scrambled };
void readScramblerPairs(FieldReader& reader, int rows,
                        const std::function<void(int row, PairValue which, std::string value)>& take);

// The letters of a word (isAnsiLetter), everything else left out: a Word
// Scrambler word as the other word tools take it.
std::string lettersOf(std::string_view word);

}  // namespace vantrel
