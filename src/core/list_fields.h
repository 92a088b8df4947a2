#pragma once

#include <string>

namespace vantrel {

class FieldReader;

// The words and clues of a word list as the three word tools' files hold
// them. No word box holds a control character and no clue box a line break;
// a file that brings one is damaged. Taking it in would carry it into every
// tool the list is handed to, and the Word Scrambler's own file could not
// hold it.
std::string readListWord(FieldReader& reader);
std::string readListClue(FieldReader& reader);

}  // namespace vantrel
