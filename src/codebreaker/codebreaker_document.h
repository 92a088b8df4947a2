#pragma once

#include <array>
#include <vector>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "codebreaker/codebreaker_options.h"
#include "codebreaker/codebreaker_coding.h"
#include "core/app_settings.h"
#include "core/draw_list.h"
#include "core/file_result.h"
#include "core/random.h"
#include "core/tool_files.h"

namespace vantrel {

// Flags indexed by key column - 1 (one per column of the key panel).
using RevealedFlags = std::vector<bool>;

// What one column of the key panel shows: the fixed code letter on top, the
// solution letter (or "-") below, and their colours. Letters are capitals of
// the key's alphabet.
struct KeyColumnView {
    char32_t codeLetter = U'A';
    Rgb codeLetterColor = 0x000000;  // grey for a letter that is not coded and not revealed
    char32_t solution = U' ';        // ' ' while there is no key
    bool highlighted = false;        // white on the highlight colour, else black on white
};

// Where a key column lies: the key (0-based, in the document's list) and the
// code letter in that key's alphabet (1-based).
struct KeyColumnPlace {
    std::size_t key = 0;
    int letter = 0;
};

inline constexpr Rgb kUncodedLetterGrey = 0xC0C0C0;

// The key panel shows each key of the document in turn, each in two rows of
// columns: the first half of its alphabet (the larger half when the count is
// odd) over the second, so 13 columns for 26 letters and 17 for 33. A row
// is a row of code-letter boxes over a row of solution boxes.
//
// The left edge of the panel column at `index` (1-based within its row)
// inside the panel, in twips: the columns start at 30, 300, 570, 840, then
// 1080 and every 270 twips after it.
double keyPanelColumnX(int index);
// The columns of a row of the panel for an alphabet of `letters` letters.
int keyPanelColumnsPerRow(int letters);
// The height of one row of the panel, code letters over solutions.
inline constexpr double kKeyRowHeight = 600;
inline constexpr double kKeyBoxWidth = 300;
inline constexpr double kKeyBoxHeight = 270;
inline constexpr double kCodeLetterBoxY = 15;
inline constexpr double kSolutionBoxY = 300;

// The values Undo brings back.
struct CodeUndoSnapshot {
    std::string documentName;
    std::string plainText;
    FontSpec puzzleFont;
    std::vector<CodeKey> keys;
    RevealedFlags revealed;
    std::string codedText;
    CodeSettings settings;
    std::int16_t caseMode = 0;
    bool puzzleExists = false;
};

// The values the file stores, compared before the save prompt.
struct CodeSavedState {
    std::string worksheetHeading;
    std::string answerHeading;
    FontSpec puzzleFont;
    FontSpec headingFont;
    bool puzzleExists = false;
    std::string plainText;
    CodeSettings settings;
    std::int16_t caseMode = 0;
    bool numberLines = false;
    bool doubleSpace = false;
    RevealedFlags revealed;

