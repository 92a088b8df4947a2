#include "textmaze/textmaze_output.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/copy_text.h"
#include "core/page_layout.h"
#include "core/unicode_text.h"
#include "textmaze/textmaze_maker.h"

namespace vantrel {

std::u32string shownCells(const MazeGrid& grid, const MazeSettings& settings)
{
    const int cells = settings.cellCount();
    std::u32string letters;
    for (int n = 1; n <= cells; ++n)
        letters += grid.isEmpty(n) ? U' ' : grid.cell(n);
    const CaseLanguage language = caseLanguageOf(letters, programLocale());
    const char32_t fill = cellFromCode(settings.fillCode);
    std::u32string shown;
    for (int n = 1; n <= cells; ++n) {
        if (grid.isEmpty(n)) {
            shown += fill;
            continue;
        }
        // Each cell on its own: a letter's case never depends on the cells
        // beside it, which are no word of the text.
        const std::u32string one(1, grid.cell(n));
        switch (settings.caseMode) {
        case CaseMode::UpperCase:
            shown += upperCells(one, language);
            break;
        case CaseMode::LowerCase:
            shown += lowerCells(one, language);
            break;
        case CaseMode::AsTyped:
            shown += one;
            break;
        }
    }
    return shown;
}

FontSpec mazeMeasureFont()
{
    return FontSpec{kWindowFontFace, 10, false, false};
}

MazePicture drawMazePicture(const MazeGrid& grid, const MazeSettings& settings, const FontSpec& puzzleFont,
                            const TextMeasure& measure)
{
    MazePicture picture;
    const int w = settings.across;
    const int h = settings.down;
    picture.width = w * 340 + 135;
    picture.height = h * 300 + 85;
    picture.left = (9600 - picture.width) / 2;
    picture.top = (6400 - picture.height) / 2;
    picture.font = gridFont(measure, puzzleFont, 340, 300);
    const FontSpec windowFont = mazeMeasureFont();
    const std::u32string shown = shownCells(grid, settings);
    for (int r = 0; r < h; ++r) {
        const double y = 50 + 300 * r;
        for (int c = 0; c < w; ++c) {
            const double x = 340 * c;
            const int n = r * w + c + 1;
            const std::string text = encodeUtf8(std::u32string_view(shown).substr(static_cast<std::size_t>(n - 1), 1));
            const double width = measure.width(text, windowFont);
            picture.list.items.emplace_back(DrawText{x + (380 - width) / 2, y, text, picture.font, std::nullopt});
            if (settings.boxed && shown[static_cast<std::size_t>(n - 1)] != cellFromCode(settings.fillCode)) {
                auto line = [&](double x1, double y1, double x2, double y2) {
                    picture.list.items.emplace_back(DrawLine{x1, y1, x2, y2, std::nullopt, 1});
                };
                line(x + 40, y - 15, x + 380, y - 15);
                line(x + 40, y - 15, x + 40, y + 285);
                line(x + 40, y + 285, x + 380, y + 285);
                line(x + 380, y - 15, x + 380, y + 285);
            }
        }
    }
    return picture;
}

std::string suggestedMazeInstructions(std::string_view documentName, bool spaced)
{
    std::string text;
    if (!documentName.empty()) {
        text += documentName;
        text += "\r\n";
    }
    if (spaced) {
        text += "Start at the top left corner.  Following the line of letters, try to make sense of it.";
    } else {
        text += "Start at the top left corner.  Moving right, left, up or down, try to make sense of it.";
        text += "\r\n";
        text += "Drawing a line as you go might help, as no letters are used twice.";
    }
    return text;
}

namespace {

constexpr double kCellWidth = 450;
constexpr double kCellHeight = 380;
constexpr double kAnswerLineStart = 675;

// The grid's left edge: the grid centred on a 12000 twip line.
double gridLeft(const MazeSettings& settings)
{
    return (12000 - settings.across * kCellWidth) / 2;
}

// Where the grid's cells go: its left edge, the cell size and the scale of
// the letters' places in their cells (1 on an ordinary sheet).
struct MazeGridPlace {
    double left = 0;
    double cellWidth = kCellWidth;
    double cellHeight = kCellHeight;
    double scale = 1;
};

// The ordinary place of the grid, or with `fillPage` the grid as large as
// the page holds from sheet Y `y0` to its foot, centred on the printable
// width.
MazeGridPlace gridPlace(const MazeSettings& settings, double y0, bool fillPage)
{
    MazeGridPlace place;
    place.left = gridLeft(settings);
    if (!fillPage)
        return place;
    const double width = settings.across * kCellWidth;
    const double height = settings.down * kCellHeight + 60;
    place.scale = fillScale(width, height, kPrintableWidth - 2 * kFillMargin, kPrintableHeight - kFillMargin - y0);
    place.cellWidth = kCellWidth * place.scale;
    place.cellHeight = kCellHeight * place.scale;
    place.left = (kPrintableWidth - width * place.scale) / 2;
    return place;
}

// The worksheet's grid from sheet Y `y0`, on one page.
void printMazeGrid(PrintSurface& surface, double y0, const MazeGrid& grid, const MazeSettings& settings,
                   const FontSpec& puzzleFont, const MazeGridPlace& place)
{
    const int w = settings.across;
    const int h = settings.down;
    const double cellW = place.cellWidth;
    const double cellH = place.cellHeight;
    surface.setLineWidth(4);
    useGridFont(surface, scaledFont(puzzleFont, place.scale), cellW, cellH);
    const double x0 = place.left;
    surface.keepTogether(y0, h * cellH + 60 * place.scale);
    if (settings.fillCode != kNoFill)
        surface.drawBox(x0, y0, w * cellW, h * cellH + 60 * place.scale);
    const std::u32string shown = shownCells(grid, settings);
    for (int r = 0; r < h; ++r) {
        const double y = y0 + cellH * r;
        for (int c = 0; c < w; ++c) {
            const double x = x0 + cellW * c;
            const int n = r * w + c + 1;
            if (!grid.isEmpty(n) && settings.boxed)
                surface.drawBox(x, y, cellW, cellH);
            surface.setX(x + 140 * place.scale);
            surface.setY(y + 80 * place.scale);
            surface.printText(encodeUtf8(std::u32string_view(shown).substr(static_cast<std::size_t>(n - 1), 1)));
        }
    }
}

// The search for the order of a maze's path: from cell 1, each next letter
// in a neighbouring cell not yet on the path. Many like letters side by side
// (a compact maze) leave many ways open; the search tries first the cell
// with the fewest ways on, and drops a way as soon as it strands a cell of
// the path: one no longer reachable, or a second one with a single way in
// (only the path's end may have one).
class PathSearch {
public:
    PathSearch(const MazeGrid& grid, int across, int down, std::u32string_view letters)
        : grid_(grid), across_(across), cells_(across * down), letters_(letters)
    {
    }

