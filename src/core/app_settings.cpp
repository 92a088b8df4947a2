#include "core/app_settings.h"

#include "core/doc_paths.h"

namespace vantrel {

AppSettings AppSettings::startUp(const std::string& programFolder)
{
    AppSettings s;
    s.currentFolder = withTrailingSeparator(programFolder);
    s.buttonsFolder = s.currentFolder + kButtonsFolderName + kPathSeparator;
    return s;
}

}  // namespace vantrel
