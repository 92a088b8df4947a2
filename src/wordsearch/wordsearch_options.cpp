#include "wordsearch/wordsearch_options.h"

#include <algorithm>
#include <cmath>

#include "wordsearch/wordsearch_generator.h"

namespace vantrel {

namespace {

constexpr int kSizeEntries = kWordsearchMaxSize - kWordsearchMinSize + 1;

}  // namespace

std::string sizeEntryText(int entry)
{
    const std::string n = std::to_string(std::clamp(entry, 0, kSizeEntries - 1) + kWordsearchMinSize);
    return " " + n + " X " + n;
}

void beginOptions(WordsearchDocument& document, WordsearchChangeFlags& flags)
{
    flags = {};
    document.takeSnapshot();
}

WordsearchOptionsChoice optionsValues(const WordsearchDocument& document)
{
    WordsearchOptionsChoice c;
    const AppSettings& app = document.app();
    c.upperCase = !document.lowerCase();
    c.allLetters = document.allLetters;
    c.distracters = app.distracters;
    c.fontName = app.puzzleFont.name;
    c.fontSize = app.puzzleFont.size;
    c.fontBold = app.puzzleFont.bold;
    c.fontItalic = app.puzzleFont.italic;
    c.directionBoxes = decodeDirections(document.settings().directions);
    c.sizeEntry = std::clamp(document.settings().size - kWordsearchMinSize, 0, kSizeEntries - 1);
    return c;
}

namespace {

void convertGridCase(WordsearchPuzzle& puzzle, bool lowerCase)
{
    for (auto& g : puzzle.grid) {
        if (lowerCase) {
            if ((g >= 65 && g <= 90) || (g >= 192 && g <= 222))
                g = static_cast<std::int16_t>(g + 32);
        } else if ((g >= 97 && g <= 122) || (g >= 224 && g <= 253)) {
            g = static_cast<std::int16_t>(g - 32);
        } else if (g == 255) {
            g = 89;
        }
    }
}

}  // namespace

WordsearchOptionsOkResult applyOptionsOk(WordsearchDocument& document, const WordsearchOptionsChoice& choice,
                                         WordsearchChangeFlags& flags)
{
    WordsearchOptionsOkResult result;
    AppSettings& app = document.app();
    WordsearchSettings& settings = document.settings();

    if (choice.distracters != app.distracters) {
        app.distracters = choice.distracters;
        flags.distractersChanged = true;
        flags.appearanceChanged = true;
    }

    if (choice.allLetters != document.allLetters) {
        document.allLetters = choice.allLetters;
        flags.appearanceChanged = true;
    }

    int size = std::clamp(choice.sizeEntry, 0, kSizeEntries - 1) + kWordsearchMinSize;
    size = std::max(size, static_cast<int>(document.longestWordLength()));
    result.shownSizeEntry = size - kWordsearchMinSize;
    if (size != settings.size) {
        settings.size = static_cast<std::int16_t>(size);
        flags.layoutChanged = true;
    }

    if (choice.upperCase && app.caseMode != kWordsearchUpperCase) {
        app.caseMode = kWordsearchUpperCase;
        convertGridCase(document.puzzle(), false);
        flags.appearanceChanged = true;
    } else if (!choice.upperCase && app.caseMode != kWordsearchLowerCase) {
        app.caseMode = kWordsearchLowerCase;
        convertGridCase(document.puzzle(), true);
        flags.appearanceChanged = true;
    }

    const std::int32_t directions = encodeDirections(choice.directionBoxes);
    if (directions == 0) {
        result.closed = false;
        result.message = "No direction choices made!";
        return result;
    }
    if (directions != settings.directions) {
        settings.directions = directions;
        flags.layoutChanged = true;
    }

    FontSpec& font = app.puzzleFont;
    if (!choice.fontName.empty() && choice.fontName != font.name) {
        font.name = choice.fontName;
        flags.appearanceChanged = true;
    }
    if (std::isfinite(choice.fontSize)) {
        const long rounded = std::clamp(std::lround(choice.fontSize), 1L, 1638L);
        if (rounded != font.size) {
            font.size = static_cast<std::int16_t>(rounded);
            flags.appearanceChanged = true;
        }
    }
    if (choice.fontBold != font.bold) {
        font.bold = choice.fontBold;
        flags.appearanceChanged = true;
    }
    if (choice.fontItalic != font.italic) {
        font.italic = choice.fontItalic;
        flags.appearanceChanged = true;
    }

    result.closed = true;
    return result;
}

void cancelOptions(WordsearchChangeFlags& flags)
{
    flags = {};
}

WordsearchAfterOptions applyOptionFlags(WordsearchDocument& document, const WordsearchChangeFlags& flags,
                                        bool puzzleShowing, Random& random)
{
    WordsearchPuzzle& puzzle = document.puzzle();
    if (!puzzle.puzzleExists)
        return WordsearchAfterOptions::Nothing;

    if (flags.distractersChanged) {
        const int size = std::clamp<int>(document.settings().size, 0, kWordsearchMaxSize);
        for (int cell = 0; cell < size * size; ++cell) {
            if (puzzle.marks[static_cast<std::size_t>(cell)] == 0)
                puzzle.grid[static_cast<std::size_t>(cell)] = 0;
        }
        if (document.app().distracters)
            addDistracters(document, random);
        fillEmptyCells(document, random);
    }

    if (flags.layoutChanged) {
        document.skipSnapshot = true;
        if (!puzzleShowing) {
            puzzle.puzzleExists = false;
            return WordsearchAfterOptions::PuzzleDropped;
        }
        return WordsearchAfterOptions::MakeNewPuzzle;
    }
    if (flags.appearanceChanged) {
        document.skipSnapshot = true;
        return puzzleShowing ? WordsearchAfterOptions::Redraw : WordsearchAfterOptions::Nothing;
    }
    return WordsearchAfterOptions::Nothing;
}

}  // namespace vantrel
