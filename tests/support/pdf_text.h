#pragma once

#include <cstdio>
#include <string>

namespace vantrel {

// The text of a PDF file as pdftotext lays it out (empty when the file cannot
// be read).
inline std::string pdfText(const std::string& pdf)
{
    const std::string command = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
    std::string text;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, p)) > 0)
            text.append(buffer, n);
        pclose(p);
    }
    return text;
}

}  // namespace vantrel
