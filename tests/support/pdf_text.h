#pragma once

#include <cstdio>
#include <regex>
#include <string>

namespace vantrel {

// What a shell command writes to its standard output; what it says on its
// error output is dropped.
inline std::string commandOutput(const std::string& command)
{
    std::string text;
    if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
            text.append(buffer, n);
        pclose(p);
    }
    return text;
}

// The text of a PDF file as pdftotext lays it out (empty when the file cannot
// be read). With page numbers, only the pages from `firstPage` to `lastPage`
// (counted from 1; 0 leaves that end open).
inline std::string pdfText(const std::string& pdf, int firstPage = 0, int lastPage = 0)
{
    std::string command = "pdftotext -layout";
    if (firstPage > 0)
        command += " -f " + std::to_string(firstPage);
    if (lastPage > 0)
        command += " -l " + std::to_string(lastPage);
    return commandOutput(command + " '" + pdf + "' -");
}

// The number of pages pdfinfo finds in a PDF file (0 when it cannot read it).
inline int pdfPages(const std::string& pdf)
{
    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    std::smatch m;
    if (!std::regex_search(info, m, std::regex("Pages: +([0-9]+)")))
        return 0;
    return std::stoi(m[1]);
}

}  // namespace vantrel
