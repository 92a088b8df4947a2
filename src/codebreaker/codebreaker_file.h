#pragma once

#include <string>
#include <string_view>

#include "core/file_error.h"
#include "core/sibling_text.h"

namespace vantrel {

class CodeBreakerDocument;

// The Code Breaker's worksheet file (.txc), value by value in the line
// encoding of worksheet files:
//    1  plainText (quoted)
//  2-5  puzzleFont face (plain), size, bold, italic
//  6-9  headingFont face (plain), size, bold, italic
//   10  puzzleExists
//   11  worksheetHeading (quoted)
//   12  answerHeading (quoted)
//   13  caseMode (0, 1 or 2)
// and only when value 10 is true:
//   14  codedText (quoted)
// 15-66 for each plain letter 1..26: its code letter (1..26), then the
//       `revealed` flag of the code letter with the same number
//   67  codeWhat (0, 1 or 2)
//   68  moveBy (0..25)
//   69  numberLines
//   70  doubleSpace
//   71  yIsVowel
// A text coded in other alphabets than basic Latin (a Greek or a Polish
// text, a text mixing scripts) has its keys in place of values 15-66: a 0,
// the number of keys, and for each key the alphabet's name (quoted: "Greek")
// followed by a pair as above for each of its letters. The file's texts are
// Windows-1252 while that holds them, else marked UTF-8.
// Numbers and flags are 16-bit, one per line; true is -1.

std::string writeCodeFile(const CodeBreakerDocument& document);

// Reads a .txc file into the document and its AppSettings, value by value, so
// that after a failure the values read before it have replaced the current
// ones. Values that cannot belong to the file (a font size below 1, a case or
// class outside 0..2, a move outside 0..25, a key entry outside 1..26 or a
// key that is not a permutation) fail the read with BadContent. The key and
// its flags are taken only when all 52 values were read and the key is
// sound, and the puzzle counts as made only when the whole file was read.
FileErrorKind readCodeFile(std::string_view bytes, CodeBreakerDocument& document);

// The text of a Text Maze (.txm) or Text Scrambler (.txs) file: its first
// value, a quoted string, with every "*" removed (readSiblingFileText); empty
// when the read fails.
SiblingText readCodeSiblingText(std::string_view bytes);

}  // namespace vantrel
