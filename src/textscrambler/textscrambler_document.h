#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/file_result.h"
#include "core/font_spec.h"
#include "core/random.h"
#include "core/case_rules.h"
#include "textscrambler/textscrambler_scramble.h"

namespace vantrel {

class FieldReader;

// The one-level undo record of the Text Scrambler. `hasLineBreaks` travels
// with the scramble it belongs to, so that the numbering offer after an Undo
// matches the restored puzzle.
struct TextScramblerUndoPoint {
    std::string documentName;
    std::string text;
    bool puzzleExists = false;
    FontSpec puzzleFont;
    ScrambleStyle scrambleStyle = ScrambleStyle::ScrambleWords;
    std::int16_t caseMode = 0;
    std::string scrambledText;
    bool hasLineBreaks = false;
};

// The values the .txs file stores, as they stood at the last set-up, New,
// open or save; a difference means the document has unsaved changes.
struct TextScramblerSavedState {
    std::string worksheetHeading;
    std::string answerHeading;
    FontSpec puzzleFont;
    FontSpec headingFont;
    bool puzzleExists = false;
    std::string text;
    ScrambleStyle scrambleStyle = ScrambleStyle::ScrambleWords;
    std::int16_t caseMode = 0;
    bool numberLines = false;
    bool doubleSpace = false;

    bool operator==(const TextScramblerSavedState&) const = default;
};

// What the options dialog hands back on OK. An empty font face keeps the
// current face; the size is the dialog's, rounded to whole points.
struct TextScramblerOptionChoices {
    CaseMode caseMode = CaseMode::AsTyped;
    ScrambleStyle scrambleStyle = ScrambleStyle::ScrambleWords;
    std::string fontName;
    double fontSize = 12;
    bool bold = false;
    bool italic = false;
};

// What the window does once the options dialog has closed.
enum class AfterOptions {
    Nothing,    // no puzzle, or nothing that matters to it changed
    Discarded,  // the style changed while the text was shown: the puzzle is gone
    MadeAgain,  // the style changed while the puzzle was shown: scrambled again
    Refused,    // ... but the new style refused the text: the puzzle is gone
    Redisplay,  // case or font changed while the puzzle was shown
};

// What a print dialog starts with, and whether its numbering box can be used.
struct TextScramblerPrintOffer {
    std::string heading;
    bool numberingEnabled = false;
    bool numberingTicked = false;
    bool doubleSpace = false;
};

// The document of the Text Scrambler window.
//
// The text is kept as typed (Windows-1252, CR LF line breaks, asterisks
// included: an asterisk marks a section break and is never shown). The
// scramble lives in `scrambledText`, valid only while `puzzleExists` holds;
// `hasLineBreaks` says whether the last scramble met a line break and so
// whether line numbering is offered. The process-wide values the tool reads
// and writes (fonts, headings, caseMode, documentName, modified) stay in the
// AppSettings given at construction. The window calls these operations and
// shows what they return; nothing here shows anything.
//
// Undo keeps one undo point, taken at set-up's end, New, the options dialog,
// open, save and each run of typing. Whether Undo is offered is the
// document's too: an edit in the text view (recordUndo), New, a save and an
// open that shows the text offer it; a change of options offers it in either
// view; the view changing, a sheet being printed and Undo itself take the
// offer back (dropUndo).
class TextScramblerDocument {
public:
    explicit TextScramblerDocument(AppSettings& settings) : settings_(settings) {}
    // A copy shares the AppSettings; restore() puts a copy's own data (text,
    // style, puzzle, print choices, change flags, undo point, undo offer and
    // saved state)
    // back, as a failed Open does.
    TextScramblerDocument(const TextScramblerDocument&) = default;
    void restore(const TextScramblerDocument& copy);

    // Set-up of the window with the text handed over by the previous tool.
    void setUp(std::string_view handedText);

    const std::string& text() const { return text_; }
    bool hasText() const { return !text_.empty(); }
    // An edit of the text box: the made puzzle no longer belongs to it.
    void editText(std::string_view text);

