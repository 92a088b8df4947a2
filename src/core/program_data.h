#pragma once

#include <string>

namespace vantrel {

// Where the program finds its own data (the toolbar bitmaps). In a build tree
// the data lies beside the program file; installed, the program lives in
// PREFIX/bin and its data in PREFIX/share/vantrel, which is
// kInstalledDataFromProgram seen from the program's folder.
extern const char* const kInstalledDataFromProgram;

// The folder of the toolbar bitmaps, ending in one separator: the `Buttons`
// folder beside the program when it exists, else the one in the installed
// data folder when that exists, else the one beside the program (where the
// toolbar, finding no files, draws its pictures itself).
std::string buttonsFolderFor(const std::string& programFolder);

}  // namespace vantrel
