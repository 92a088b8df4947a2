// The table of tool files: which tool owns a file, and which files each tool
// opens.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/tool_files.h"

namespace vantrel {
namespace {

// One case: a path and the tool it belongs to, or none.
struct OwnerRow {
    const char* name;
    const char* path;
    // Empty when no tool claims the path.
    std::optional<ToolKind> owner;
};

class ToolOwningFileTest : public testing::TestWithParam<OwnerRow> {};

TEST_P(ToolOwningFileTest, IsTheToolOfTheExactOwnExtension)
{
    // Only the text after the last dot counts, and it must match a tool's extension exactly, in
    // lower case. ".VNW", ".vnw.txt" and a path without a dot claim nothing.
    EXPECT_EQ(toolOwningFile(GetParam().path), GetParam().owner);
}

INSTANTIATE_TEST_SUITE_P(Rows, ToolOwningFileTest,
                         testing::Values(OwnerRow{"Crossword", "/a/story.vnx", ToolKind::Crossword},
                                         OwnerRow{"Wordsearch", "/a/story.vnw", ToolKind::Wordsearch},
                                         OwnerRow{"WordScrambler", "/a/story.vns", ToolKind::WordScrambler},
                                         OwnerRow{"TextMaze", "/a/story.txm", ToolKind::TextMaze},
                                         OwnerRow{"CodeBreaker", "/a/story.txc", ToolKind::CodeBreaker},
                                         OwnerRow{"TextScrambler", "/a/story.txs", ToolKind::TextScrambler},
                                         OwnerRow{"LetterCaseCounts", "/a/story.VNW", std::nullopt},
                                         OwnerRow{"OnlyTheLastExtension", "/a/story.vnw.txt", std::nullopt},
                                         OwnerRow{"NoDot", "/a/vnw", std::nullopt},
                                         OwnerRow{"TooShort", "vnw", std::nullopt},
                                         OwnerRow{"Pdf", "/a/story.pdf", std::nullopt}),
                         [](const testing::TestParamInfo<OwnerRow>& info) { return std::string(info.param.name); });

// One case: a tool, a path, and whether that tool opens it.
struct OpensRow {
    const char* name;
    ToolKind tool;
    const char* path;
    bool opens;
};

class ToolOpensTest : public testing::TestWithParam<OpensRow> {};

TEST_P(ToolOpensTest, OwnAndSiblingFilesOnly)
{
    // A tool opens its own files and its group's files. The word-list extensions (.vnx, .vnw,
    // .vns) and the text extensions (.txm, .txc, .txs) are never crossed, and case must match, so
    // ".TXC" is refused.
    EXPECT_EQ(toolOpens(GetParam().tool, GetParam().path), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(Rows, ToolOpensTest,
                         testing::Values(OpensRow{"WordsearchItsOwn", ToolKind::Wordsearch, "/a/b.vnw", true},
                                         OpensRow{"WordsearchCrossword", ToolKind::Wordsearch, "/a/b.vnx", true},
                                         OpensRow{"WordsearchScrambler", ToolKind::Wordsearch, "/a/b.vns", true},
                                         OpensRow{"WordsearchNoText", ToolKind::Wordsearch, "/a/b.txm", false},
                                         OpensRow{"ScramblerWordsearch", ToolKind::WordScrambler, "/a/b.vnw", true},
                                         OpensRow{"CodeBreakerMaze", ToolKind::CodeBreaker, "/a/b.txm", true},
                                         OpensRow{"CodeBreakerTextScrambler", ToolKind::CodeBreaker, "/a/b.txs", true},
                                         OpensRow{"CodeBreakerNoWordList", ToolKind::CodeBreaker, "/a/b.vnx", false},
                                         OpensRow{"TextScramblerItsOwn", ToolKind::TextScrambler, "/a/b.txs", true},
                                         OpensRow{"TextMazeLetterCaseCounts", ToolKind::TextMaze, "/a/b.TXC", false},
                                         OpensRow{"TextMazeOtherFile", ToolKind::TextMaze, "/a/b.txt", false}),
                         [](const testing::TestParamInfo<OpensRow>& info) { return std::string(info.param.name); });

// Every tool's siblings are the two other tools of its group, so that any
// file of the group opens in every tool of the group.
TEST(ToolFiles, SiblingsAreTheOtherToolsOfTheGroup)
{
    // Index k is cast straight to ToolKind, so the check holds only while entry k of kToolFiles
    // describes tool kind k.
    for (std::size_t k = 0; k < kToolFiles.size(); ++k) {
        const ToolKind kind = static_cast<ToolKind>(k);
        int opened = 0;
        for (std::size_t other = 0; other < kToolFiles.size(); ++other) {
            const ToolKind otherKind = static_cast<ToolKind>(other);
            // Two tools are in one group when both are text tools or neither is.
            const bool sameGroup = isTextTool(kind) == isTextTool(otherKind);
            // A file named b with the other tool's own extension appended.
            const std::string path = std::string("/a/b") + kToolFiles[other].own;
            EXPECT_EQ(toolOpens(kind, path), sameGroup) << k << " " << path;
            // The inner loop includes other == k, so the tool's own file is counted too.
            opened += toolOpens(kind, path) ? 1 : 0;
        }
        // Three is the tool itself plus its two siblings, so each group must hold exactly three
        // tools for every tool to pass.
        EXPECT_EQ(opened, 3) << k;
    }
}

}  // namespace
}  // namespace vantrel
