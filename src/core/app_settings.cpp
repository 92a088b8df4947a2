/*
 * Builds the start-up settings: both folders get a trailing separator, and the bitmap folder sits
 * inside the program folder.
 */
#include "core/app_settings.h"

#include "core/doc_paths.h"

namespace vantrel {

AppSettings AppSettings::startUp(const std::string& programFolder, const std::string& firstFileFolder)
{
    AppSettings s;
    const std::string program = withTrailingSeparator(programFolder);
    s.currentFolder = firstFileFolder.empty() ? program : withTrailingSeparator(firstFileFolder);
    s.buttonsFolder = program + kButtonsFolderName + kPathSeparator;
    return s;
}

}  // namespace vantrel
