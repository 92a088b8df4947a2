/*
 * Lays out worksheets and answer sheets on a PrintSurface in twips: tool headings, fonts shrunk
 * one point at a time until a text fits, fonts and lists scaled for a grid that fills the page,
 * lists set in equal columns, and text wrapped at fixed X thresholds. The font helpers leave their
 * last font set on the surface, so a caller either uses the font they return or, as printFitting
 * does, sets the old one back. WrappedPrinter carries the current line's state (start X, last
 * number, whether anything was printed) between its character loop and its break methods.
 */
#include "core/page_layout.h"

#include <algorithm>
#include <cmath>

#include "core/input_rules.h"
#include "core/unicode_text.h"

namespace vantrel {

int screenFontSize(int stored)
{
    // Integer division drops a tenth, rounded down: 20 gives 18, 12 gives 11, and 9 stays 9.
    return stored - stored / 10;
}

int storedFontSize(double shown)
{
    // A ninth is added back, rounded down, so a shown size returns its stored size: 18 gives 20
    // and 11 gives 12.
    return static_cast<int>(std::lround(shown + std::floor(shown / 9.0)));
}

HeadingPlacement headingPlacement(ToolKind tool)
{
    // The fields are, in order, heading Y, new lines after the heading, answer heading Y, answer
    // column and answer X. Only the Wordsearch and Crossword Makers have a column above 0, so only
    // they place the answer heading by column.
    switch (tool) {
    case ToolKind::Wordsearch:
        return {800, 3, 900, 10, 0};
    case ToolKind::Crossword:
        return {900, 1, 1000, 10, 0};
    case ToolKind::WordScrambler:
        return {800, 3, 900, 0, 675};
    case ToolKind::TextMaze:
        return {900, 2, 900, 0, 675};
    case ToolKind::TextScrambler:
        return {900, 3, 900, 0, 675};
    case ToolKind::CodeBreaker:
        return {900, 3, 900, 0, 800};
    }
    return {800, 3, 900, 0, 800};
}

void printHeadingBlock(PrintSurface& surface, const AppSettings& settings, ToolKind tool)
{
    const HeadingPlacement place = headingPlacement(tool);
    surface.beginHeading();
    surface.setFont(settings.headingFont);
    surface.setY(place.worksheetTop);
    surface.setX(kHeadingLineStart);
    printWrapped(surface, settings.worksheetHeading, WrapOptions{});
    for (int i = 0; i < place.linesAfterHeading; ++i)
        surface.newLine();
    surface.endHeading();
}

void printAnswerHeading(PrintSurface& surface, const AppSettings& settings, ToolKind tool)
{
    const HeadingPlacement place = headingPlacement(tool);
    surface.beginHeading();
    surface.setFont(settings.headingFont);
    surface.setY(place.answerY);
    if (place.answerColumn > 0)
        surface.tabToColumn(place.answerColumn);
    else
        surface.setX(place.answerX);
    // The heading is fitted from wherever the column or the X left the pen, so a heading too long
    // for the page shrinks rather than wraps.
    printFitting(surface, settings.answerHeading, surface.x());
    surface.newLine();
    surface.endHeading();
}

FontSpec fontFitting(PrintSurface& surface, FontSpec font, std::string_view text, double x, double right)
{
    surface.setFont(font);
    // The size drops one point at a time and the text is measured at each size. At 1 point the
    // loop stops even if the text still does not fit.
    while (font.size > 1 && x + surface.textWidth(text) > right) {
        --font.size;
        surface.setFont(font);
    }
    return font;
}

FontSpec useGridFont(PrintSurface& surface, FontSpec font, double pitchX, double pitchY)
{
    surface.setFont(font);
    // A point is 20 twips, so the em is size × 20 twips: at a pitch of 300, a 16-point font (320)
    // shrinks to 15 (300).
    while (font.size > 1 && (font.size * 20 > pitchY || surface.textWidth("W") > pitchX)) {
        --font.size;
        surface.setFont(font);
    }
    return font;
}

double fillScale(double width, double height, double roomWidth, double roomHeight)
{
    if (width <= 0 || height <= 0)
        return 1;
    // The smaller ratio makes the grid fit both ways: a 5000 × 4000 grid in 10000 × 6000 gets
    // min(2, 1.5) = 1.5. A grid larger than its room still gets 1.
    return std::max(1.0, std::min(roomWidth / width, roomHeight / height));
}

FontSpec scaledFont(FontSpec font, double scale)
{
    if (scale == 1)
        return font;
    // The size is rounded to whole points and kept at 1 or more; 10 points at 1.5 gives 15.
    font.size = static_cast<std::int16_t>(std::max(1L, std::lround(font.size * scale)));
    return font;
}

FontSpec listFont(FontSpec font, double scale)
{
    const int grown = static_cast<int>(std::lround(font.size * scale));
    // The size is capped at 16 but never drops below the font's own: 12 at 2.0 gives 16, and 18 at
    // any scale stays 18.
    font.size = static_cast<std::int16_t>(std::max<int>(font.size, std::min(grown, kFillListMaxSize)));
    return font;
}

namespace {

struct ListColumns {
    int columns = 1;
    double pitch = 0;
};

ListColumns listColumns(PrintSurface& surface, const std::vector<std::string>& entries, double left)
{
    double widest = 0;
    for (const std::string& entry : entries)
        widest = std::max(widest, surface.textWidth(entry));
    ListColumns list;
    // The pitch is at least 1 twip, so the division below is never by zero when the list or all
    // its entries are empty.
    list.pitch = std::max(1.0, widest + surface.textWidth("  "));
    // Only whole columns count, at least one: left 800 and a pitch of 2000 give 10385 / 2000, so
    // 5.
    list.columns = std::max(1, static_cast<int>((kPrintableWidth - left) / list.pitch));
    return list;
}

}  // namespace

int listRows(PrintSurface& surface, const std::vector<std::string>& entries, double left)
{
    const int columns = listColumns(surface, entries, left).columns;
    // Rows are rounded up: 12 entries in 5 columns make 3 rows, and no entries make 0.
    return (static_cast<int>(entries.size()) + columns - 1) / columns;
}

void printListColumns(PrintSurface& surface, const std::vector<std::string>& entries, double left)
{
    const ListColumns list = listColumns(surface, entries, left);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i % static_cast<std::size_t>(list.columns));
        // Each row after the first starts two new lines down, the second new line leaving the
        // empty line. The first entry prints on the pen's current line.
        if (column == 0 && i > 0) {
            surface.newLine();
            surface.newLine();
        }
        printFitting(surface, entries[i], left + list.pitch * column);
    }
}

