/*
 * Decides from a path's extension which tools open a file and which tool owns it.
 */
#include "core/tool_files.h"

#include "core/doc_paths.h"

namespace vantrel {

bool toolOpens(ToolKind kind, std::string_view path)
{
    const ToolFiles& files = toolFiles(kind);
    return hasAcceptedExtension(path, {files.own, files.siblings[0], files.siblings[1]});
}

std::optional<ToolKind> toolOwningFile(std::string_view path)
{
    // Only own extensions count here: the first tool in table order that matches owns the file.
    for (std::size_t k = 0; k < kToolFiles.size(); ++k)
        if (hasAcceptedExtension(path, {kToolFiles[k].own}))
            return static_cast<ToolKind>(k);
    return std::nullopt;
}

}  // namespace vantrel
