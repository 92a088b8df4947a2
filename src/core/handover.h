#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/tool_kind.h"

namespace vantrel {

// The hand-over between the tools: when the user leaves one tool for another
// through the Tools menu, the tool left gives up its input (ToolInput) and
// the tool opened receives what handOver makes of it (HandedInput). The word
// tools share their word lists, the text tools their texts; across the two
// groups nothing travels. Plain values throughout, Windows-1252; the program
// context does the moving, the windows fill their boxes from the result.

// The rows of a word list's boxes.
inline constexpr std::size_t kWordListRows = 25;

// A word list on its way between tools: rows 0 to 24.
struct WordListRows {
    std::array<std::string, kWordListRows> words;
    std::array<std::string, kWordListRows> clues;

    bool operator==(const WordListRows&) const = default;
};

// What a tool gives up when it is left: its word list (word tools) or its
// text (text tools, CR LF line ends).
struct ToolInput {
    std::optional<WordListRows> list;
    std::optional<std::string> text;
};

// What a tool is handed when it is opened. With `wordsOnly` the list's words
// replace the tool's words and its clues stay as they are.
struct HandedInput {
    std::optional<WordListRows> list;
    bool wordsOnly = false;
    std::optional<std::string> text;
    // What the hand-over cut to fit the receiving boxes, one note each ("the
    // clue of row 3 to 16 characters"), for the receiving window to tell.
    std::vector<std::string> cuts = {};
};

// The clues a Crossword list brings to the Wordsearch Maker are cut to their
// first this many characters.
inline constexpr std::size_t kWordsearchHandedClueLimit = 16;

// What `to` receives of what `from` gave up:
//  - Crossword to Wordsearch: words and clues, clues cut to
//    kWordsearchHandedClueLimit; Wordsearch to Crossword: words and clues.
//  - Crossword or Wordsearch to Word Scrambler: the words, no clues.
//  - Word Scrambler to Crossword or Wordsearch: each word's letters only, at
//    most kWordBoxLimit of them; the Crossword Maker keeps its clues
//    (`wordsOnly`), the Wordsearch Maker gets empty ones.
//  - Between two different text tools: the text, without its asterisks when
//    it comes from the Text Scrambler, cut to kMazeTextLimit for the Text
//    Maze.
// Anything else hands over nothing (neither list nor text).
HandedInput handOver(ToolKind from, ToolKind to, const ToolInput& given);

}  // namespace vantrel