void printFitting(PrintSurface& surface, std::string_view text, double x, double right)
{
    const FontSpec font = surface.font();
    surface.setX(x);
    if (x + surface.textWidth(text) <= right) {
        surface.printText(text);
        return;
    }
    fontFitting(surface, font, text, x, right);
    surface.printText(text);
    surface.setFont(font);
}

std::string documentTitle(const std::string& documentName)
{
    // A malformed sequence decodes to U+FFFD, so one bad character costs one
    // "?", as does a character no worksheet text may hold.
    std::string title;
    // Decoding before toNfc hands it well-formed UTF-8, with each malformed sequence already
    // turned into one U+FFFD.
    for (char32_t c : decodeUtf8(toNfc(encodeUtf8(decodeUtf8(documentName))))) {
        if (c == 0xFFFD || !isPrintableCharacter(c) || !engineHolds(c))
            title += '?';
        else
            appendUtf8(title, c);
    }
    return title;
}

std::string suggestedAnswerHeading(const std::string& documentName)
{
    if (documentName.empty())
        return "Answer sheet";
    return documentTitle(documentName) + " - Answer sheet";
}

std::string lineNumberField(int n)
{
    // Only numbers below 10 get the two extra spaces, so 12 and 100 give " 12 " and " 100 ".
    std::string field = n < 10 ? "  " : "";
    field += ' ';
    field += std::to_string(n);
    field += ' ';
    return field;
}

namespace {

class WrappedPrinter {
public:
    WrappedPrinter(PrintSurface& surface, std::string_view text, const WrapOptions& options)
        : s_(surface), text_(decodeUtf8(text)), o_(options)
    {
    }

