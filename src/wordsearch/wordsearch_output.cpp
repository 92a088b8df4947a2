#include "wordsearch/wordsearch_output.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/copy_text.h"
#include "core/page_layout.h"
#include "core/tool_kind.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

// The grid size the outputs lay out: never more cells than the grid holds.
int outputSize(const WordsearchDocument& document)
{
    return std::clamp<int>(document.settings().size, 0, kWordsearchMaxSize);
}

// The letter of a cell as UTF-8; an empty cell (only while making) is a
// space.
std::string cellLetter(const WordsearchPuzzle& p, int cell)
{
    const char32_t letter = cellFromCode(p.grid[static_cast<std::size_t>(cell)]);
    std::string text;
    appendUtf8(text, letter == 0 ? U' ' : letter);
    return text;
}

// A list entry's width in the copied text: one column per letter.
std::size_t copyWidth(std::string_view entry)
{
    return decodeUtf8(entry).size();
}

bool hidden(const WordsearchPuzzle& p, int cell)
{
    return p.marks[static_cast<std::size_t>(cell)] > 0;
}

constexpr double kCopyEntryWidth = 18;
constexpr std::size_t kCopyRowWidth = 65;

}  // namespace

FontSpec wordsearchWindowFont()
{
    // The window text is 9.75 points; font sizes are whole points.
    return FontSpec{kWindowFontFace, 10, false, false};
}

double puzzleBoxWidth(int size)
{
    return size * 340.0 + 90;
}

double puzzleBoxHeight(int size)
{
    return size * 300.0 + 90;
}

double gridLeft(int size)
{
    return (12000.0 - size * 440.0) / 2;
}

DrawList drawPuzzle(const WordsearchDocument& document, const TextMeasure& measure)
{
    DrawList list;
    const WordsearchPuzzle& p = document.puzzle();
    if (!p.puzzleExists)
        return list;
    const int n = outputSize(document);
    const FontSpec windowFont = wordsearchWindowFont();
    const FontSpec font = gridFont(measure, document.app().puzzleFont, 340, 300);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int cell = r * n + c;
            DrawText item;
            const bool mark = hidden(p, cell);
            item.text = mark || document.allLetters ? cellLetter(p, cell) : std::string("-");
            const double w = measure.width(item.text, windowFont);
            item.x = 340.0 * c + (340 - w) / 2;
            item.y = 30.0 + 300.0 * r;
            item.font = font;
            // Every item sets its colour, so a dash never inherits the red of
            // the hidden letter drawn before it.
            if (mark)
                item.color = kRed;
            else if (document.allLetters)
                item.color = kTeal;
            else
                item.color = kBlack;
            list.items.emplace_back(std::move(item));
        }
    }
    return list;
}

namespace {

// Where the grid goes: the box's left and top, the cell pitch and the scale of
// everything inside a cell (1 on an ordinary sheet).
struct GridPlace {
    double boxLeft = 0;
    double boxTop = 0;
    double scale = 1;