    // True when `path` then holds every letter's cell.
    bool run(std::vector<int>& path)
    {
        path.assign(1, 1);
        used_.fill(false);
        used_[1] = true;
        budget_ = 100000;
        return extend(path);
    }

private:
    // The neighbours of cell n inside the grid, 0 where there is none.
    std::array<int, 4> neighbours(int n) const
    {
        return {n % across_ != 0 ? n + 1 : 0, n % across_ != 1 && across_ > 1 ? n - 1 : 0,
                n + across_ <= cells_ ? n + across_ : 0, n > across_ ? n - across_ : 0};
    }

    bool open(int n) const { return n != 0 && !grid_.isEmpty(n) && !used_[static_cast<std::size_t>(n)]; }

    int waysOn(int n) const
    {
        int ways = 0;
        for (const int t : neighbours(n))
            ways += open(t) ? 1 : 0;
        return ways;
    }

    // Every cell still to visit can be reached from `head`, and at most one
    // of them is a dead end.
    bool stillPossible(int head) const
    {
        std::array<bool, kMazeMaxCells + 1> seen{};
        std::vector<int> stack{head};
        seen[static_cast<std::size_t>(head)] = true;
        int reached = 0;
        while (!stack.empty()) {
            const int n = stack.back();
            stack.pop_back();
            for (const int t : neighbours(n)) {
                if (open(t) && !seen[static_cast<std::size_t>(t)]) {
                    seen[static_cast<std::size_t>(t)] = true;
                    ++reached;
                    stack.push_back(t);
                }
            }
        }
        int left = 0;
        int deadEnds = 0;
        for (int n = 1; n <= cells_; ++n) {
            if (!open(n))
                continue;
            ++left;
            int ways = waysOn(n);
            for (const int t : neighbours(n))
                ways += t == head ? 1 : 0;
            if (ways <= 1)
                ++deadEnds;
        }
        return reached == left && deadEnds <= 1;
    }

    bool extend(std::vector<int>& path)
    {
        if (path.size() == letters_.size())
            return true;
        if (--budget_ < 0)
            return false;
        const char32_t next = letters_[path.size()];
        std::vector<std::pair<int, int>> tries;  // ways on, cell
        for (const int t : neighbours(path.back())) {
            if (open(t) && grid_.cell(t) == next)
                tries.emplace_back(waysOn(t), t);
        }
        std::sort(tries.begin(), tries.end());
        for (const auto& [ways, t] : tries) {
            used_[static_cast<std::size_t>(t)] = true;
            path.push_back(t);
            if ((tries.size() == 1 || stillPossible(t)) && extend(path))
                return true;
            path.pop_back();
            used_[static_cast<std::size_t>(t)] = false;
            if (budget_ < 0)
                return false;
        }
        return false;
    }

