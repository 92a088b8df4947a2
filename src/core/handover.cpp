/*
 * Converts one tool's word list or text into what another tool may receive. Clues, words and texts
 * are cut to the receiving boxes, and each cut is recorded as a note for the window.
 */
#include "core/handover.h"

#include "core/input_rules.h"
#include "core/tool_files.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

// A Word Scrambler word as the other word tools take it: its letters only,
// at most kWordBoxLimit of them; `cut` tells whether letters were left out.
std::string lettersOnly(const std::string& word, bool& cut)
{
    // Characters that are not letters are dropped and do not count toward the limit. Letters past
    // the limit are dropped too, but the scan goes on only to set `cut`.
    std::string out;
    std::size_t letters = 0;
    cut = false;
    for (char32_t c : decodeUtf8(word)) {
        if (!isTextLetter(c))
            continue;
        if (letters < kWordBoxLimit) {
            appendUtf8(out, c);
            ++letters;
        } else {
            cut = true;
        }
    }
    return out;
}

std::string rowNote(const char* what, std::size_t row, std::size_t limit)
{
    // The row is zero-based, so row 2 with limit 16 reads "the clue of row 3 to 16 characters".
    return std::string(what) + " of row " + std::to_string(row + 1) + " to " + std::to_string(limit) + " characters";
}

}  // namespace

HandedInput handOver(ToolKind from, ToolKind to, const ToolInput& given)
{
    HandedInput out;
    if (given.list) {
        // The list is worked on as a copy, so `given` is left unchanged.
        WordListRows list = *given.list;
        switch (from) {
        case ToolKind::Crossword:
            if (to == ToolKind::Wordsearch) {
                for (std::size_t r = 0; r < list.clues.size(); ++r) {
                    if (codePointCount(list.clues[r]) > kWordsearchHandedClueLimit) {
                        list.clues[r] = cutTextToLimit(std::move(list.clues[r]), kWordsearchHandedClueLimit);
                        out.cuts.push_back(rowNote("the clue", r, kWordsearchHandedClueLimit));
                    }
                }
            } else if (to == ToolKind::WordScrambler) {
                list.clues = {};
            } else {
                // For any other target the list is dropped, and the result is empty even when text
                // was given.
                return out;
            }
            break;
        case ToolKind::Wordsearch:
            if (to == ToolKind::WordScrambler)
                list.clues = {};
            else if (to != ToolKind::Crossword)
                return out;
            break;
        case ToolKind::WordScrambler:
            if (to != ToolKind::Crossword && to != ToolKind::Wordsearch)
                return out;
            for (std::size_t r = 0; r < list.words.size(); ++r) {
                bool cut = false;
                list.words[r] = lettersOnly(list.words[r], cut);
                if (cut)
                    out.cuts.push_back(rowNote("the word", r, kWordBoxLimit));
            }
            // Clues are always dropped here. With `wordsOnly` the Crossword Maker keeps its own
            // clues, while the Wordsearch Maker gets these empty ones.
            list.clues = {};
            // The Crossword Maker's clue boxes keep what they hold.
            out.wordsOnly = to == ToolKind::Crossword;
            break;
        default:
            return out;
        }
        out.list = std::move(list);
    }
    // Text travels only between two different text tools. A list and a text are handled
    // independently, so both may be handed over.
    if (given.text && isTextTool(from) && isTextTool(to) && from != to) {
        std::string text = *given.text;
        // The asterisks are removed before the maze limit is checked, so they never count toward
        // it.
        if (from == ToolKind::TextScrambler)
            std::erase(text, '*');
        if (to == ToolKind::TextMaze && codePointCount(text) > kMazeTextLimit) {
            text = cutTextToLimit(std::move(text), kMazeTextLimit);
            out.cuts.push_back("the text to " + std::to_string(kMazeTextLimit) + " characters");
        }
        out.text = std::move(text);
    }
    return out;
}

}  // namespace vantrel
