/*
 * Lays out a crossword for print, for the screen and for the clipboard, from puzzle_ and the
 * settings s_. GridPlace maps a cell to page coordinates: ordinaryPlace puts the grid at a fixed
 * corner, while filledPlace scales the used rows and columns to the room given. printClue breaks a
 * clue across lines, and clueExtent repeats the same breaks without printing, so listHeight and
 * cluesRight can size the lists before printWorksheet draws anything. Each print method aborts the
 * document when an exception escapes, and ends it otherwise.
 */
#include "crossword/crossword_sheets.h"

#include <algorithm>
#include <exception>

#include "core/copy_text.h"
#include "core/page_layout.h"
#include "core/unicode_text.h"

namespace vantrel {

namespace {

// A cell's letter as UTF-8; a space for an empty cell.
std::string cellText(std::int32_t value)
{
    const char32_t letter = cellFromCode(value);
    std::string text;
    // A zero code prints as a space, so every grid row of the copied text has the same number of
    // characters.
    appendUtf8(text, letter == 0 ? U' ' : letter);
    return text;
}

// A clue's characters one by one, each as UTF-8: one letter, one step of
// the clue printer.
std::vector<std::string> clueCharacters(std::string_view clue)
{
    std::vector<std::string> characters;
    // One string per decoded code point, so a letter outside ASCII is one step of the printer
    // rather than several bytes.
    for (const char32_t c : decodeUtf8(clue)) {
        characters.emplace_back();
        appendUtf8(characters.back(), c);
    }
    return characters;
}

// Copies the font with only its size changed.
FontSpec sized(FontSpec font, std::int16_t size)
{
    font.size = size;
    return font;
}

// The size of one cell on the page at scale 1, in the same units as the page positions.
constexpr double kCellWidth = 450;
constexpr double kCellHeight = 380;
// The size, before scaling, of the numbers printed in a cell's corner.
constexpr std::int16_t kNumberSize = 6;

// The rows and columns of the grid that hold letters.
struct UsedArea {
    int firstRow = 0;
    int firstColumn = 0;
    int rows = kCrosswordSide;
    int columns = kCrosswordSide;
};

// With no occupied cell this returns the default, the whole grid. Letters in rows 3 to 9 and
// columns 2 to 12 give first row 3, first column 2, 7 rows and 11 columns.
UsedArea usedArea(const CrosswordPuzzle& puzzle)
{
    int top = kCrosswordSide, left = kCrosswordSide, bottom = -1, right = -1;
    for (int cell = 0; cell < kCrosswordCells; ++cell) {
        if (!puzzle.occupied(cell))
            continue;
        top = std::min(top, cell / kCrosswordSide);
        bottom = std::max(bottom, cell / kCrosswordSide);
        left = std::min(left, cell % kCrosswordSide);
        right = std::max(right, cell % kCrosswordSide);
    }
    if (bottom < 0)
        return {};
    return {top, left, bottom - top + 1, right - left + 1};
}

}  // namespace

CrosswordSheets::GridPlace CrosswordSheets::ordinaryPlace(double left, double top)
{
    return GridPlace{left, top, 0, 0, 1};
}

// Scales the used area to the printable width less two fill margins and to roomHeight, then
// centres it across the page. The first used row and column land at top and left.
CrosswordSheets::GridPlace CrosswordSheets::filledPlace(double top, double roomHeight) const
{
    const UsedArea used = usedArea(puzzle_);
    GridPlace place;
    place.scale =
        fillScale(used.columns * kCellWidth, used.rows * kCellHeight, kPrintableWidth - 2 * kFillMargin, roomHeight);
    place.left = (kPrintableWidth - used.columns * kCellWidth * place.scale) / 2;
    place.top = top;
    place.firstRow = used.firstRow;
    place.firstColumn = used.firstColumn;
    return place;
}

// A cell three columns right of the first used column lies at left + 3 * 450 * scale; cellY counts
// rows down from top the same way.
double CrosswordSheets::GridPlace::cellX(int cell) const
{
    return left + kCellWidth * scale * (cell % kCrosswordSide - firstColumn);
}

double CrosswordSheets::GridPlace::cellY(int cell) const
{
    return top + kCellHeight * scale * (cell / kCrosswordSide - firstRow);
}

double CrosswordSheets::GridPlace::cellWidth() const
{
    return kCellWidth * scale;
}

double CrosswordSheets::GridPlace::cellHeight() const
{
    return kCellHeight * scale;
}

// Builds the on-screen grid at a fixed size: 340 units across and 300 down per cell, starting 15
// down.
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
            const std::int32_t value = puzzle_.grid[static_cast<std::size_t>(r * kCrosswordSide + c)];
            const std::string text = cellText(value);
            // The width, measured in the window font, centres the character in a slot 350 wide.
            const double w = measure.width(text, window);
            list.items.emplace_back(DrawText{x + (350 - w) / 2, y, text, letters, kBlack});
            // Empty cells get only their blank character. Occupied cells also get four lines,
            // offset 45 to the right: top, left, bottom and right.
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

// Prints a clue character by character and breaks lines by the cursor's position. Past firstLimit
// it breaks at a space, lets a word finish if a space is near, or breaks with a hyphen; past
// secondLimit it breaks only at a space.
void CrosswordSheets::printClue(PrintSurface& surface, const std::string& clue, double left, double firstLimit,
                                double secondLimit)
{
    const std::vector<std::string> characters = clueCharacters(clue);
    const std::size_t length = characters.size();
    // p counts from 1, so at(p) is characters[p - 1].
    auto at = [&](std::size_t p) -> const std::string& { return characters[p - 1]; };
    auto put = [&](const std::string& c) { surface.printText(c); };
    auto breakLine = [&] {
        surface.newLine();
        surface.setX(left);
    };
    for (std::size_t p = 1; p <= length; ++p) {
        const std::string& c = at(p);
        const double x = surface.x();
        // This rule applies only with at least two characters after this one, so at(p + 2) exists.
        // For "ab cdefg", reaching the limit at d prints "-" and moves d to the next line, while
        // reaching it at b prints b and breaks at the space.
        if (length > p + 1 && x > firstLimit) {
            if (c == " ") {
                breakLine();
            } else if (at(p + 1) == " " || at(p + 2) == " ") {
                put(c);
            } else {
                surface.printText("-");
                breakLine();
                put(c);
            }
        } else if (x > secondLimit && c == " ") {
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
    // Lists the entries of one direction in number order by trying each number in turn.
    for (int n = 1; n <= kCrosswordRows; ++n) {
        for (int e = 0; e < kCrosswordRows; ++e) {
            const CrosswordEntry& entry = puzzle_.entries[e];
            if (numbers[e] != n || entry.direction != direction)
                continue;
            surface.setX(numberX);
            // Numbers below 10 are padded with two more spaces.
            if (n < 10)
                surface.printText("  ");
            surface.printText(" " + std::to_string(n));
            surface.setX(clueX);
            printClue(surface, entry.clue, clueX, firstLimit, secondLimit);
            surface.newLine();
        }
    }
}

CrosswordSheets::ClueExtent CrosswordSheets::clueExtent(const PrintSurface& surface, const std::string& clue,
                                                        double left, double firstLimit, double secondLimit)
{
    // printClue's breaks, followed without printing.
    const std::vector<std::string> characters = clueCharacters(clue);
    const std::size_t length = characters.size();
    auto at = [&](std::size_t p) -> const std::string& { return characters[p - 1]; };
    auto width = [&](const std::string& c) { return surface.textWidth(c); };
    // Counts lines from 1 and keeps the farthest x any character reached; x returns to left at
    // each break, as the cursor does in printClue. A change to printClue's rules must be made here
    // too, or the sizes computed from this no longer match the print.
    ClueExtent extent{1, left};
    double x = left;
    auto put = [&](const std::string& c) {
        x += width(c);
        extent.right = std::max(extent.right, x);
    };
    for (std::size_t p = 1; p <= length; ++p) {
        const std::string& c = at(p);
        if (length > p + 1 && x > firstLimit) {
            if (c == " ") {
                ++extent.lines;
                x = left;
            } else if (at(p + 1) == " " || at(p + 2) == " ") {
                put(c);
            } else {
                put("-");
                ++extent.lines;
                x = left;
                put(c);
            }
        } else if (x > secondLimit && c == " ") {
            ++extent.lines;
            x = left;
        } else {
            put(c);
        }
    }
    return extent;
}

// The words of the laid entries in row order, taken from the rows as typed, not in grid case.
std::vector<std::string> CrosswordSheets::laidWords() const
{
    std::vector<std::string> words;
    for (int row = 0; row < kCrosswordRows; ++row) {
        const int e = puzzle_.entryOf(rows_, row);
        if (e >= 0 && puzzle_.entries[e].placed)
            words.push_back(rows_[row].word);
    }
    return words;
}

// In word-list mode the list takes 2n - 1 lines for n rows plus the gap, so 3 rows take 5 lines.
// In clue mode it is the taller of the Across and Down columns, each with two lines for its title
// and a blank line, and Down lowered by kDownTitleDrop. Other modes need no room.
double CrosswordSheets::listHeight(PrintSurface& surface, const FontSpec& font) const
{
    surface.setFont(font);
    const double line = surface.lineHeight();
    if (s_.clueMode == 1)
        return kFilledWordsGap + line * (2 * listRows(surface, laidWords(), kFilledWordsLeft) - 1);
    if (s_.clueMode != 2)
        return 0;
    int across = 0;
    int down = 0;
    for (int e = 0; e < kCrosswordRows; ++e) {
        const CrosswordEntry& entry = puzzle_.entries[e];
        if (entry.direction == kCrosswordAcross)
            across += clueExtent(surface, entry.clue, kAcrossClueX, kAcrossFirstLimit, kAcrossSecondLimit).lines;
        else if (entry.direction == kCrosswordDown)
            down += clueExtent(surface, entry.clue, kDownClueX, kDownFirstLimit, kDownSecondLimit).lines;
    }
    return std::max(line * (2 + across), kDownTitleDrop + line * (2 + down));
}

// The rightmost point any clue of the direction reaches in the surface's current font; 0 when
// there is none.
double CrosswordSheets::cluesRight(const PrintSurface& surface, std::int16_t direction) const
{
    const bool across = direction == kCrosswordAcross;
    double right = 0;
    for (int e = 0; e < kCrosswordRows; ++e) {
        const CrosswordEntry& entry = puzzle_.entries[e];
        if (entry.direction != direction)
            continue;
        right = std::max(
            right, across ? clueExtent(surface, entry.clue, kAcrossClueX, kAcrossFirstLimit, kAcrossSecondLimit).right
                          : clueExtent(surface, entry.clue, kDownClueX, kDownFirstLimit, kDownSecondLimit).right);
    }
    return right;
}

// Only in clue mode 2, this starts from the scaled list font and steps its size down by 1 until
// both columns stay within their room or the size is back at the base size.
FontSpec CrosswordSheets::filledListFont(PrintSurface& surface, double scale) const
{
    FontSpec font = listFont(s_.puzzleFont, scale);
    if (s_.clueMode != 2)
        return font;
    // A clue runs a few letters past its column's limit: the clues grow only
    // as far as the Across clues stay clear of the Down numbers and the Down
    // clues inside the page, or run no further than at the chosen size.
    surface.setFont(s_.puzzleFont);
    // Each room is the larger of its limit and how far the clues already reach at the base font,
    // so a size that reaches no further than the base size is accepted.
    const double acrossRoom = std::max(kDownNumberX, cluesRight(surface, kCrosswordAcross));
    const double downRoom = std::max(kPrintableWidth, cluesRight(surface, kCrosswordDown));
    for (surface.setFont(font); font.size > s_.puzzleFont.size; surface.setFont(font)) {
        if (cluesRight(surface, kCrosswordAcross) <= acrossRoom && cluesRight(surface, kCrosswordDown) <= downRoom)
            break;
        --font.size;
    }
    return font;
}

CrosswordPrintResult CrosswordSheets::printWorksheet(PrintSurface& surface) const
{
    double bottom = 0;
    FontSpec lists = s_.puzzleFont;
    try {
        printHeadingBlock(surface, s_, ToolKind::Crossword);
        // The grid starts 350 below the heading.
        const double top = surface.y() + 350;
        bottom = top;
        GridPlace place = ordinaryPlace(1450, top);
        if (s_.fillPage) {
            // The lists grow with the grid, and the grid then takes the room
            // the grown lists leave.
            const double room = kPrintableHeight - kFillMargin - top;
            // The first pass sizes the grid leaving room for lists at the base font, and its scale
            // picks the list font. The second pass sizes the grid again for the grown lists.
            const GridPlace first = filledPlace(top, room - listHeight(surface, lists));
            lists = filledListFont(surface, first.scale);
            place = filledPlace(top, room - listHeight(surface, lists));
        }
        surface.setLineWidth(4);
        surface.setFont(scaledFont(sized(s_.puzzleFont, kNumberSize), place.scale));
        const auto numbers = puzzle_.cellNumbers();
        // Cells are visited row by row, so bottom ends as the lower edge of the last row holding
        // letters.
        for (int cell = 0; cell < kCrosswordCells; ++cell) {
            if (!puzzle_.occupied(cell))
                continue;
            const double y = place.cellY(cell);
            const double x = place.cellX(cell);
            surface.drawBox(x, y, place.cellWidth(), place.cellHeight());
            bottom = y + place.cellHeight();
            // Numbers are printed in the cells only when clues are listed.
            if (s_.clueMode == 2 && numbers[static_cast<std::size_t>(cell)] != 0) {
                surface.setX(x);
                surface.setY(y + 20 * place.scale);
                surface.printText(" " + std::to_string(numbers[static_cast<std::size_t>(cell)]) + " ");
            }
        }
    } catch (const std::exception&) {
        // A failure while drawing the grid gives a result with no message; a failure while listing
        // gives kCluesProblem.
        surface.abortDocument();
        return {false, ""};
    }

    try {
        if (s_.clueMode == 1 && s_.fillPage) {
            surface.setFont(lists);
            surface.setY(bottom + kFilledWordsGap);
            printListColumns(surface, laidWords(), kFilledWordsLeft);
        } else if (s_.clueMode == 1) {
            surface.setFont(s_.puzzleFont);
            surface.setY(bottom + 1000);
            surface.setX(0);
            // Without filling the page, words go in tab columns 20 apart starting at column 10,
            // and once x passes 10000 a blank line starts a new row.
            int column = 10;
            surface.tabToColumn(column);
            for (const std::string& word : laidWords()) {
                surface.printText(word);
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
            surface.setFont(lists);
            surface.setY(bottom);
            surface.tabToColumn(10);
            surface.printText("Across:");
            surface.newLine();
            surface.newLine();
            // Across starts at the grid's bottom; Down starts at x 6000 and kDownTitleDrop lower,
            // each list numbered on its own.
            printClueList(surface, kCrosswordAcross, 675, kAcrossClueX, kAcrossFirstLimit, kAcrossSecondLimit);
            surface.setY(bottom + kDownTitleDrop);
            surface.setX(6000);
            surface.printText("Down:");
            surface.newLine();
            surface.newLine();
            printClueList(surface, kCrosswordDown, kDownNumberX, kDownClueX, kDownFirstLimit, kDownSecondLimit);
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
        const GridPlace place =
            s_.fillPage ? filledPlace(2500, kPrintableHeight - kFillMargin - 2500) : ordinaryPlace(1500, 2500);
        const FontSpec letters = scaledFont(s_.puzzleFont, place.scale);
        const FontSpec numberFont = scaledFont(sized(s_.puzzleFont, kNumberSize), place.scale);
        surface.setLineWidth(4);
        surface.setFont(letters);
        const auto numbers = puzzle_.cellNumbers();
        for (int cell = 0; cell < kCrosswordCells; ++cell) {
            if (!puzzle_.occupied(cell))
                continue;
            const double y = place.cellY(cell);
            const double x = place.cellX(cell);
            surface.drawBox(x, y, place.cellWidth(), place.cellHeight());
            // The font is set again in every cell, because printing a number switches to
            // numberFont.
            surface.setFont(letters);
            // Letters sit 140 right and 40 down from the cell's corner, scaled.
            surface.setX(x + 140 * place.scale);
            surface.setY(y + 40 * place.scale);
            surface.printText(cellText(puzzle_.grid[static_cast<std::size_t>(cell)]));
            const int number = numbers[static_cast<std::size_t>(cell)];
            if (number != 0) {
                // A number that would run into the letter starts further left,
                // in the cell's margin.
                surface.setFont(numberFont);
                const std::string field = " " + std::to_string(number);
                // The number moves left by however much its field is wider than 140 * scale: at
                // scale 1 a field 180 wide starts at x - 40, and a narrower one starts at x.
                surface.setX(x - std::max(0.0, surface.textWidth(field) - 140 * place.scale));
                surface.setY(y + 20 * place.scale);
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
    // The plain-text copy is the heading line if there is one, a blank line, then the grid, with
    // each cell written as a character and a space and empty cells as spaces.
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
    // Without clues the text ends after the grid.
    if (s_.clueMode == 0)
        return withLineFeeds(text);
    const CrosswordNumbers numbers = puzzle_.numberEntries();
    // Uses the same order as printClueList, each number in turn, but without the print padding.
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
