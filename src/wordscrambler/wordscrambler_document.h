#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_settings.h"
#include "core/file_result.h"
#include "core/random.h"
#include "core/tool_files.h"
#include "wordscrambler/wordscrambler_case.h"

namespace vantrel {

inline constexpr int kScramblerRowCount = 25;

// One row of the list: the word as typed and its scrambled form exactly as it
// was made from that word (never case-changed). An empty scrambled form means
// the row is not scrambled.
struct ScramblerRow {
    std::string word;
    std::string scrambled;

    bool operator==(const ScramblerRow&) const = default;
};

using ScramblerRows = std::array<ScramblerRow, kScramblerRowCount>;

// What the options dialog hands back on OK: the case choice and the font
// dialog's values as they stand.
struct ScramblerOptionsChoice {
    WordCase wordCase = WordCase::AsTyped;
    std::string fontName;  // an empty name keeps the current one
    double fontSize = 11;  // rounded to whole points when taken
    bool bold = false;
    bool italic = false;
};

// The Word Scrambler document: 25 rows, the print choices, the one-level undo
// snapshot and the saved state, over the process-wide AppSettings that hold
// the headings, the fonts, the document name and `WordCase` (as `caseMode`).
//
// There is no separate puzzle: the scrambled forms are the puzzle, and a
// puzzle exists while at least one row has a word and every row that has a
// word is scrambled. Editing a word empties its scrambled form, so printing
// follows the words without a flag of its own. The window keeps no state of
// its own beyond focus and selection; it asks the model what to show and
// which commands to enable.
class WordScramblerDocument {
public:
    explicit WordScramblerDocument(AppSettings& settings) : settings_(settings) {}
    // A copy shares the AppSettings; restore() puts a copy's own data (rows,
    // print choices, current row, undo snapshot and saved state) back, as a
    // failed Open does.
    WordScramblerDocument(const WordScramblerDocument&) = default;
    void restore(const WordScramblerDocument& copy);

    AppSettings& settings() { return settings_; }
    const AppSettings& settings() const { return settings_; }

    // The window's set-up: the words handed over stay, everything else takes
    // its start values (WordCase as typed, `puzzleFont` at 11 points, print
    // choices off, untitled, no headings, saved state recorded).
    void setUp();

    // File > New: an empty, untitled list. WordCase, `puzzleFont` and the
    // print choices are kept.
    void newDocument();

    // Rows
    const ScramblerRows& rows() const { return rows_; }
    const ScramblerRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    // A change the user made in word box `index`: the row is no longer
    // scrambled.
    void editWord(int index, std::string text);
    // The row shown in its label: the scrambled form in the WordCase, by the
    // case rules of the whole word list (caseLanguage).
    std::string label(int index) const;
    // The case rules the words' letters say (a list holding ı, İ or ğ is
    // Turkish), else those of the program's locale.
    CaseLanguage caseLanguage() const;
    // The labels' font: `puzzleFont` with its size less a fifth (whole part).
    FontSpec labelFont() const;

    int currentRow() const { return currentRow_; }
    void setCurrentRow(int index);
    int lastEditedRow() const { return lastEditedRow_; }

    // Scrambling
    void scrambleRow(int index, Random& random);
    void scrambleCurrentWord(Random& random);  // takes the undo snapshot first
    void scrambleAllWords(Random& random);     // takes the undo snapshot first
    bool hasWords() const;                     // Scramble, Save and Copy List
    bool puzzleExists() const;                 // Print, Print Answers, Copy Puzzle

    // Undo: one level, of the words, scrambled forms, WordCase and puzzleFont.
    void recordUndo();
    bool undoAvailable() const { return undoAvailable_; }
    void dropUndo() { undoAvailable_ = false; }
    void undo();

    // Options
    WordCase wordCase() const { return wordCaseFrom(settings_.caseMode); }
    // Opening the dialog: takes the undo snapshot and gives the dialog's
    // starting values.
    ScramblerOptionsChoice beginOptions();
    // OK in the dialog. Every row is then shown again (labels follow).
    void applyOptions(const ScramblerOptionsChoice& choice);

    // Print choices, remembered from one print to the next and saved.
    bool numberLines() const { return numberLines_; }
    bool doubleSpace() const { return doubleSpace_; }
    void setPrintChoices(bool numberLines, bool doubleSpace);

    // Saved state
    void recordSaved();
    // True (and `modified` set) when the document differs from the saved state.
    bool compareWithSaved();

    // Open: `beginOpen` before the dialog (snapshot, words emptied),
    // `cancelOpen` when it is cancelled, `open` with the chosen path. The
    // failure message is shown after a beep, in a box titled "Vantrel".
    void beginOpen();
    void cancelOpen();
    FileResult open(const std::string& path);
    // Opens a file already in memory, by the layout its path's last three
    // characters name. On failure the values read stay, but every scrambled
    // form is emptied so that no half-read puzzle is shown, printed or saved.
    FileResult openBytes(const std::string& path, std::string_view bytes);

    // Save: the bytes of the `.vns` file, and writing them to a path (the
    // path Save and Save As write to is document_file's rule).
    std::string fileBytes() const;
    FileResult saveTo(const std::string& path);

    // Suggestions of the print dialogs for empty headings.
    std::string suggestedWorksheetHeading() const;
    std::string suggestedAnswerHeading() const;

private:
    struct Snapshot {
        ScramblerRows rows;
        std::int16_t wordCase = 0;
    };
    struct SavedState {
        std::string worksheetHeading;
        std::string answerHeading;
        FontSpec puzzleFont;
        FontSpec headingFont;
        std::int16_t wordCase = 0;
        bool numberLines = false;
        bool doubleSpace = false;
        ScramblerRows rows;

        bool operator==(const SavedState&) const = default;
    };

    SavedState currentState() const;
    void emptyRows();
    FileResult readBytes(const std::string& path, std::string_view bytes);
    void finishOpen(const std::string& path, const FileResult& result);

    AppSettings& settings_;
    ScramblerRows rows_;
    bool numberLines_ = false;
    bool doubleSpace_ = false;
    int currentRow_ = 0;
    int lastEditedRow_ = 0;
    Snapshot snapshot_;
    bool undoAvailable_ = false;
    SavedState saved_;
};

inline constexpr const char* kScramblerExtension = toolFiles(ToolKind::WordScrambler).own;
inline constexpr const char* kScramblerReadError = "Cannot read file.";

// Font sizes a file may carry; any other is left as it was.
inline constexpr int kMinFontSize = 1;
inline constexpr int kMaxFontSize = 1638;

}  // namespace vantrel
