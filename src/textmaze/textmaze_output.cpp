#include "textmaze/textmaze_output.h"

#include "core/copy_text.h"
#include "core/page_layout.h"

namespace vantrel {

unsigned char applyCaseMode(unsigned char c, CaseMode mode)
{
    return static_cast<unsigned char>(
        vantrel::applyCaseMode(static_cast<char>(c), static_cast<std::int16_t>(mode)));
}

unsigned char shownCharacter(const MazeGrid& grid, int n, const MazeSettings& settings)
{
    if (grid.isEmpty(n))
        return static_cast<unsigned char>(settings.fillCode);
    return applyCaseMode(grid.cell(n), settings.caseMode);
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
    picture.font = puzzleFont;
    const FontSpec windowFont = mazeMeasureFont();
    const auto fill = static_cast<unsigned char>(settings.fillCode);
    for (int r = 0; r < h; ++r) {
        const double y = 50 + 300 * r;
        for (int c = 0; c < w; ++c) {
            const double x = 340 * c;
            const unsigned char ch = shownCharacter(grid, r * w + c + 1, settings);
            const std::string text(1, static_cast<char>(ch));
            const double width = measure.width(text, windowFont);
            picture.list.items.emplace_back(DrawText{x + (380 - width) / 2, y, text, puzzleFont, std::nullopt});
            if (settings.boxed && ch != fill) {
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

void printMazeBody(PrintSurface& surface, const MazeGrid& grid, const MazeSettings& settings,
                   const FontSpec& puzzleFont)
{
    constexpr double kCellWidth = 450;
    constexpr double kCellHeight = 380;
    const int w = settings.across;
    const int h = settings.down;
    surface.setLineWidth(4);
    surface.setFont(puzzleFont);
    const double x0 = (12000 - w * kCellWidth) / 2;
    const double y0 = surface.y();
    surface.keepTogether(y0, h * kCellHeight + 60);
    if (settings.fillCode != kNoFill)
        surface.drawBox(x0, y0, w * kCellWidth, h * kCellHeight + 60);
    for (int r = 0; r < h; ++r) {
        const double y = y0 + kCellHeight * r;
        for (int c = 0; c < w; ++c) {
            const double x = x0 + kCellWidth * c;
            const int n = r * w + c + 1;
            const char ch = static_cast<char>(shownCharacter(grid, n, settings));
            if (!grid.isEmpty(n) && settings.boxed)
                surface.drawBox(x, y, kCellWidth, kCellHeight);
            surface.setX(x + 140);
            surface.setY(y + 80);
            surface.printText(std::string_view(&ch, 1));
        }
    }
}

void printMazeAnswerBody(PrintSurface& surface, std::string_view text, const FontSpec& puzzleFont,
                         bool doubleSpace)
{
    constexpr double kLineStart = 675;
    surface.setFont(puzzleFont);
    surface.setY(2000);
    surface.setX(kLineStart);
    // A line break on a line where nothing was printed adds no line of its own.
    WrapOptions options;
    options.lineStart = kLineStart;
    options.extraLines = doubleSpace ? 1 : 0;
    options.emptyLineBreak = EmptyLineBreak::NoNewLineAtStart;
    printWrapped(surface, text, options);
}

std::string mazeCopyText(std::string_view worksheetHeading, const MazeGrid& grid, const MazeSettings& settings,
                         std::string_view answerHeading, std::string_view text)
{
    std::string out(worksheetHeading);
    if (!worksheetHeading.empty())
        out += '\n';
    out += '\n';
    for (int r = 0; r < settings.down; ++r) {
        for (int c = 0; c < settings.across; ++c) {
            out += static_cast<char>(shownCharacter(grid, r * settings.across + c + 1, settings));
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
