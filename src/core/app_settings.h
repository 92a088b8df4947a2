#pragma once

#include <cstdint>
#include <string>

#include "core/font_spec.h"

namespace vantrel {

// The one process-wide record of the program. The application owns one and
// passes it by reference; tests make their own. Every field starts from the
// defaults below, nothing is read from disk.
//
// Folders always end in exactly one native separator. Texts are Windows-1252;
// line breaks inside `worksheetHeading` are CR LF.
struct AppSettings {
    // Folders
    std::string currentFolder;
    std::string buttonsFolder;

    // Fonts
    FontSpec puzzleFont{"Times New Roman", 12, true, false};
    FontSpec headingFont{"Times New Roman", 12, false, false};
    FontSpec puzzleFontUndo{"Times New Roman", 12, true, false};

    // Headings
    std::string worksheetHeading;
    std::string answerHeading;

    // Window and input state
    bool toolbarShown = true;
    bool charPanelShown = false;
    bool extraCharsAllowed = false;
    std::int16_t clueMode = 0;  // 0 no clues, 1 hidden words, 2 own clues
    // Fill the page: the grid tools print the grid as large as the page
    // holds. One choice for the three of them, kept like the clue choice.
    bool fillPage = false;
    // The last choices of File > Export Picture, kept like the print
    // choices: the answer sheet or the worksheet, with its heading or not,
    // and the file type (SVG or PNG). Edit > Copy Picture takes the heading's.
    bool pictureAnswers = false;
    bool pictureHeading = true;
    bool pictureSvg = false;
    // The number of versions File > Print Class Set... printed last, offered
    // next time (at first 4, kDefaultVersions of class_set.h).
    int classSetVersions = 4;

    // Wordsearch option that survives tool switches
    bool distracters = false;

    // Document state
    std::string documentPath;
    std::string documentName;
    bool modified = false;
    bool saveCancelled = false;

    // Letter case: each tool reads this value with its own meaning.
    std::int16_t caseMode = 0;

    // Start-up values. The toolbar bitmaps are found in the program's
    // folder; the file dialogs start in `firstFileFolder` (the user's
    // documents folder on the desktop), or in the program's folder when that
    // is empty, until a file has been opened or saved.
    static AppSettings startUp(const std::string& programFolder, const std::string& firstFileFolder = {});
};

// The name of the toolbar bitmap folder inside the program folder.
inline constexpr const char* kButtonsFolderName = "Buttons";

}  // namespace vantrel
