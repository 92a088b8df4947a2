/*
 * Checks where buttonsFolderFor finds the Buttons bitmap folder. Each case builds a folder tree
 * under a fresh temporary root and compares the returned path. A Buttons folder beside the program
 * is chosen first, then share/vantrel/Buttons next to the program's parent folder. When neither
 * exists, the answer is still the path beside the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/program_data.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

// A folder tree under a temporary root: the folders `made`, the program in
// `program`, and the bitmap folder the program should find.
struct LayoutCase {
    const char* name;
    // Paths relative to the root; create_directories also makes every folder above each one.
    std::vector<std::string> made;
    std::string program;
    std::string expected;
};

class ButtonsFolder : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ButtonsFolder, IsFoundFromTheProgramsOwnFolder)
{
    const LayoutCase& c = GetParam();
    const std::string root = makeTempFolder("vantrel-layout-").string();
    for (const std::string& folder : c.made)
        std::filesystem::create_directories(root + "/" + folder);
    // The expected path always ends in "/", and a program folder given with a trailing separator
    // must give the same answer as one without.
    EXPECT_EQ(buttonsFolderFor(root + "/" + c.program), root + "/" + c.expected);
    // EXPECT_EQ does not stop the test, so the temporary tree is removed even when the check
    // fails.
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ButtonsFolder,
    ::testing::Values(
        LayoutCase{"BuildTree", {"build/src/Buttons"}, "build/src", "build/src/Buttons/"},
        LayoutCase{"Installed", {"usr/bin", "usr/share/vantrel/Buttons"}, "usr/bin", "usr/share/vantrel/Buttons/"},
        LayoutCase{"InstalledProgramFolderEndingInSeparator",
                   {"opt/bin", "opt/share/vantrel/Buttons"},
                   "opt/bin/",
                   "opt/share/vantrel/Buttons/"},
        LayoutCase{"BesideTheProgramComesFirst",
                   {"usr/bin/Buttons", "usr/share/vantrel/Buttons"},
                   "usr/bin",
                   "usr/bin/Buttons/"},
        LayoutCase{"DataFolderWithoutBitmaps", {"usr/bin", "usr/share/vantrel"}, "usr/bin", "usr/bin/Buttons/"},
        LayoutCase{"Neither", {"usr/bin"}, "usr/bin", "usr/bin/Buttons/"}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel
