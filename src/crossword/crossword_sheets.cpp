#include "crossword/crossword_sheets.h"

#include <algorithm>
#include <exception>

#include "core/copy_text.h"
#include "core/page_layout.h"

namespace vantrel {

namespace {

std::string cellText(std::int16_t value)
{
    return std::string(1, value == 0 ? ' ' : static_cast<char>(static_cast<unsigned char>(value)));
}

FontSpec sized(FontSpec font, std::int16_t size)
{
    font.size = size;
    return font;
}

}  // namespace

DrawList CrosswordSheets::drawCrossword(const TextMeasure& measure) const
{
    DrawList list;
    const FontSpec window = windowFont();
    // The grid holds capitals only, whose ink is under three quarters of an
    // em high: an em up to a third taller than the 300-twip rows keeps them
    // apart.
    const FontSpec letters = gridFont(measure, s_.puzzleFont, 340, 400);
    for (int r = 0; r < kCrosswordSide; ++r) {
        const double y = 15 + 300.0 * r;
        for (int c = 0; c < kCrosswordSide; ++c) {
            const double x = 340.0 * c;
            const std::int16_t value = puzzle_.grid[static_cast<std::size_t>(r * kCrosswordSide + c)];
            const std::string text = cellText(value);
            const double w = measure.width(text, window);
            list.items.emplace_back(DrawText{x + (350 - w) / 2, y, text, letters, kBlack});
            if (value == 0)
                continue;
            list.items.emplace_back(DrawLine{x + 45, y, x + 45 + 340, y, kBlack, 1});
            list.items.emplace_back(DrawLine{x + 45, y, x + 45, y + 300, kBlack, 1});
            list.items.emplace_back(DrawLine{x + 45, y + 300, x + 45 + 340, y + 300, kBlack, 1});
            list.items.emplace_back(DrawLine{x + 385, y, x + 385, y + 300, kBlack, 1});
        }
    }
    return list;
}

void CrosswordSheets::printClue(PrintSurface& surface, const std::string& clue, double left, double firstLimit,
                                double secondLimit)
{
    const std::size_t length = clue.size();
    auto at = [&](std::size_t p) { return clue[p - 1]; };
    auto put = [&](char c) { surface.printText(std::string_view(&c, 1)); };
    auto breakLine = [&] {
        surface.newLine();
        surface.setX(left);
    };
    for (std::size_t p = 1; p <= length; ++p) {
        const char c = at(p);
        const double x = surface.x();
        if (length > p + 1 && x > firstLimit) {
            if (c == ' ') {
                breakLine();
            } else if (at(p + 1) == ' ' || at(p + 2) == ' ') {
                put(c);
            } else {
                surface.printText("-");
                breakLine();
                put(c);
            }
        } else if (x > secondLimit && c == ' ') {
            breakLine();
        } else {
            put(c);
        }
    }
}

void CrosswordSheets::printClueList(PrintSurface& surface, std::int16_t direction, double numberX, double clueX,
                                    double firstLimit, double secondLimit) const
{
    const CrosswordNumbers numbers = puzzle_.numberEntries();
    for (int n = 1; n <= kCrosswordRows; ++n) {
        for (int e = 0; e < kCrosswordRows; ++e) {
            const CrosswordEntry& entry = puzzle_.entries[e];
            if (numbers[e] != n || entry.direction != direction)
                continue;
            surface.setX(numberX);
            if (n < 10)
                surface.printText("  ");
            surface.printText(" " + std::to_string(n));
            surface.setX(clueX);
            printClue(surface, entry.clue, clueX, firstLimit, secondLimit);
            surface.newLine();
        }
    }
}

CrosswordPrintResult CrosswordSheets::printWorksheet(PrintSurface& surface) const
{
    double bottom = 0;
    try {
        printHeadingBlock(surface, s_, ToolKind::Crossword);
        const double top = surface.y() + 350;
        bottom = top;
        surface.setLineWidth(4);
        surface.setFont(sized(s_.puzzleFont, 6));
        const auto numbers = puzzle_.cellNumbers();
        for (int cell = 0; cell < kCrosswordCells; ++cell) {
            if (!puzzle_.occupied(cell))
                continue;
            const double y = top + 380.0 * (cell / kCrosswordSide);
            const double x = 1450 + 450.0 * (cell % kCrosswordSide);
            surface.drawBox(x, y, 450, 380);
            bottom = y + 380;
            if (s_.clueMode == 2 && numbers[static_cast<std::size_t>(cell)] != 0) {
                surface.setX(x);
                surface.setY(y + 20);
                surface.printText(" " + std::to_string(numbers[static_cast<std::size_t>(cell)]) + " ");
            }
        }
    } catch (const std::exception&) {
        surface.abortDocument();
        return {false, ""};
    }

    try {
        if (s_.clueMode == 1) {
            surface.setFont(s_.puzzleFont);
            surface.setY(bottom + 1000);
            surface.setX(0);
            int column = 10;
            surface.tabToColumn(column);
            for (int row = 0; row < kCrosswordRows; ++row) {
                const int e = puzzle_.entryOf(rows_, row);
                if (e < 0 || !puzzle_.entries[e].placed)
                    continue;
                surface.printText(rows_[row].word);
                column += 20;
                surface.tabToColumn(column);
                if (surface.x() > 10000) {
                    surface.newLine();
                    surface.newLine();
                    surface.setX(0);
                    column = 10;
                    surface.tabToColumn(column);
                }
            }
        } else if (s_.clueMode == 2) {
            surface.setFont(s_.puzzleFont);
            surface.setY(bottom);
            surface.tabToColumn(10);
            surface.printText("Across:");
            surface.newLine();
            surface.newLine();
            printClueList(surface, kCrosswordAcross, 675, 1228, 5600, 4600);
            surface.setY(bottom + 250);
            surface.setX(6000);
            surface.printText("Down:");
            surface.newLine();
            surface.newLine();
            printClueList(surface, kCrosswordDown, 5900, 6450, 10600, 10200);
        }
        surface.endDocument();
    } catch (const std::exception&) {
        surface.abortDocument();
        return {false, kCluesProblem};
    }
    return {};
}

CrosswordPrintResult CrosswordSheets::printAnswers(PrintSurface& surface) const
{
    try {
        printAnswerHeading(surface, s_, ToolKind::Crossword);
        surface.setLineWidth(4);
        surface.setFont(s_.puzzleFont);
        const auto numbers = puzzle_.cellNumbers();
        for (int cell = 0; cell < kCrosswordCells; ++cell) {
            if (!puzzle_.occupied(cell))
                continue;
            const double y = 2500 + 380.0 * (cell / kCrosswordSide);
            const double x = 1500 + 450.0 * (cell % kCrosswordSide);
            surface.drawBox(x, y, 450, 380);
            surface.setFont(s_.puzzleFont);
            surface.setX(x + 140);
            surface.setY(y + 40);
            surface.printText(cellText(puzzle_.grid[static_cast<std::size_t>(cell)]));
            const int number = numbers[static_cast<std::size_t>(cell)];
            if (number != 0) {
                // A number that would run into the letter starts further left,
                // in the cell's margin.
                surface.setFont(sized(s_.puzzleFont, 6));
                const std::string field = " " + std::to_string(number);
                surface.setX(x - std::max(0.0, surface.textWidth(field) - 140));
                surface.setY(y + 20);
                surface.printText(field + " ");
            }
        }
        surface.endDocument();
    } catch (const std::exception&) {
        surface.abortDocument();
        return {false, ""};
    }
    return {};
}

std::string CrosswordSheets::copyPuzzleText() const
{
    std::string text = s_.worksheetHeading;
    if (!text.empty())
        text += '\n';
    text += '\n';
    for (int r = 0; r < kCrosswordSide; ++r) {
        for (int c = 0; c < kCrosswordSide; ++c) {
            text += cellText(puzzle_.grid[static_cast<std::size_t>(r * kCrosswordSide + c)]);
            text += ' ';
        }
        text += '\n';
    }
    if (s_.clueMode == 0)
        return withLineFeeds(text);
    const CrosswordNumbers numbers = puzzle_.numberEntries();
    auto list = [&](std::int16_t direction) {
        for (int n = 1; n <= kCrosswordRows; ++n) {
            for (int e = 0; e < kCrosswordRows; ++e) {
                if (numbers[e] == n && puzzle_.entries[e].direction == direction)
                    text += std::to_string(n) + " " + puzzle_.entries[e].clue + "\n";
            }
        }
    };
    text += "\nAcross:\n";
    list(kCrosswordAcross);
    text += "\nDown:\n";
    list(kCrosswordDown);
    return withLineFeeds(text);
}

}  // namespace vantrel
