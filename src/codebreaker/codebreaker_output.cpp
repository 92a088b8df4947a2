#include "codebreaker/codebreaker_output.h"

#include <algorithm>

#include "core/copy_text.h"
#include "core/forwarding_surface.h"
#include "core/page_layout.h"
#include "core/unicode_text.h"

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
// The key of 26 letters fills this width; a longer alphabet's narrower
// boxes fill the same.
constexpr double kKeyWidth = 13 * kCellWidth;
// The key at the foot of a page ends this far above the page's bottom: a
// printer's page is seldom whole twips, and a key that ended exactly there
// could be found a hair too low and go onto a page of its own.
constexpr double kFootClearance = 1;

// The height of the key grids of all the document's keys: each two halves
// of a row of letters over a row of answers, an empty row between every
// two halves.
double keyHeight(const CodeBreakerDocument& document)
{
    const auto keys = static_cast<double>(document.keys().size());
    return (5 * keys + 1 * (keys - 1)) * kCellHeight;
}

void printCell(PrintSurface& surface, double x, double y, double width, char32_t letter)
{
    surface.drawBox(x, y, width, kCellHeight);
    if (letter == U' ')
        return;
    surface.setX(x + kLetterInsetX - (kCellWidth - width) / 2);
    surface.setY(y + kLetterInsetY);
    surface.printText(encodeUtf8(std::u32string(1, letter)));
}

bool givenAway(const CodeBreakerDocument& document, int column)
{
    return document.isRevealed(column) || document.solutionLetter(column) == U'-';
}

// The columns of the key grid: for each key, the column of its first letter
// and the letters in each half (the first half the larger).
struct KeyHalves {
    int firstColumn = 1;
    int perRow = 13;
    int letters = 26;
};

std::vector<KeyHalves> keyHalves(const CodeBreakerDocument& document)
{
    std::vector<KeyHalves> halves;
    int first = 1;
    for (const CodeKey& key : document.keys()) {
        halves.push_back({first, keyPanelColumnsPerRow(key.size()), key.size()});
        first += key.size();
    }
    return halves;
}

// The two halves of each key, each a row of letters over a row of answers,
// with an empty row between them, from sheet Y `top`, on one page.
void printKeyGrid(PrintSurface& surface, double top, const CodeBreakerDocument& document, bool allSolutions)
{
    surface.keepTogether(top, keyHeight(document));
    const FontSpec& puzzle = document.app().puzzleFont;
    surface.setFont(FontSpec{puzzle.name, 14, true, false});
    double y = top;
    for (const KeyHalves& key : keyHalves(document)) {
        const double width = std::min(kCellWidth, kKeyWidth / key.perRow);
        for (int half = 0; half < 2; ++half) {
            const double lettersY = y + half * 3 * kCellHeight;
            const double solutionsY = lettersY + kCellHeight;
            const int from = half * key.perRow;
            const int to = std::min(key.letters, from + key.perRow);
            for (int k = 0; k < to - from; ++k) {
                const int column = key.firstColumn + from + k;
                const double x = kTextX + width * k;
                printCell(surface, x, lettersY, width, document.keyColumn(column).codeLetter);
                const bool show = allSolutions || givenAway(document, column);
                printCell(surface, x, solutionsY, width, show ? document.solutionLetter(column) : U' ');
            }
        }
        y += 6 * kCellHeight;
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
        const double foot = pageSpan(lastLineY_).bottom - kFootClearance - keyHeight(document_);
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
            if (lineY > page.top && lineY + kGridGap + keyHeight(document_) + kFootClearance > page.bottom)
                setY(std::max(lineY, page.bottom));
            return;
        }
        const PageSpan page = pageSpan(lastLineY_);
        if (lineY + kGridGap + keyHeight(document_) + kFootClearance <= page.bottom)
            return;
        const FontSpec font = target_.font();
        const double x = target_.x();
        printKeyGrid(target_, page.bottom - kFootClearance - keyHeight(document_), document_, allSolutions_);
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
    // The case is taken over the whole text, so that a letter's case may
    // depend on its word (Greek final sigma).
    printTextAndKey(surface, document.shownCodedText(), layout, document, false);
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
    layout.neverPrinted = [](char32_t c) { return c == U'*'; };
    printTextAndKey(surface, document.plainText(), layout, document, true);
}

namespace {

// A text for the clipboard: after each LF, a second one with double spacing
// and, with numbering, the number of the next line unless it is empty.
// `source` is UTF-8; `keep` tells which of its bytes are copied.
void appendCopiedText(std::string& out, std::string_view source, const std::function<bool(std::size_t)>& keep,
                      bool numberLines, bool doubleSpace)
{
    int lineNumber = 1;
    if (numberLines)
        out += "  1     ";
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (keep(i))
            out += c;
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

void appendLetterRow(std::string& out, const CodeBreakerDocument& document, int first, int count)
{
    for (int column = first; column < first + count; ++column) {
        appendUtf8(out, document.keyColumn(column).codeLetter);
        out += "    ";
    }
}

void appendSolutionRow(std::string& out, const CodeBreakerDocument& document, int first, int count, bool allSolutions)
{
    for (int column = first; column < first + count; ++column) {
        if (allSolutions || givenAway(document, column)) {
            appendUtf8(out, document.solutionLetter(column));
            out += "    ";
        } else {
            out += "     ";
        }
    }
}

// Each key's two halves, its letters over its solutions; the keys in turn,
// with the gap of the halves between them.
void appendKeys(std::string& out, const CodeBreakerDocument& document, bool allSolutions)
{
    const std::vector<KeyHalves> halves = keyHalves(document);
    for (std::size_t k = 0; k < halves.size(); ++k) {
        const KeyHalves& key = halves[k];
        const int second = key.firstColumn + key.perRow;
        if (k > 0)
            out += "\n\n\n";
        appendLetterRow(out, document, key.firstColumn, key.perRow);
        out += "\n\n";
        appendSolutionRow(out, document, key.firstColumn, key.perRow, allSolutions);
        out += "\n\n\n";
        appendLetterRow(out, document, second, key.letters - key.perRow);
        out += "\n\n";
        appendSolutionRow(out, document, second, key.letters - key.perRow, allSolutions);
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

    appendCopiedText(
        out, document.shownCodedText(), [](std::size_t) { return true; }, numberLines, doubleSpace);
    out += doubleSpace ? "\n\n\n\n\n" : "\n\n\n";

    appendKeys(out, document, false);
    out += "\n\n\n";

    out += app.answerHeading;
    out += "\n\n";

    const std::string& plain = document.plainText();
    appendCopiedText(
        out, plain, [&plain](std::size_t i) { return plain[i] != '*'; }, numberLines, doubleSpace);
    out += doubleSpace ? "\n\n\n\n\n" : "\n\n\n";

    appendKeys(out, document, true);
    return withLineFeeds(out);
}

}  // namespace vantrel
