#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vantrel {

// Names and folders of documents. A folder string always ends in exactly one
// separator; a document name is a file name cut at its first dot.

inline constexpr char kPathSeparator = '/';

// The folder with exactly one trailing separator ("" stays "").
std::string withTrailingSeparator(std::string folder);

// Everything up to and including the last separator; "" when there is none.
std::string folderOf(std::string_view path);

// Everything after the last separator.
std::string fileNameOf(std::string_view path);

// The file name without folder, cut at its first dot.
std::string documentNameOf(std::string_view path);

// True when the last four characters of `path` are exactly one of
// `extensions` (each with its dot, for example ".vnw"); case-sensitive.
bool hasAcceptedExtension(std::string_view path, std::initializer_list<std::string_view> extensions);

// The extension of a PDF file; `vantrel-cli print --pdf` takes no other.
inline constexpr std::string_view kPdfExtension = ".pdf";

// The path a sheet printed to a file is written to: `path` with ".pdf" added
// when its file name has no extension (no dot after its first character);
// a name with an extension is kept as given.
std::string pdfPathFor(std::string_view path);

// True when the path ends in the three characters `type` (for example "vns"),
// the test by which a reader picks its layout.
bool endsWithType(std::string_view path, std::string_view type);

// Where Save As writes: the chosen path's folder, its name cut at the first
// dot, and folder + name + the tool's own extension (any typed extension is
// replaced).
struct SaveTarget {
    std::string folder;
    std::string name;
    std::string path;
};
SaveTarget saveAsTarget(std::string_view chosenPath, std::string_view ownExtension);

}  // namespace vantrel
