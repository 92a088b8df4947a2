#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vantrel {

// A new, empty folder of its own under the system's temporary folder, for a
// test to save into. Two test programs running at once never share one, nor
// do two build trees or two clones whose tests run on the same machine.
inline std::filesystem::path makeTempFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// A folder of makeTempFolder's for one test, removed with all it holds when
// the test's fixture goes.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix = "vantrel-test-") : path_(makeTempFolder(prefix)) {}
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The folder's path with a separator at its end, as the programs keep a
    // current folder.
    std::string slashed() const { return path_.string() + "/"; }
    // A file inside the folder.
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // A file inside the folder that holds just these bytes; its path.
    std::string write(const std::string& name, const std::string& bytes) const
    {
        const std::string p = file(name);
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

private:
    std::filesystem::path path_;
};

}  // namespace vantrel
