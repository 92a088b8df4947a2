/*
 * String helpers over '/'-separated paths: they split a path into folder, file name and document
 * name, test extensions, and build the PDF and Save As paths from those pieces.
 */
#include "core/doc_paths.h"

namespace vantrel {

std::string withTrailingSeparator(std::string folder)
{
    if (folder.empty())
        return folder;
    // Trims repeated trailing separators down to one: "a//" becomes "a/", and "/" stays as it is
    // because the loop needs more than one character.
    while (folder.size() > 1 && folder.back() == kPathSeparator && folder[folder.size() - 2] == kPathSeparator)
        folder.pop_back();
    if (folder.back() != kPathSeparator)
        folder += kPathSeparator;
    return folder;
}

std::string folderOf(std::string_view path)
{
    const auto pos = path.rfind(kPathSeparator);
    if (pos == std::string_view::npos)
        return {};
    return std::string(path.substr(0, pos + 1));
}

std::string fileNameOf(std::string_view path)
{
    const auto pos = path.rfind(kPathSeparator);
    return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string documentNameOf(std::string_view path)
{
    std::string name = fileNameOf(path);
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

bool hasAcceptedExtension(std::string_view path, std::initializer_list<std::string_view> extensions)
{
    // Only the last four characters are compared, so an extension of any other length never
    // matches.
    if (path.size() < 4)
        return false;
    const std::string_view tail = path.substr(path.size() - 4);
    for (std::string_view ext : extensions) {
        if (tail == ext)
            return true;
    }
    return false;
}

std::string pdfPathFor(std::string_view path)
{
    const std::string name = fileNameOf(path);
    // The search starts after the first character, so a leading dot does not count: ".notes"
    // becomes ".notes.pdf", "sheet.png" is kept, and a path ending in a separator comes back
    // unchanged.
    if (name.empty() || name.find('.', 1) != std::string::npos)
        return std::string(path);
    return std::string(path) + std::string(kPdfExtension);
}

bool endsWithType(std::string_view path, std::string_view type)
{
    return path.size() >= type.size() && path.substr(path.size() - type.size()) == type;
}

SaveTarget saveAsTarget(std::string_view chosenPath, std::string_view ownExtension)
{
    SaveTarget t;
    t.folder = folderOf(chosenPath);
    t.name = documentNameOf(chosenPath);
    t.path = t.folder + t.name + std::string(ownExtension);
    return t;
}

}  // namespace vantrel
