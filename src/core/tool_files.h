#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/tool_kind.h"

namespace vantrel {

// The worksheet files of the six tools, in one table: each tool's own
// extension, which its Save writes, and the two sibling extensions it also
// opens (the other tools of its group, whose word list or text it takes in).
// Word tools share .vnw, .vnx and .vns; text tools .txm, .txc and .txs. The
// readers, the command line, the tool catalogue and the program start all
// read this table. Extensions are given with their dot and compared exactly
// (case-sensitive), on the last four characters of a path.
struct ToolFiles {
    const char* own;                      // ".vnw"
    std::array<const char*, 2> siblings;  // in the order the Open dialog lists them
    bool textTool;                        // a text tool (else a word tool)
};

// Indexed by ToolKind.
inline constexpr std::array<ToolFiles, 6> kToolFiles = {{
    {".vnw", {".vns", ".vnx"}, false},  // Wordsearch
    {".vnx", {".vnw", ".vns"}, false},  // Crossword
    {".vns", {".vnw", ".vnx"}, false},  // WordScrambler
    {".txm", {".txc", ".txs"}, true},   // TextMaze
    {".txc", {".txs", ".txm"}, true},   // CodeBreaker
    {".txs", {".txc", ".txm"}, true},   // TextScrambler
}};

constexpr const ToolFiles& toolFiles(ToolKind kind)
{
    return kToolFiles[static_cast<std::size_t>(kind)];
}

constexpr bool isTextTool(ToolKind kind)
{
    return toolFiles(kind).textTool;
}

// The three letters of a tool's own extension, without the dot ("vnw"): the
// type by which a reader picks its layout (endsWithType).
constexpr std::string_view fileTypeOf(ToolKind kind)
{
    return std::string_view(toolFiles(kind).own).substr(1);
}

// True when `path` ends in the tool's own extension or one of its siblings'.
bool toolOpens(ToolKind kind, std::string_view path);

// The tool whose own extension `path` ends in; nullopt for any other file.
std::optional<ToolKind> toolOwningFile(std::string_view path);

}  // namespace vantrel
