#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app_settings.h"
#include "core/print_surface.h"
#include "core/tool_kind.h"

namespace vantrel {

// Shared page layout of worksheets and answer sheets, in twips.

// Screen size of a font of s points, and the stored size of a size d read back
// from a box that shows a font that way.
int screenFontSize(int stored);
int storedFontSize(double shown);

// Where each tool puts its headings.
struct HeadingPlacement {
    double worksheetTop;    // Y of the worksheet heading
    int linesAfterHeading;  // new lines after the heading text
    double answerY;         // Y of the answer-sheet heading
    int answerColumn;       // print column of the answer heading, or 0 ...
    double answerX;         // ... in which case it starts at this X
};
HeadingPlacement headingPlacement(ToolKind tool);

// The X at which headings start and wrap.
inline constexpr double kHeadingLineStart = 800;

// The width of the printable area of an A4 sheet with quarter-inch margins,
// the narrowest page the sheets are laid out for: nothing printed goes past
// it.
inline constexpr double kPrintableWidth = 11185;

// The height of the printable area of that sheet: nothing printed goes below
// it.
inline constexpr double kPrintableHeight = 16118;

// Fill the page. A grid drawn `width` x `height` twips at its ordinary size
// is scaled by the largest factor at which it fits `roomWidth` x
// `roomHeight`; a sheet is never made smaller than the ordinary one, so the
// factor is 1 at least. Its letters and numbers grow by the same factor
// (scaledFont); a word or clue list grows with it up to kFillListMaxSize
// points (listFont), large enough to read at arm's length and small enough
// that a list of 25 long entries still leaves the grid most of the page.
inline constexpr int kFillListMaxSize = 16;
// The room kept clear between a filled grid and the edges of the printable
// area, for the width of its lines.
inline constexpr double kFillMargin = 200;
double fillScale(double width, double height, double roomWidth, double roomHeight);
// `font` at `scale` times its size, in whole points (1 at least).
FontSpec scaledFont(FontSpec font, double scale);
// The font of a list beside a grid filled by `scale`: `font` grown by the
// same factor, never past kFillListMaxSize points (nor smaller than `font`).
FontSpec listFont(FontSpec font, double scale);

// A list beside a filled grid: its entries in equal columns as wide as the
// widest entry and two spaces, from `left` to the printable width, in the
// surface's font. listRows says how many rows that makes;
// printListColumns prints them from the pen's line, with an empty line
// between rows, an entry wider than the page smaller (printFitting), and
// leaves the pen on the last row.
int listRows(PrintSurface& surface, const std::vector<std::string>& entries, double left);
void printListColumns(PrintSurface& surface, const std::vector<std::string>& entries, double left);

// `font`, made smaller when `text` in it would end past `right` printed from
// `x`: the largest size at which it fits (1 point at least), or `font` itself
// when it fits. The surface is left with the font returned.
FontSpec fontFitting(PrintSurface& surface, FontSpec font, std::string_view text, double x, double right);

// Sets the font of the letters of a grid whose letters stand `pitchX` and
// `pitchY` twips apart: `font`, or where its letters would run into their
// neighbours (an em taller than `pitchY`, a "W" wider than `pitchX`) the
// largest smaller size at which they do not. Returns the font set.
FontSpec useGridFont(PrintSurface& surface, FontSpec font, double pitchX, double pitchY);

// Prints `text` from `x` in the surface's current font, smaller where it
// would end past `right` (fontFitting), and sets the current font back.
void printFitting(PrintSurface& surface, std::string_view text, double x, double right = kPrintableWidth);

// Heading block at the top of a worksheet: `headingFont`, the worksheet
// heading wrapped from X 800 at the tool's top, then the tool's new lines.
void printHeadingBlock(PrintSurface& surface, const AppSettings& settings, ToolKind tool);

// The one-line answer-sheet heading, followed by a new line. A heading too
// wide for the page is printed smaller, on the same line.
void printAnswerHeading(PrintSurface& surface, const AppSettings& settings, ToolKind tool);

// What a hard break does on a line where nothing was printed.
enum class EmptyLineBreak {
    NewLine,           // the same as on any other line
    NoNewLineAtStart,  // with the pen still at the line start, only the extra lines
    TakesNoRoom,       // with nothing printed on the line (no text, no number), nothing
};

// Options of printWrapped.
struct WrapOptions {
    double lineStart = kHeadingLineStart;  // X of each new line (the text column when numbering)
    int extraLines = 0;                    // extra new lines at every break (double spacing)
    std::optional<int> hardExtraLines;     // extra new lines at a hard break, if not `extraLines`
    EmptyLineBreak emptyLineBreak = EmptyLineBreak::NewLine;
    // Converts each character (code point) before it is tested and printed.
    // A case choice is better made on the whole text before printing
    // (applyCaseMode), where a letter sees its neighbours (Greek final sigma).
    std::function<char32_t(char32_t)> convert;
    // Characters that are never printed (they still count as positions).
    std::function<bool(char32_t)> neverPrinted;
    // Line numbers: the number field at `numberX`, the text from `lineStart`.
    bool numberLines = false;
    double numberX = 800;
};

// Prints `text` (UTF-8, CR LF line breaks) from the pen's position, one code
// point being one character of the rules below,
// wrapping by the four rules of the shared wrapped-text printer:
//  1. past X 10500 (not for the last two characters, nor a CR): a space breaks;
//     a character followed within two by a space is printed; otherwise "-",
//     a break, and the character;
//  2. past X 10200 a space breaks;
//  3. past X 9800 (not for the last four characters, nor a CR) a space breaks
//     when the next word has four or more letters;
//  4. otherwise LF prints nothing, CR is a hard break, a space at the line
//     start prints nothing, anything else is printed.
// A soft or hard break is a new line, `extraLines` more, and X = line start;
// with numbering, a hard break before a non-empty line prints the next number.
// Nothing runs past the printable width: a character (or the "-" of rule 1)
// that would end past kPrintableWidth goes onto a new line, and a line number
// wider than its column moves that line's text right by what it needs; at the
// sizes the rules were made for neither happens.
void printWrapped(PrintSurface& surface, std::string_view text, const WrapOptions& options);

// A document name (a file name, in the system's UTF-8) as heading text: NFC,
// with "?" for a malformed byte sequence, a control character and a
// character no worksheet text may hold (core/input_rules.h engineHolds).
std::string documentTitle(const std::string& documentName);

// The answer-sheet heading the print dialog suggests when none is stored:
// "Answer sheet", or the document name followed by " - Answer sheet".
std::string suggestedAnswerHeading(const std::string& documentName);

// The text of line number n: "   1 " below 10, " 12 " above.
std::string lineNumberField(int n);

}  // namespace vantrel