    double pitchX() const { return 440 * scale; }
    double pitchY() const { return 400 * scale; }
    double boxWidth(int n) const { return (n * 440.0 + 80) * scale; }
    double boxHeight(int n) const { return (n * 400.0 + 140) * scale; }
    // The left and top of the letters' first cell.
    double cellsLeft() const { return boxLeft + 180 * scale; }
    double cellsTop() const { return boxTop + 160 * scale; }
};

// The ordinary grid with its letters from `top`.
GridPlace ordinaryPlace(int n, double top)
{
    return GridPlace{gridLeft(n) - 180, top - 160, 1};
}

// The grid from box top `boxTop` as large as fits the printable width and
// `roomHeight` below it, centred on the printable width.
GridPlace filledPlace(int n, double boxTop, double roomHeight)
{
    GridPlace place;
    place.boxTop = boxTop;
    place.scale = fillScale(n * 440.0 + 80, n * 400.0 + 140, kPrintableWidth - 2 * kFillMargin, roomHeight);
    place.boxLeft = (kPrintableWidth - place.boxWidth(n)) / 2;
    return place;
}

void drawGridBox(PrintSurface& surface, int n, const GridPlace& place)
{
    surface.setLineWidth(4);
    surface.drawBox(place.boxLeft, place.boxTop, place.boxWidth(n), place.boxHeight(n));
}

// Sets the letters' font: the puzzle font grown with the grid, smaller where
// the letters would run into each other.
void useLetterFont(PrintSurface& surface, const WordsearchDocument& document, const GridPlace& place)
{
    useGridFont(surface, scaledFont(document.app().puzzleFont, place.scale), place.pitchX(), place.pitchY());
}

// Every cell's letter, or on the answer sheet "-" outside the hidden words.
void printCells(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure,
                const GridPlace& place, bool answers)
{
    const WordsearchPuzzle& p = document.puzzle();
    const int n = outputSize(document);
    const FontSpec windowFont = wordsearchWindowFont();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int cell = r * n + c;
            const std::string text = !answers || hidden(p, cell) ? cellLetter(p, cell) : std::string("-");
            // Centred on the cell's letter slot by the width in the window font.
            const double w = measure.width(text, windowFont) * place.scale;
            surface.setX(place.cellsLeft() + place.pitchX() * c + (160 * place.scale - w) / 2);
            surface.setY(place.cellsTop() + place.pitchY() * r);
            surface.printText(text);
        }
    }
}

// The fitted words or clues the worksheet lists, in list order.
std::vector<std::string> listEntries(const WordsearchDocument& document)
{
    const WordsearchPuzzle& p = document.puzzle();
    std::vector<std::string> entries;
    const int count = std::clamp<int>(p.wordCount, 0, kWordsearchSlots);
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (p.fitted[slot])
            entries.push_back(document.app().clueMode == 1 ? p.sortedWords[slot] : p.sortedClues[slot]);
    }
    return entries;
}

constexpr double kListLeft = kHeadingLineStart;
// The room between the grid's box and the list's title.
constexpr double kListGap = 300;

// The height the list of a filled sheet takes in `font`: the gap, the title,
// an empty line and its rows with an empty line between them.
double filledListHeight(PrintSurface& surface, const std::vector<std::string>& entries, const FontSpec& font)
{
    if (entries.empty())
        return 0;
    surface.setFont(font);
    return kListGap + surface.lineHeight() * (2 * listRows(surface, entries, kListLeft) + 1);
}

void printFilledWorksheet(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure)
{
    const AppSettings& app = document.app();
    const int n = outputSize(document);
    const double boxTop = std::round(surface.y()) - 160;
    const std::vector<std::string> entries = app.clueMode == 0 ? std::vector<std::string>{} : listEntries(document);
    const double room = kPrintableHeight - kFillMargin - boxTop;
    // The list grows with the grid, and the grid then takes the room the
    // grown list leaves.
    const GridPlace first = filledPlace(n, boxTop, room - filledListHeight(surface, entries, app.headingFont));
    const FontSpec font = listFont(app.headingFont, first.scale);
    const GridPlace place = filledPlace(n, boxTop, room - filledListHeight(surface, entries, font));
    drawGridBox(surface, n, place);
    useLetterFont(surface, document, place);
    printCells(surface, document, measure, place, false);
    if (app.clueMode == 0)
        return;

    surface.setFont(font);
    surface.setY(place.boxTop + place.boxHeight(n) + kListGap);
    surface.setX(kListLeft);
    surface.printText(app.clueMode == 1 ? "Words:" : "Clues:");
    surface.newLine();
    surface.newLine();
    printListColumns(surface, entries, kListLeft);
}

}  // namespace