    bool operator==(const CodeSavedState&) const = default;
};

// The Code Breaker's file types and dialog texts.
inline constexpr const char* kCodeExtension = toolFiles(ToolKind::CodeBreaker).own;
inline constexpr const char* kCodeOpenFilter =
    "Code Breaker Files (*.txc)|*.txc|All Compatible Files (*.tx*)|*.tx*|All Files (*.*)|*.*";
inline constexpr const char* kCodeSaveAsFilter = "Code Breaker (*.txc)|*.txc";

// The open dialog comes back until the chosen name ends in one of the three
// text-tool extensions (case-sensitive).
bool acceptsCodeOpenPath(const std::string& path);

// "Vantrel - Code Breaker - " and the document name, or "Untitled".
std::string codeBreakerCaption(const std::string& documentName);

// Which of the window's two views is shown.
enum class CodeView { Text, Puzzle };

// What the window does once the options dialog has closed.
enum class CodeOptionsAction { Nothing, Discard, MakeAgain, Redraw };

struct CodeOptionsOutcome {
    CodeOptionsAction action = CodeOptionsAction::Nothing;
    bool enableUndo = false;
};

// The print choices as the print dialogs show them.
struct CodePrintChoices {
    bool numberLinesEnabled = false;
    bool numberLines = false;
    bool doubleSpace = false;
};

// The Code Breaker's document: the passage (`plainText`, UTF-8 with CR LF
// line breaks), the coding settings, the made puzzle and the print choices.
// The process-wide values it shares (fonts, headings, `caseMode`, document
// name and `modified`) stay in the AppSettings it is given.
//
// A made puzzle is a list of keys, one for the alphabet of each script of the
// text (codeAlphabetsOf; basic Latin's 26 letters for a text in A to Z), each
// a permutation of its alphabet's letters (see CodeKey), `codedText`
// (the folded text written through the key, in its typed case; `caseMode` is
// applied only when the text is shown, printed or copied) and the `revealed`
// flags of the key panel, indexed by key column: the columns are the code
// letters of the first key in alphabet order, then those of the next one;
// a revealed code letter has
// its solution printed on the worksheet. While `puzzleExists` is false the
// key, codedText and flags may hold leftovers that nothing shows.
//
// Undo keeps one snapshot. The checkpoint is "armed" after every point the
// user may want to come back to (set-up, New, Open, Make Puzzle, View > Text);
// the first change after it (a text edit, a click on the key panel) takes the
// snapshot and disarms it. The snapshot is always there; `undoAvailable`
// says whether the user may go back to it now: a text edit (recordUndo)
// offers it, and so does a change of options that alters the puzzle (in
// either view); showing a view, set-up, New, Open, a save, printing
// (dropUndo) and Undo itself take it back.
class CodeBreakerDocument {
public:
    explicit CodeBreakerDocument(AppSettings& app) : app_(app) {}
    // A copy shares the AppSettings; restore() puts a copy's own data (text,
    // coding settings, puzzle, print choices, view, undo snapshot, undo offer
    // and saved state) back, as a failed Open does.
    CodeBreakerDocument(const CodeBreakerDocument&) = default;
    void restore(const CodeBreakerDocument& copy);

    // --- State -----------------------------------------------------------
    const std::string& plainText() const { return plainText_; }
    bool hasText() const { return !plainText_.empty(); }  // Make Puzzle
    const CodeSettings& settings() const { return settings_; }
    CodeSettings& settings() { return settings_; }
    // The first key (the only one for a text of one script).
    const CodeKey& key() const { return keys_.front(); }
    const std::vector<CodeKey>& keys() const { return keys_; }
    const RevealedFlags& revealed() const { return revealed_; }
    bool isRevealed(int column) const
    {
        return column >= 1 && column <= keyColumnCount() && revealed_[static_cast<std::size_t>(column - 1)];
    }
    const std::string& codedText() const { return codedText_; }
    // The coded text in the document's case (caseMode), as it is shown,
    // printed and copied: letter by letter by the rules of the passage's
    // language (a Turkish passage's coded i is İ in capitals even where the
    // coded text holds no letter that only Turkish writes).
    std::string shownCodedText() const;
    bool hasLineBreaks() const { return hasLineBreaks_; }
    bool puzzleExists() const { return puzzleExists_; }
    bool numberLines() const { return numberLines_; }
    bool doubleSpace() const { return doubleSpace_; }
    CodeView view() const { return view_; }
    bool checkpointArmed() const { return checkpointArmed_; }
    const AppSettings& app() const { return app_; }
    AppSettings& app() { return app_; }

    // --- Life cycle ------------------------------------------------------
    // The window is brought up with the text handed over (CR LF breaks).
    // `caseMode` is taken over as the previous tool left it.
    void setUp(std::string handedText);
    // File > New, after the save prompt.
    void newDocument();
    // The text box changed: the made puzzle no longer belongs to the text.
    void editText(std::string text);
    // Takes the text exactly as a file gave it, keeping the puzzle.
    void setPlainText(std::string text) { plainText_ = std::move(text); }
    // Make Puzzle: refused (false) while the text is empty.
    bool makePuzzle(Random& random);
    // The two views; each ends the undo step. View > Puzzle is false when
    // there is no puzzle to show.
    void showTextView();
    bool showPuzzleView();

    // Values restored from a file; the reader checks them first.
    void setPrintChoices(bool numberLines, bool doubleSpace);
    // `revealed` has one flag for each letter of the keys' alphabets.
    void setPuzzle(std::string codedText, std::vector<CodeKey> keys, RevealedFlags revealed);
    void setCodedText(std::string codedText) { codedText_ = std::move(codedText); }
    void clearPuzzle();
    void setPuzzleExists(bool exists) { puzzleExists_ = exists; }
    void updateLineBreaksFromCodedText();

