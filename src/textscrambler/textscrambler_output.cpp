#include "textscrambler/textscrambler_output.h"

#include "core/copy_text.h"
#include "core/page_layout.h"
#include "core/tool_kind.h"

namespace vantrel {

namespace {

constexpr double kWorksheetLineStart = 800;
constexpr double kWorksheetTextColumn = 1600;
constexpr double kAnswerLineStart = 675;
constexpr double kAnswerTextColumn = 1300;
constexpr double kAnswerBodyTop = 2000;

// After each line feed of `text` (UTF-8, its case already applied): one
// more when double spacing, then the next line's number when numbering and
// the next line is not empty. The answer text (`scrambled` false) leaves
// out its asterisks.
void appendCopyBody(std::string& out, std::string_view text, bool numberLines, bool doubleSpace, bool scrambled)
{
    if (numberLines)
        out += "  1     ";
    int lineNumber = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!scrambled && c == '*')
            continue;
        out += c;
        if (c != '\n')
            continue;
        if (doubleSpace)
            out += '\n';
        if (numberLines && i + 1 < text.size() && text[i + 1] != '\r') {
            ++lineNumber;
            if (lineNumber < 10)
                out += "  ";
            out += ' ';
            out += std::to_string(lineNumber);
            out += "     ";
        }
    }
}

}  // namespace

std::string displayText(const TextScramblerDocument& document)
{
    return applyCaseMode(document.scrambledText(), document.caseMode());
}

void printTextScramblerWorksheet(PrintSurface& surface, const TextScramblerDocument& document)
{
    printHeadingBlock(surface, document.settings(), ToolKind::TextScrambler);
    printTextScramblerWorksheetBody(surface, document);
}

void printTextScramblerWorksheetBody(PrintSurface& surface, const TextScramblerDocument& document)
{
    const AppSettings& settings = document.settings();
    surface.setFont(settings.puzzleFont);
    surface.setX(kWorksheetLineStart);

    WrapOptions options;
    options.numberLines = document.numberLines();
    options.numberX = kWorksheetLineStart;
    options.lineStart = options.numberLines ? kWorksheetTextColumn : kWorksheetLineStart;
    options.extraLines = document.doubleSpace() ? 1 : 0;
    // The case is taken over the whole text, so that a letter's case may
    // depend on its word (Greek final sigma).
    printWrapped(surface, displayText(document), options);
}

void printTextScramblerAnswers(PrintSurface& surface, const TextScramblerDocument& document)
{
    printAnswerHeading(surface, document.settings(), ToolKind::TextScrambler);
    printTextScramblerAnswerBody(surface, document);
}

void printTextScramblerAnswerBody(PrintSurface& surface, const TextScramblerDocument& document)
{
    const AppSettings& settings = document.settings();
    surface.setFont(settings.puzzleFont);
    surface.setY(kAnswerBodyTop);
    surface.setX(kAnswerLineStart);

    WrapOptions options;
    options.numberLines = document.numberLines();
    options.numberX = kAnswerLineStart;
    options.lineStart = options.numberLines ? kAnswerTextColumn : kAnswerLineStart;
    options.extraLines = document.doubleSpace() ? 1 : 0;
    options.neverPrinted = [](char32_t c) { return c == U'*'; };
    // A line break on an empty printed line adds no line of its own.
    options.emptyLineBreak = EmptyLineBreak::NoNewLineAtStart;
    printWrapped(surface, document.text(), options);
}

std::string copyPuzzleText(const TextScramblerDocument& document)
{
    const AppSettings& settings = document.settings();
    const bool numberLines = document.numberLines();
    const bool doubleSpace = document.doubleSpace();

    std::string out = settings.worksheetHeading;
    if (!settings.worksheetHeading.empty())
        out += '\n';
    out += "\n\n";
    appendCopyBody(out, displayText(document), numberLines, doubleSpace, true);
    out += "\n\n\n";
    if (doubleSpace)
        out += "\n\n";
    out += settings.answerHeading;
    out += "\n\n";
    appendCopyBody(out, document.text(), numberLines, doubleSpace, false);
    return withLineFeeds(out);
}

}  // namespace vantrel
