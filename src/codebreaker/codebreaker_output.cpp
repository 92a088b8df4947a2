#include "codebreaker/codebreaker_output.h"

#include "core/copy_text.h"
#include "core/page_layout.h"

#include "codebreaker/codebreaker_document.h"

namespace vantrel {

namespace {

constexpr double kTextX = 800;
constexpr double kNumberedTextX = 1600;
constexpr double kGridGap = 1500;
constexpr double kCellWidth = 750;
constexpr double kCellHeight = 600;
constexpr double kLetterInsetX = 260;
constexpr double kLetterInsetY = 150;
constexpr int kCellsPerRow = 13;

void printCell(PrintSurface& surface, double x, double y, char letter)
{
    surface.drawBox(x, y, kCellWidth, kCellHeight);
    if (letter == ' ')
        return;
    surface.setX(x + kLetterInsetX);
    surface.setY(y + kLetterInsetY);
    surface.printText(std::string_view(&letter, 1));
}

bool givenAway(const CodeDocument& document, int code)
{
    return document.isRevealed(code) || document.solutionLetter(code) == '-';
}

void printKeyGrid(PrintSurface& surface, const CodeDocument& document, bool allSolutions)
{
    const double top = surface.y() + kGridGap;
    // The two halves of the key, each a row of letters over a row of
    // answers, on one page.
    surface.keepTogether(top, 5 * kCellHeight);
    const FontSpec& puzzle = document.app().puzzleFont;
    surface.setFont(FontSpec{puzzle.name, 14, true, false});
    for (int half = 0; half < 2; ++half) {
        const double lettersY = top + half * 3 * kCellHeight;
        const double solutionsY = lettersY + kCellHeight;
        for (int k = 0; k < kCellsPerRow; ++k) {
            const int code = half * kCellsPerRow + k + 1;
            const double x = kTextX + kCellWidth * k;
            printCell(surface, x, lettersY, static_cast<char>('A' + code - 1));
            const bool show = allSolutions || givenAway(document, code);
            printCell(surface, x, solutionsY, show ? document.solutionLetter(code) : ' ');
        }
    }
}

}  // namespace

void printCodeWorksheetBody(PrintSurface& surface, const CodeDocument& document)
{
    const AppSettings& app = document.app();
    surface.setFont(app.puzzleFont);
    surface.setX(kTextX);

    // A soft break adds a line more when letters were moved, a hard break
    // does not.
    WrapOptions layout;
    layout.numberLines = document.numberLines();
    layout.numberX = kTextX;
    layout.lineStart = layout.numberLines ? kNumberedTextX : kTextX;
    layout.hardExtraLines = document.doubleSpace() ? 1 : 0;
    layout.extraLines = *layout.hardExtraLines + (document.settings().moveBy != 0 ? 1 : 0);
    const std::int16_t caseMode = app.caseMode;
    layout.convert = [caseMode](char c) { return applyCaseMode(c, caseMode); };
    printWrapped(surface, document.codedText(), layout);

    printKeyGrid(surface, document, false);
}

void printCodeAnswerBody(PrintSurface& surface, const CodeDocument& document)
{
    surface.setFont(document.app().puzzleFont);
    surface.setY(2000);
    surface.setX(kTextX);

    WrapOptions layout;
    layout.numberLines = document.numberLines();
    layout.numberX = kTextX;
    layout.lineStart = layout.numberLines ? kNumberedTextX : kTextX;
    layout.extraLines = document.doubleSpace() ? 1 : 0;
    layout.emptyLineBreak = EmptyLineBreak::TakesNoRoom;
    layout.neverPrinted = [](char c) { return c == '*'; };
    printWrapped(surface, document.plainText(), layout);

    printKeyGrid(surface, document, true);
}

namespace {

// A text for the clipboard: after each LF, a second one with double spacing
// and, with numbering, the number of the next line unless it is empty.
// `source` is the text the next-line test reads; `shown` what is copied.
void appendCopiedText(std::string& out, std::string_view source, const std::function<bool(std::size_t)>& keep,
                      const std::function<char(char)>& convert, bool numberLines, bool doubleSpace)
{
    int lineNumber = 1;
    if (numberLines)
        out += "  1     ";
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (keep(i))
            out += convert(c);
        if (c != '\n')
            continue;
        if (doubleSpace)
            out += '\n';
        if (numberLines && i + 1 < source.size() && source[i + 1] != '\r') {
            ++lineNumber;
            if (lineNumber < 10)
                out += "  ";
            out += std::to_string(lineNumber);
            out += "     ";
        }
    }
}

void appendLetterRow(std::string& out, int first)
{
    for (int code = first; code < first + kCellsPerRow; ++code) {
        out += static_cast<char>('A' + code - 1);
        out += "    ";
    }
}

void appendSolutionRow(std::string& out, const CodeDocument& document, int first, bool allSolutions)
{
    for (int code = first; code < first + kCellsPerRow; ++code) {
        if (allSolutions || givenAway(document, code)) {
            out += document.solutionLetter(code);
            out += "    ";
        } else {
            out += "     ";
        }
    }
}

}  // namespace

std::string copyPuzzleText(const CodeDocument& document)
{
    const AppSettings& app = document.app();
    const bool numberLines = document.numberLines();
    const bool doubleSpace = document.doubleSpace();
    std::string out;

    out += app.worksheetHeading;
    if (!app.worksheetHeading.empty())
        out += '\n';
    out += "\n\n";

    const std::int16_t caseMode = app.caseMode;
    appendCopiedText(
        out, document.codedText(), [](std::size_t) { return true; },
        [caseMode](char c) { return applyCaseMode(c, caseMode); }, numberLines, doubleSpace);
    out += doubleSpace ? "\n\n\n\n\n" : "\n\n\n";

    appendLetterRow(out, 1);
    out += "\n\n";
    appendSolutionRow(out, document, 1, false);
    out += "\n\n\n";
    appendLetterRow(out, 14);
    out += "\n\n";
    appendSolutionRow(out, document, 14, false);
    out += "\n\n\n";

    out += app.answerHeading;
    out += "\n\n";

    const std::string& plain = document.plainText();
    appendCopiedText(
        out, plain, [&plain](std::size_t i) { return plain[i] != '*'; }, [](char c) { return c; }, numberLines,
        doubleSpace);
    out += doubleSpace ? "\n\n\n\n\n" : "\n\n\n";

    appendLetterRow(out, 1);
    out += "\n\n";
    appendSolutionRow(out, document, 1, true);
    out += "\n\n\n";
    appendLetterRow(out, 14);
    out += "\n\n";
    appendSolutionRow(out, document, 14, true);
    return withLineFeeds(out);
}

}  // namespace vantrel
