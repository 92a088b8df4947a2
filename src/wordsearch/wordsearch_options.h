#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/random.h"
#include "wordsearch/wordsearch_document.h"

namespace vantrel {

// The three change flags of the options dialog.
//   layoutChanged       size or directions changed: the puzzle must be made again
//   appearanceChanged   case, display mode, distracters or font changed: redraw
//   distractersChanged  the distracter setting changed: new fill needed
struct WordsearchChangeFlags {
    bool layoutChanged = false;
    bool appearanceChanged = false;
    bool distractersChanged = false;

    bool operator==(const WordsearchChangeFlags&) const = default;
};

// What the dialog's controls hold when OK is pressed (and, from
// optionsValues, what they show when it opens).
struct WordsearchOptionsChoice {
    bool upperCase = true;                 // "Upper case" (else "Lower case")
    bool distracters = false;              // "Distracters"
    bool allLetters = false;               // "All Letters" (else "Words Only")
    int sizeEntry = 12;                    // GetSize entry: size - 8
    std::array<bool, 8> directionBoxes{};  // DirectionChoice(0) to (7)
    // The font dialog's choice; the size may be fractional.
    std::string fontName;
    double fontSize = 12;
    bool fontBold = false;
    bool fontItalic = false;
};

// The entries of GetSize: " 8 X 8" to " 20 X 20".
std::string sizeEntryText(int entry);

// Opening the dialog: clears the flags and takes the restore point.
void beginOptions(WordsearchDocument& document, WordsearchChangeFlags& flags);

// The controls' values from the settings.
WordsearchOptionsChoice optionsValues(const WordsearchDocument& document);

struct WordsearchOptionsOkResult {
    bool closed = false;     // false: the dialog stays open
    std::string message;     // "No direction choices made!" when refused
    int shownSizeEntry = 0;  // the size list shows the raised size
};

// OK, in order: distracters, display mode, size (raised to the longest word),
// case (converting the letters already in the grid), directions (refused with
// "No direction choices made!" when none is checked; what was changed before
// stays changed), font. Each change sets its flags.
WordsearchOptionsOkResult applyOptionsOk(WordsearchDocument& document, const WordsearchOptionsChoice& choice,
                                         WordsearchChangeFlags& flags);

// Cancel in the dialog: the flags are cleared, nothing else changes.
void cancelOptions(WordsearchChangeFlags& flags);

// What the window does after the dialog closed.
enum class WordsearchAfterOptions {
    Nothing,        // no puzzle, or nothing to show differently
    Redraw,         // draw the shown puzzle again
    MakeNewPuzzle,  // the puzzle is showing: startMaking at once
    PuzzleDropped,  // the word list is showing: the puzzle no longer fits
};

// Applies the flags when a puzzle exists: new fill around the hidden words
// when the distracter setting changed, then a new puzzle (or a dropped one)
// for a layout change, else a redraw. `puzzleShowing` is whether the puzzle
// view (not the word list) is shown.
WordsearchAfterOptions applyOptionFlags(WordsearchDocument& document, const WordsearchChangeFlags& flags,
                                        bool puzzleShowing, Random& random);

}  // namespace vantrel