    void run()
    {
        const std::size_t length = text_.size();
        start_ = o_.lineStart;
        if (o_.numberLines && length > 0)
            printNumber();
        s_.setX(start_);
        // The branches are tried from the highest X down, so a pen past 10500 takes rule 1 before
        // rules 2 and 3. length > p + 1 keeps at(p + 2) inside the text.
        for (std::size_t p = 1; p <= length; ++p) {
            const char32_t c = at(p);
            const double x = s_.x();
            if (length > p + 1 && x > 10500 && c != '\r') {
                if (c == ' ') {
                    softBreak();
                } else if (at(p + 1) == ' ' || at(p + 2) == ' ') {
                    put(c);
                } else {
                    if (fits("-"))
                        s_.printText("-");
                    softBreak();
                    put(c);
                }
            } else if (x > 10200 && c == ' ') {
                softBreak();
            } else if (length > p + 3 && x > 9800 && c != '\r') {
                if (c == ' ' && at(p + 2) != ' ' && at(p + 3) != ' ' && at(p + 4) != ' ')
                    softBreak();
                else
                    put(c);
            } else if (c == '\n') {
                // a line feed prints nothing
            } else if (c == '\r') {
                hardBreak(p);
            } else if (c == ' ' && x == start_) {
                // no printed line begins with a space
            } else {
                put(c);
            }
        }
    }

private:
    // The character at 1-based position p, after the caller's conversion.
    char32_t at(std::size_t p) const
    {
        const char32_t c = text_[p - 1];
        return o_.convert ? o_.convert(c) : c;
    }

    void put(char32_t c)
    {
        // An LF can reach put through rules 1 and 3, which do not test for it. A character dropped
        // here still counted as a position in the look-ahead.
        if (c == '\n' || (o_.neverPrinted && o_.neverPrinted(c)))
            return;
        std::string text;
        appendUtf8(text, c);
        // Past the page's edge only when a line would hold not even this.
        if (!fits(text) && s_.x() > start_)
            softBreak();
        s_.printText(text);
        linePrinted_ = true;
    }

    bool fits(std::string_view text) const { return s_.x() + s_.textWidth(text) <= kPrintableWidth; }

    void newLines(int count)
    {
        for (int i = 0; i < count; ++i)
            s_.newLine();
        linePrinted_ = false;
    }

    void softBreak()
    {
        newLines(1 + o_.extraLines);
        start_ = o_.lineStart;
        s_.setX(start_);
    }

    void hardBreak(std::size_t p)
    {
        // When set, hardExtraLines replaces extraLines for hard breaks only.
        const int extra = o_.hardExtraLines.value_or(o_.extraLines);
        switch (o_.emptyLineBreak) {
        case EmptyLineBreak::NewLine:
            newLines(1 + extra);
            break;
        case EmptyLineBreak::NoNewLineAtStart:
            newLines((s_.x() == start_ ? 0 : 1) + extra);
            break;
        case EmptyLineBreak::TakesNoRoom:
            // linePrinted_ is cleared by every new line, so under TakesNoRoom an empty line adds
            // not even the extra lines.
            if (linePrinted_)
                newLines(1 + extra);
            break;
        }
        // The next line's first character, skipping the LF of this CR LF.
        std::size_t next = p + 1;
        if (next <= text_.size() && text_[next - 1] == '\n')
            ++next;
        start_ = o_.lineStart;
        // An empty line (the next character a CR) and the end of the text get no number, so
        // numbers skip empty lines.
        if (o_.numberLines && next <= text_.size() && text_[next - 1] != '\r')
            printNumber();
        s_.setX(start_);
    }

    // The number field at the number X; a number that ends past the line
    // start moves the start of its line to where the number ends.
    void printNumber()
    {
        s_.setX(o_.numberX);
        s_.printText(lineNumberField(++lineNumber_));
        // With numberX 800, lineStart 1200 and a field 500 twips wide, the text starts at 1300.
        start_ = std::max(o_.lineStart, s_.x());
        // This flag is set so that, under TakesNoRoom, a line holding only its number still takes
        // its break.
        linePrinted_ = true;
    }

    PrintSurface& s_;
    std::u32string text_;  // one character per code point
    const WrapOptions& o_;
    int lineNumber_ = 0;
    double start_ = 0;          // X where the current line's text starts
    bool linePrinted_ = false;  // text or a number since the last new line
};

}  // namespace

void printWrapped(PrintSurface& surface, std::string_view text, const WrapOptions& options)
{
    WrappedPrinter(surface, text, options).run();
}

}  // namespace vantrel