void printWorksheetBody(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure)
{
    const WordsearchPuzzle& p = document.puzzle();
    const AppSettings& app = document.app();
    if (!p.puzzleExists)
        return;
    if (app.fillPage) {
        printFilledWorksheet(surface, document, measure);
        return;
    }
    const int n = outputSize(document);
    const double top = std::round(surface.y());
    const GridPlace place = ordinaryPlace(n, top);
    drawGridBox(surface, n, place);
    useLetterFont(surface, document, place);
    printCells(surface, document, measure, place, false);

    if (app.clueMode == 0)
        return;
    // Below the grid, however tall the heading above it.
    surface.setY(std::max(n * 400.0 + 3300, top + n * 400.0));
    surface.setX(0);
    surface.setFont(app.headingFont);
    surface.tabToColumn(10);
    surface.printText(app.clueMode == 1 ? "Words:" : "Clues:");
    surface.newLine();
    surface.setY(surface.y() + 500);
    int column = 10;
    surface.tabToColumn(column);
    for (const std::string& entry : listEntries(document)) {
        // An entry that would run off the page starts the next row; the
        // next entry starts a space after one that runs past its column.
        if (column > 10 && surface.x() + surface.textWidth(entry) > kPrintableWidth) {
            surface.newLine();
            surface.newLine();
            column = 10;
            surface.tabToColumn(column);
        }
        printFitting(surface, entry, surface.x());
        const double end = surface.x();
        column += 25;
        surface.tabToColumn(column);
        if (end > surface.x())
            surface.setX(end + surface.textWidth(" "));
        if (surface.x() > 10000) {
            surface.newLine();
            surface.newLine();
            surface.setX(0);
            column = 10;
            surface.tabToColumn(column);
        }
    }
}

void printAnswerBody(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure)
{
    if (!document.puzzle().puzzleExists)
        return;
    const int n = outputSize(document);
    const GridPlace place =
        document.app().fillPage ? filledPlace(n, 2640, kPrintableHeight - kFillMargin - 2640) : ordinaryPlace(n, 2800);
    surface.setLineWidth(4);
    useLetterFont(surface, document, place);
    surface.drawBox(place.boxLeft, place.boxTop, place.boxWidth(n), place.boxHeight(n));
    printCells(surface, document, measure, place, true);
}

void printWorksheet(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure)
{
    printHeadingBlock(surface, document.app(), ToolKind::Wordsearch);
    printWorksheetBody(surface, document, measure);
    surface.endDocument();
}

void printAnswers(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure)
{
    printAnswerHeading(surface, document.app(), ToolKind::Wordsearch);
    printAnswerBody(surface, document, measure);
    surface.endDocument();
}

std::string copyPuzzleText(const WordsearchDocument& document)
{
    const WordsearchPuzzle& p = document.puzzle();
    const AppSettings& app = document.app();
    const int n = outputSize(document);

    std::string text = app.worksheetHeading;
    if (!text.empty())
        text += '\n';
    text += '\n';
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            text += cellLetter(p, r * n + c);
            text += "  ";
        }
        text += "\n\n";
    }
    if (app.clueMode == 0)
        return withLineFeeds(text);

    text += '\n';
    text += app.clueMode == 1 ? "Words:" : "Clues:";
    text += "\n\n";
    std::size_t sinceBreak = 0;
    const int count = std::clamp<int>(p.wordCount, 0, kWordsearchSlots);
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!p.fitted[slot])
            continue;
        const std::string& entry = app.clueMode == 1 ? p.sortedWords[slot] : p.sortedClues[slot];
        // Entries are padded to 18 characters; a longer one still keeps a
        // space before the next.
        const std::size_t width = copyWidth(entry);
        const std::size_t padding = width < kCopyEntryWidth ? static_cast<std::size_t>(kCopyEntryWidth) - width : 1;
        text += entry;
        text.append(padding, ' ');
        sinceBreak += width + padding;
        if (sinceBreak > kCopyRowWidth) {
            text += "\n\n";
            sinceBreak = 0;
        }
    }

    // The answer heading starts a line of its own, also after a row of the
    // list that did not break.
    if (text.back() != '\n')
        text += '\n';
    text += app.answerHeading;
    text += "\n\n";
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int cell = r * n + c;
            text += hidden(p, cell) ? cellLetter(p, cell) : std::string("-");
            text += "  ";
        }
        text += '\n';
    }
    return withLineFeeds(text);
}

std::string copyListText(const WordsearchDocument& document, bool clues)
{
    const WordsearchPuzzle& p = document.puzzle();
    std::string text;
    for (std::size_t row = 0; row < kWordsearchRows; ++row) {
        if (row > 0)
            text += '\n';
        text += clues ? p.clues[row] : p.words[row];
    }
    return text;
}

}  // namespace vantrel