    // --- Key panel -------------------------------------------------------
    // The columns of all keys together (26 for one key of basic Latin).
    int keyColumnCount() const;
    KeyColumnPlace keyColumnPlace(int column) const;
    // The column of the key of `letter`'s alphabet that has it as its code
    // letter (either case); 0 when no key has it.
    int columnOfCodeLetter(char32_t letter) const;
    // The column of plain letter `plain` (1-based) of key `key` once coded:
    // the column of its code letter.
    int columnOfPlainLetter(std::size_t key, int plain) const;
    // The capital plain letter written as the code letter of `column`, "-"
    // for a letter that is not coded unless it is revealed; ' ' with no key.
    char32_t solutionLetter(int column) const;
    KeyColumnView keyColumn(int column) const;
    // A click on either box of column j (1 to keyColumnCount()).
    void clickColumn(int column);
    // A double click on the solution box of column j, after its first click:
    // every other column whose solution box shows a letter is clicked too.
    void doubleClickSolution(int column);
    // A double click on a code-letter box adds nothing to its first click.
    void doubleClickCodeLetter(int column);

    // --- Undo ------------------------------------------------------------
    // A text edit: the first after the checkpoint passes it, every later run
    // of typing takes a snapshot of its own; either way Undo is offered.
    void recordUndo();
    bool undoAvailable() const { return undoAvailable_; }
    void dropUndo() { undoAvailable_ = false; }
    // Puts the snapshot back and takes the offer back.
    void undo();
    void armCheckpoint() { checkpointArmed_ = true; }
    // At the first change after the checkpoint: takes the snapshot, disarms
    // it and returns true.
    bool passCheckpoint();
    const CodeUndoSnapshot& undoSnapshot() const { return undo_; }

    // --- Save prompt -----------------------------------------------------
    CodeSavedState currentState() const;
    void recordSaved() { saved_ = currentState(); }
    // Sets `modified` when the document differs from the saved state.
    bool compareWithSaved();

    // --- Options dialog --------------------------------------------------
    // Opening the dialog: takes the undo snapshot and returns the filled form.
    CodeOptionsForm beginOptions();
    // After the dialog: `change` is nullopt for Cancel. Discards or makes the
    // puzzle again as the change requires, and offers Undo when the change
    // altered the puzzle (`enableUndo`).
    CodeOptionsOutcome finishOptions(const std::optional<CodeOptionsChange>& change, Random& random);

    // --- Printing --------------------------------------------------------
    CodePrintChoices printDialogChoices() const;
    // OK in a print dialog: the numbering box counts only while enabled.
    void acceptPrintChoices(bool numberLines, bool doubleSpace);
    // The headings the print dialogs suggest when none is set.
    std::string suggestedWorksheetHeading() const;
    std::string suggestedAnswerHeading() const;

    // --- Files -----------------------------------------------------------
    // Open: `path` ends in .txc, .txm or .txs. The failure message is the
    // tool's words ("Error!", "File not found!", ...).
    FileResult open(const std::string& path);
    // The same over bytes already in memory.
    FileResult openBytes(const std::string& path, std::string_view bytes);
    // The bytes of the .txc file (codebreaker_file.h).
    std::string fileBytes() const;
    // Writes the .txc file at `path` (the window has added the extension).
    FileResult saveTo(const std::string& path);

private:
    void takeUndoSnapshot();
    CodeOptionsOutcome optionsOutcome(const std::optional<CodeOptionsChange>& change, Random& random);
    FileResult openRead(const std::string& path, FileErrorKind readError, std::string_view bytes);

    AppSettings& app_;
    std::string plainText_;
    CodeSettings settings_;
    std::vector<CodeKey> keys_{CodeKey{}};
    RevealedFlags revealed_ = RevealedFlags(kLetterCount);
    std::string codedText_;
    bool hasLineBreaks_ = false;
    bool puzzleExists_ = false;
    bool numberLines_ = false;
    bool doubleSpace_ = false;
    CodeView view_ = CodeView::Text;
    bool checkpointArmed_ = true;
    CodeUndoSnapshot undo_;
    bool undoAvailable_ = false;
    CodeSavedState saved_;
};

}  // namespace vantrel