    const MazeGrid& grid_;
    int across_;
    int cells_;
    std::u32string_view letters_;
    std::array<bool, kMazeMaxCells + 1> used_{};
    long budget_ = 0;
};

}  // namespace

std::vector<int> mazePath(const MazeGrid& grid, const MazeSettings& settings, std::string_view text)
{
    const int cells = settings.cellCount();
    int filled = 0;
    for (int n = 1; n <= cells; ++n)
        filled += grid.isEmpty(n) ? 0 : 1;
    // The maze was made with the extra characters allowed or not; the
    // letters that fill its cells are the ones it was made from.
    std::u32string tried;
    for (const bool extra : {false, true}) {
        const std::u32string letters = prepareLetters(text, extra);
        if (extra && letters == tried)
            break;
        tried = letters;
        if (letters.empty() || static_cast<int>(letters.size()) != filled || grid.cell(1) != letters[0])
            continue;
        std::vector<int> path;
        if (PathSearch(grid, settings.across, settings.down, letters).run(path))
            return path;
    }
    return {};
}

void printMazeBody(PrintSurface& surface, const MazeGrid& grid, const MazeSettings& settings,
                   const FontSpec& puzzleFont, bool fillPage)
{
    const double y0 = surface.y();
    printMazeGrid(surface, y0, grid, settings, puzzleFont, gridPlace(settings, y0, fillPage));
}

void printMazeAnswerText(PrintSurface& surface, std::string_view text, const FontSpec& puzzleFont, bool doubleSpace)
{
    surface.setFont(puzzleFont);
    surface.setY(2000);
    surface.setX(kAnswerLineStart);
    // A line break on a line where nothing was printed adds no line of its own.
    WrapOptions options;
    options.lineStart = kAnswerLineStart;
    options.extraLines = doubleSpace ? 1 : 0;
    options.emptyLineBreak = EmptyLineBreak::NoNewLineAtStart;
    printWrapped(surface, text, options);
}

void printSolvedMaze(PrintSurface& surface, const MazeGrid& grid, const MazeSettings& settings,
                     const FontSpec& puzzleFont, std::string_view text, bool fillPage)
{
    // One empty line below the text's last line.
    surface.setFont(puzzleFont);
    double y0 = surface.y() + surface.lineHeight();
    if (surface.x() > kAnswerLineStart)
        y0 += surface.lineHeight();
    // Below a long text little of the page is left: a grid filling it would
    // be smaller than an ordinary one, so it keeps the ordinary size and
    // goes to the next page as the ordinary one does.
    const MazeGridPlace place = gridPlace(settings, y0, fillPage);
    printMazeGrid(surface, y0, grid, settings, puzzleFont, place);

    const std::vector<int> path = mazePath(grid, settings, text);
    const int w = settings.across;
    const double x0 = place.left;
    auto cellX = [&](int n) { return x0 + place.cellWidth * ((n - 1) % w); };
    auto cellY = [&](int n) { return y0 + place.cellHeight * ((n - 1) / w); };
    if (path.empty()) {
        // The order of the cells is lost (a maze that does not spell its
        // text): the path's cells are outlined instead.
        surface.setLineWidth(8);
        for (int n = 1; n <= settings.cellCount(); ++n) {
            if (!grid.isEmpty(n))
                surface.drawBox(cellX(n), cellY(n), place.cellWidth, place.cellHeight);
        }
        return;
    }
    // Through the middle of the letters as printed (from 140, 80 into the
    // cell), a letter as wide as an "n", so that a straight run stays straight.
    const double midX = 140 * place.scale + surface.textWidth("n") / 2;
    const double midY = 80 * place.scale + surface.lineHeight() / 2;
    auto centreX = [&](int n) { return cellX(n) + midX; };
    auto centreY = [&](int n) { return cellY(n) + midY; };
    // The path as one line through the cells' centres, a segment to each
    // straight run.
    surface.setLineWidth(kPathLineWidth);
    std::size_t from = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool turns = i + 1 < path.size() && path[i + 1] - path[i] != path[i] - path[i - 1];
        if (turns || i + 1 == path.size()) {
            surface.drawLine(centreX(path[from]), centreY(path[from]), centreX(path[i]), centreY(path[i]));
            from = i;
        }
    }
}

void printMazeAnswerBody(PrintSurface& surface, std::string_view text, const MazeGrid& grid,
                         const MazeSettings& settings, const FontSpec& puzzleFont, bool doubleSpace, bool fillPage)
{
    printMazeAnswerText(surface, text, puzzleFont, doubleSpace);
    printSolvedMaze(surface, grid, settings, puzzleFont, text, fillPage);
}

std::string mazeCopyText(std::string_view worksheetHeading, const MazeGrid& grid, const MazeSettings& settings,
                         std::string_view answerHeading, std::string_view text)
{
    std::string out(worksheetHeading);
    if (!worksheetHeading.empty())
        out += '\n';
    out += '\n';
    const std::u32string shown = shownCells(grid, settings);
    for (int r = 0; r < settings.down; ++r) {
        for (int c = 0; c < settings.across; ++c) {
            appendUtf8(out, shown[static_cast<std::size_t>(r * settings.across + c)]);
            out += "  ";
        }
        out += "\n\n";
    }
    out += answerHeading;
    out += "\n\n";
    out += text;
    return withLineFeeds(out);
}

}  // namespace vantrel
