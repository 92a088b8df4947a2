// The text tools' files hold their text with CR LF line breaks, as the text
// boxes do. A file edited elsewhere may bring a lone LF or CR; each reader,
// of its own type and of its siblings', takes it as the line break the text
// box would have made, so that the text counts, mazes, codes, scrambles and
// hands over as if it had been typed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codebreaker/codebreaker_document.h"
#include "core/app_settings.h"
#include "textmaze/textmaze_document.h"
#include "textscrambler/textscrambler_document.h"

namespace vantrel {
namespace {

constexpr const char* kTyped = "Mix these words\r\nnow";

std::string textOf(const TextMazeDocument& d)
{
    return d.text();
}
std::string textOf(const CodeBreakerDocument& d)
{
    return d.plainText();
}
std::string textOf(const TextScramblerDocument& d)
{
    return d.text();
}

// The tool's own file with the typed text, no puzzle.
template <class Doc>
std::string ownFile()
{
    AppSettings app;
    Doc doc(app);
    doc.setUp(kTyped);
    return doc.fileBytes();
}

// The text the tool holds after opening `bytes` as `path`; "!" when the
// open failed.
template <class Doc>
std::string textAfterOpen(const std::string& path, const std::string& bytes)
{
    AppSettings app;
    Doc doc(app);
    doc.setUp("");
    if (!doc.openBytes(path, bytes).ok())
        return "!";
    return textOf(doc);
}

struct LineBreakRow {
    const char* name;
    std::function<std::string()> ownFile;
    std::function<std::string(const std::string&, const std::string&)> open;
    const char* ownPath;
    const char* siblingPath;
};

void PrintTo(const LineBreakRow& row, std::ostream* out)
{
    *out << row.name;
}

class TextFileLineBreaks : public testing::TestWithParam<LineBreakRow> {};

// The text line of `file` with its CR LF replaced by `lineBreak`.
std::string withBreak(std::string file, const std::string& lineBreak)
{
    const std::size_t at = file.find("words\r\nnow");
    EXPECT_NE(at, std::string::npos);
    return file.replace(at + 5, 2, lineBreak);
}

TEST_P(TextFileLineBreaks, ALoneLineFeedOrCarriageReturnReadsAsCrLf)
{
    const LineBreakRow& row = GetParam();
    const std::string own = row.ownFile();
    ASSERT_EQ(row.open(row.ownPath, own), kTyped) << "the tool's own file reads back as written";
    const std::string sibling = "\"Mix these words\r\nnow\"\r\n";
    for (const std::string lineBreak : {"\n", "\r"}) {
        SCOPED_TRACE(lineBreak == "\n" ? "LF" : "CR");
        EXPECT_EQ(row.open(row.ownPath, withBreak(own, lineBreak)), kTyped);
        EXPECT_EQ(row.open(row.siblingPath, withBreak(sibling, lineBreak)), kTyped);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, TextFileLineBreaks,
    testing::Values(LineBreakRow{"TextMaze", ownFile<TextMazeDocument>, textAfterOpen<TextMazeDocument>, "/t/story.txm",
                                 "/t/story.txs"},
                    LineBreakRow{"CodeBreaker", ownFile<CodeBreakerDocument>, textAfterOpen<CodeBreakerDocument>,
                                 "/t/story.txc", "/t/story.txm"},
                    LineBreakRow{"TextScrambler", ownFile<TextScramblerDocument>, textAfterOpen<TextScramblerDocument>,
                                 "/t/story.txs", "/t/story.txc"}),
    [](const testing::TestParamInfo<LineBreakRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
