/*
 * Lays out the Word Scrambler worksheet and answer sheet on a PrintSurface and builds the two
 * plain-text copies. Each print function sets the puzzle font, walks every row, skips empty ones
 * and places text at fixed X columns. columnAfter pushes a column right when the text before it
 * overruns it. The sheet functions print their heading first and then call the matching body
 * function; only the answer body sets its own Y.
 */
#include "wordscrambler/wordscrambler_output.h"

#include "core/copy_text.h"
#include "core/page_layout.h"
#include "core/record_writer.h"
#include "core/tool_kind.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

constexpr double kWorksheetNumberX = 800;
constexpr double kWorksheetTextX = 1600;
constexpr double kAnswerLineStart = 6000;
constexpr double kAnswerLineEnd = 10000;
constexpr double kAnswerBodyTop = 2800;
constexpr double kAnswerNumberX = 1130;
constexpr double kAnswerNumberXTwoDigits = 1000;
constexpr double kAnswerLabelX = 2000;
constexpr double kAnswerWordX = 6000;
constexpr int kMaxDots = 1000;

// Prints one dot at a time until the pen's X passes kAnswerLineEnd, so the last dot may end just
// past 10000. kMaxDots bounds the loop when each dot moves the pen only slightly.
void printDottedLine(PrintSurface& surface, double start)
{
    surface.setX(start);
    // A dot that does not move the pen would never reach the end.
    for (int dots = 0; surface.x() <= kAnswerLineEnd && dots < kMaxDots; ++dots) {
        const double before = surface.x();
        surface.printText(".");
        if (surface.x() <= before)
            break;
    }
}

// Row 0 gives "  1    " and row 9 gives "10    ". Only rows 0 to 8 get the two leading spaces.
std::string copyNumberPrefix(int row)
{
    std::string prefix = row < 9 ? "  " : "";
    prefix += std::to_string(row + 1);
    prefix += "    ";
    return prefix;
}

// A label padded to the column: one column per letter.
std::string paddedLabel(const std::string& label)
{
    // Width is counted in code points: "abc" gets 27 spaces, and a 30-letter label gets just one.
    const std::size_t width = decodeUtf8(label).size();
    if (width >= kCopyColumnWidth)
        return label + ' ';
    return label + std::string(kCopyColumnWidth - width, ' ');
}

}  // namespace

void printScramblerWorksheet(PrintSurface& surface, const WordScramblerDocument& document)
{
    printHeadingBlock(surface, document.settings(), ToolKind::WordScrambler);
    printScramblerWorksheetBody(surface, document);
}

// Where the next column starts after text that ended at `end`: at `column`,
// or, when the text runs into it, a space further on than the text.
double columnAfter(PrintSurface& surface, double end, double column)
{
    // For example, text ending at 6200 before column 6000 puts the next column at 6200 plus a
    // space's width. Text ending at 5000, or exactly at 6000, leaves it at 6000.
    return end > column ? end + surface.textWidth(" ") : column;
}

void printScramblerWorksheetBody(PrintSurface& surface, const WordScramblerDocument& document)
{
    surface.setFont(document.settings().puzzleFont);
    for (int row = 0; row < kScramblerRowCount; ++row) {
        if (document.row(row).scrambled.empty())
            continue;
        surface.setX(kWorksheetNumberX);
        if (document.numberLines()) {
            surface.printText(lineNumberField(row + 1));
            // The label starts at kWorksheetTextX, or a space past a number that reaches that
            // column. Without numbering it stays at kWorksheetNumberX.
            surface.setX(columnAfter(surface, surface.x(), kWorksheetTextX));
        }
        printFitting(surface, document.label(row), surface.x());
        // A label that leaves too little of the answer line beside it has
        // the whole line below it.
        double lineStart = columnAfter(surface, surface.x(), kAnswerLineStart);
        // The limit is halfway along the answer line, 8000. A label ending at 8500 would start the
        // dots past 8000, so they move to the next row and start at 6000.
        if (lineStart > (kAnswerLineStart + kAnswerLineEnd) / 2) {
            surface.newLine();
            lineStart = kAnswerLineStart;
        }
        printDottedLine(surface, lineStart);
        surface.newLine();
        if (document.doubleSpace())
            surface.newLine();
    }
}

void printScramblerAnswers(PrintSurface& surface, const WordScramblerDocument& document)
{
    printAnswerHeading(surface, document.settings(), ToolKind::WordScrambler);
    printScramblerAnswerBody(surface, document);
}

void printScramblerAnswerBody(PrintSurface& surface, const WordScramblerDocument& document)
{
    surface.setFont(document.settings().puzzleFont);
    // The body always starts at Y 2800, wherever the heading left the pen.
    surface.setY(kAnswerBodyTop);
    for (int row = 0; row < kScramblerRowCount; ++row) {
        const std::string label = document.label(row);
        if (label.empty())
            continue;
        surface.setX(row < 9 ? kAnswerNumberX : kAnswerNumberXTwoDigits);
        if (document.numberLines())
            surface.printText(numberField(row + 1));
        printFitting(surface, label, columnAfter(surface, surface.x(), kAnswerLabelX));
        // A word that would run off the page goes below its label.
        const std::string& word = document.row(row).word;
        double wordX = columnAfter(surface, surface.x(), kAnswerWordX);
        // The check is against kPrintableWidth. After the line break the word starts at
        // kAnswerLabelX, under its label.
        if (wordX + surface.textWidth(word) > kPrintableWidth) {
            surface.newLine();
            wordX = kAnswerLabelX;
        }
        printFitting(surface, word, wordX);
        surface.newLine();
        if (document.doubleSpace())
            surface.newLine();
    }
}

std::string scramblerCopyPuzzleText(const WordScramblerDocument& document)
{
    const AppSettings& settings = document.settings();
    // The heading gets its own line break only when it is set; two empty lines follow either way.
    std::string text = settings.worksheetHeading;
    if (!text.empty())
        text += '\n';
    text += "\n\n";

    for (int row = 0; row < kScramblerRowCount; ++row) {
        const std::string label = document.label(row);
        if (label.empty())
            continue;
        if (document.numberLines())
            text += copyNumberPrefix(row);
        text += paddedLabel(label);
        text += std::string(kCopyColumnWidth, '.');
        text += '\n';
        // The blank line is skipped only after the row with index kScramblerRowCount - 1. When
        // that row is empty, the last listed row still gets its blank line.
        if (document.doubleSpace() && row != kScramblerRowCount - 1)
            text += '\n';
    }

    text += "\n\n";
    text += settings.answerHeading;
    text += "\n\n\n";

    for (int row = 0; row < kScramblerRowCount; ++row) {
        const std::string label = document.label(row);
        if (label.empty())
            continue;
        if (document.numberLines())
            text += copyNumberPrefix(row);
        text += paddedLabel(label);
        text += document.row(row).word;
        text += '\n';
        if (document.doubleSpace())
            text += '\n';
    }
    return withLineFeeds(text);
}

std::string scramblerCopyListText(const WordScramblerDocument& document)
{
    std::string text;
    for (int row = 0; row < kScramblerRowCount; ++row) {
        if (row > 0)
            text += '\n';
        // Words are joined, not terminated: 25 rows give 24 line feeds, even when every word is
        // empty.
        text += document.row(row).word;
    }
    return text;
}

}  // namespace vantrel
