#include "codebreaker/codebreaker_output.h"

#include <algorithm>

#include "core/copy_text.h"
#include "core/forwarding_surface.h"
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
constexpr double kKeyHeight = 5 * kCellHeight;
// The key at the foot of a page ends this far above the page's bottom: a
// printer's page is seldom whole twips, and a key that ended exactly there
// could be found a hair too low and go onto a page of its own.
constexpr double kFootClearance = 1;

void printCell(PrintSurface& surface, double x, double y, char letter)
{
    surface.drawBox(x, y, kCellWidth, kCellHeight);
    if (letter == ' ')
        return;
    surface.setX(x + kLetterInsetX);
    surface.setY(y + kLetterInsetY);
    surface.printText(std::string_view(&letter, 1));
}

bool givenAway(const CodeBreakerDocument& document, int code)
{
    return document.isRevealed(code) || document.solutionLetter(code) == '-';
}

// The two halves of the key, each a row of letters over a row of answers,
// with an empty row between them, from sheet Y `top`, on one page.
void printKeyGrid(PrintSurface& surface, double top, const CodeBreakerDocument& document, bool allSolutions)
{
    surface.keepTogether(top, kKeyHeight);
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

// The running text of a sheet goes through this surface, so that a pupil
// never turns a page to read the key. A text line goes on the page of the
// line before it only when the key still fits below it, the usual gap away;
// otherwise that page gets the key at its foot and the line starts the next
// page. A text that fits on one page with its key is printed unchanged.
class KeyOnEveryPage : public ForwardingSurface {
public:
    KeyOnEveryPage(PrintSurface& target, const CodeBreakerDocument& document, bool allSolutions)
        : ForwardingSurface(target), target_(target), document_(document), allSolutions_(allSolutions)
    {
    }

    void printText(std::string_view text) override
    {
        if (text.empty()) {
            ForwardingSurface::printText(text);
            return;
        }
        makeRoom();
        ForwardingSurface::printText(text);
        lastLineY_ = y();
        textOnPage_ = true;
    }

    // The top of the key after the text: the usual gap below the text while
    // it is all on one page and the key fits there, else the foot of the
    // text's last page.
    double lastKeyTop() const
    {
        if (!textOnPage_)
            return y() + kGridGap;
        const double foot = pageSpan(lastLineY_).bottom - kFootClearance - kKeyHeight;
        return keyAtFoot_ ? foot : std::min(y() + kGridGap, foot);
    }

private:
    void makeRoom()
    {
        const double lineY = y();
        if (!textOnPage_) {
            // The first line of the text: below a heading that leaves no room
            // for the key, the text starts on the next page.
            const PageSpan page = pageSpan(lineY);
            if (lineY > page.top && lineY + kGridGap + kKeyHeight + kFootClearance > page.bottom)
                setY(std::max(lineY, page.bottom));
            return;
        }
        const PageSpan page = pageSpan(lastLineY_);
        if (lineY + kGridGap + kKeyHeight + kFootClearance <= page.bottom)
            return;
        const FontSpec font = target_.font();
        const double x = target_.x();
        printKeyGrid(target_, page.bottom - kFootClearance - kKeyHeight, document_, allSolutions_);
        keyAtFoot_ = true;
        textOnPage_ = false;
        target_.setFont(font);
        target_.setX(x);
        target_.setY(std::max(lineY, page.bottom));
    }

    PrintSurface& target_;
    const CodeBreakerDocument& document_;
    bool allSolutions_;
    double lastLineY_ = 0;     // sheet Y of the last text line printed
    bool textOnPage_ = false;  // some of the text is on that line's page
    bool keyAtFoot_ = false;   // a page has had its key at its foot
};

// The text with `layout`, and the key after it (and on every page it runs
// over).
void printTextAndKey(PrintSurface& surface, std::string_view text, const WrapOptions& layout,
                     const CodeBreakerDocument& document, bool allSolutions)
{
    KeyOnEveryPage pages(surface, document, allSolutions);
    printWrapped(pages, text, layout);
    printKeyGrid(surface, pages.lastKeyTop(), document, allSolutions);
}

}  // namespace

void printCodeWorksheetBody(PrintSurface& surface, const CodeBreakerDocument& document)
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
    printTextAndKey(surface, document.codedText(), layout, document, false);
}

void printCodeAnswerBody(PrintSurface& surface, const CodeBreakerDocument& document)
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
    printTextAndKey(surface, document.plainText(), layout, document, true);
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

void appendSolutionRow(std::string& out, const CodeBreakerDocument& document, int first, bool allSolutions)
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

std::string copyPuzzleText(const CodeBreakerDocument& document)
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