    ScrambleStyle scrambleStyle() const { return style_; }
    // A style change made outside the options dialog discards the puzzle when
    // the style really changes.
    void setScrambleStyle(ScrambleStyle style);
    std::int16_t caseMode() const { return settings_.caseMode; }

    const std::string& scrambledText() const { return scrambledText_; }
    bool hasLineBreaks() const { return hasLineBreaks_; }
    bool puzzleExists() const { return puzzleExists_; }
    bool numberLines() const { return numberLines_; }
    bool doubleSpace() const { return doubleSpace_; }
    void setNumberLines(bool on) { numberLines_ = on; }
    void setDoubleSpace(bool on) { doubleSpace_ = on; }

    // Make Puzzle. On success the puzzle exists, the document is modified and
    // both option-change flags are cleared. A refusal returns its message and
    // leaves no puzzle: nothing half made is ever shown.
    ScrambleResult makePuzzle(Random& random);

    // The options dialog: beginOptions before it opens (clears the change
    // flags, records the undo point), applyOptionChoices on OK, finishOptions
    // after it closed, whether OK or Cancel (which offers Undo in either
    // view).
    TextScramblerOptionChoices optionsDialogStart() const;
    void beginOptions();
    void applyOptionChoices(const TextScramblerOptionChoices& choices);
    AfterOptions finishOptions(bool puzzleShown, Random& random, std::string* refusal = nullptr);
    bool layoutChanged() const { return layoutChanged_; }
    bool appearanceChanged() const { return appearanceChanged_; }

    // Undo. recordUndo takes the undo point before an edit and offers Undo;
    // undoAvailable is the offer while a point is kept.
    void recordUndo();
    bool undoAvailable() const { return undoOffered_ && undoPoint_.has_value(); }
    void dropUndo() { undoOffered_ = false; }
    bool hasUndoPoint() const { return undoPoint_.has_value(); }
    // Brings the undo point back and uses it up, taking the offer back;
    // returns whether a puzzle exists afterwards (the window then shows it if
    // it showed one before).
    bool undo();

    // Saved state.
    void recordSaved();
    // True (and `modified` set) when anything the file stores has changed.
    bool compareWithSaved();

    // File > New, after the save prompt.
    void newDocument();

    // Leaving for another tool: the text without its asterisks, for a sibling
    // text tool; the document's text is emptied.
    std::string handOverText();

    // Files. `open` picks the layout by the last three characters of the
    // path: "txm" and "txc" give only their text, anything else is read as a
    // .txs file. A read that fails keeps what was read before the failure but
    // never leaves a puzzle behind, and leaves the document untitled so that
    // a later Save cannot overwrite the damaged file unasked.
    FileResult open(const std::string& path);
    FileResult openBytes(const std::string& path, std::string_view bytes);
    std::string fileBytes() const;
    // Writes the .txs file at `path` (already carrying its extension); on
    // success the document takes the file's name and its state is recorded.
    FileResult saveTo(const std::string& path);

    // Print dialogs: what they start with, and what OK stores.
    TextScramblerPrintOffer worksheetPrintOffer() const;
    TextScramblerPrintOffer answerPrintOffer() const;
    void confirmWorksheetPrint(std::string heading, bool numberLines, bool doubleSpace);
    void confirmAnswerPrint(std::string heading, bool numberLines, bool doubleSpace);

    AppSettings& settings() { return settings_; }
    const AppSettings& settings() const { return settings_; }

private:
    TextScramblerSavedState currentState() const;
    void discardPuzzle();
    // Takes the undo point without touching the offer.
    void keepUndoPoint();
    AfterOptions optionsOutcome(bool puzzleShown, Random& random, std::string* refusal);
    void readTxs(FieldReader& reader);

    AppSettings& settings_;
    std::string text_;
    ScrambleStyle style_ = ScrambleStyle::ScrambleWords;
    std::string scrambledText_;
    bool hasLineBreaks_ = false;
    bool puzzleExists_ = false;
    bool numberLines_ = false;
    bool doubleSpace_ = false;
    bool layoutChanged_ = false;
    bool appearanceChanged_ = false;
    std::optional<TextScramblerUndoPoint> undoPoint_;
    bool undoOffered_ = false;
    TextScramblerSavedState saved_;
};

}  // namespace vantrel
