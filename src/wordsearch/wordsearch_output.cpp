#include "wordsearch/wordsearch_output.h"

#include <algorithm>
#include <cmath>

#include "core/copy_text.h"
#include "core/page_layout.h"
#include "core/tool_kind.h"

namespace vantrel {

namespace {

// The grid size the outputs lay out: never more cells than the grid holds.
int outputSize(const WordsearchDocument& document)
{
    return std::clamp<int>(document.settings().size, 0, kWordsearchMaxSize);
}

std::string cellLetter(const WordsearchPuzzle& p, int cell)
{
    return std::string(1, static_cast<char>(static_cast<unsigned char>(p.grid[static_cast<std::size_t>(cell)])));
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

void printCells(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure, double top,
                bool answers)
{
    const WordsearchPuzzle& p = document.puzzle();
    const int n = outputSize(document);
    const double x0 = gridLeft(n);
    const FontSpec windowFont = wordsearchWindowFont();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int cell = r * n + c;
            const std::string text = !answers || hidden(p, cell) ? cellLetter(p, cell) : std::string("-");
            const double w = measure.width(text, windowFont);
            surface.setX(x0 + 440.0 * c + (160 - w) / 2);
            surface.setY(top + 400.0 * r);
            surface.printText(text);
        }
    }
}

}  // namespace

void printWorksheetBody(PrintSurface& surface, const WordsearchDocument& document, const TextMeasure& measure)
{
    const WordsearchPuzzle& p = document.puzzle();
    const AppSettings& app = document.app();
    if (!p.puzzleExists)
        return;
    const int n = outputSize(document);
    const double x0 = gridLeft(n);
    const double top = std::round(surface.y());
    surface.setLineWidth(4);
    surface.drawBox(x0 - 180, top - 160, n * 440.0 + 80, n * 400.0 + 140);
    useGridFont(surface, app.puzzleFont, 440, 400);
    printCells(surface, document, measure, top, false);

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
    const int count = std::clamp<int>(p.wordCount, 0, kWordsearchSlots);
    for (int i = 0; i < count; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (!p.fitted[slot])
            continue;
        // An entry that would run off the page starts the next row; the
        // next entry starts a space after one that runs past its column.
        const std::string& entry = app.clueMode == 1 ? p.sortedWords[slot] : p.sortedClues[slot];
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
    const double x0 = gridLeft(n);
    surface.setLineWidth(4);
    useGridFont(surface, document.app().puzzleFont, 440, 400);
    surface.drawBox(x0 - 180, 2640, n * 440.0 + 80, n * 400.0 + 140);
    printCells(surface, document, measure, 2800, true);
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
        const std::size_t padding =
            entry.size() < kCopyEntryWidth ? static_cast<std::size_t>(kCopyEntryWidth) - entry.size() : 1;
        text += entry;
        text.append(padding, ' ');
        sinceBreak += entry.size() + padding;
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
