/*
 * Finds the folder of the toolbar bitmaps by checking two places in order: first beside the
 * program, then in the installed data folder. When neither is a folder, it falls back to the
 * first.
 */
#include "core/program_data.h"

#include <filesystem>
#include <system_error>

#include "core/app_settings.h"
#include "core/doc_paths.h"

#ifndef VANTREL_DATA_FROM_PROGRAM
#define VANTREL_DATA_FROM_PROGRAM "../share/vantrel"
#endif

namespace vantrel {

const char* const kInstalledDataFromProgram = VANTREL_DATA_FROM_PROGRAM;

std::string buttonsFolderFor(const std::string& programFolder)
{
    namespace fs = std::filesystem;
    const fs::path program(programFolder);
    // With the error_code overloads, a path that cannot be checked counts as no folder instead of
    // throwing.
    std::error_code error;
    const fs::path beside = program / kButtonsFolderName;
    if (fs::is_directory(beside, error))
        return withTrailingSeparator(beside.string());
    // lexically_normal folds the ".." of the relative data path, so the folder reads
    // PREFIX/share/vantrel/Buttons/ rather than PREFIX/bin/../share/vantrel/Buttons/.
    const fs::path installed = (program / kInstalledDataFromProgram / kButtonsFolderName).lexically_normal();
    if (fs::is_directory(installed, error))
        return withTrailingSeparator(installed.string());
    return withTrailingSeparator(beside.string());
}

}  // namespace vantrel
