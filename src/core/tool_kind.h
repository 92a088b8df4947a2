#pragma once

namespace vantrel {

// The six tools of the program.
enum class ToolKind { Wordsearch, Crossword, WordScrambler, TextMaze, CodeBreaker, TextScrambler };

}  // namespace vantrel
