#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "codebreaker/codebreaker_coding.h"
#include "core/app_settings.h"
#include "core/font_spec.h"

namespace vantrel {

// A font as the font dialog hands it back: the size may carry a fraction.
struct ChosenFont {
    std::string name;
    double size = 12;
    bool bold = false;
    bool italic = false;
};

// The state of the Code Breaker's options dialog, control by control, and the
// rules that tie the controls together. The window shows it and forwards the
// user's actions; `CodeOptionsForm::fill` takes the stored settings in and
// `applyCodeOptions` stores the choices back on OK.
//
// `moveText` is the content of the two-character number box; `example` is the
// caption of the example label: "example" moved forward by the box's value
// under "Move letters", otherwise one of three fixed sample codings of the
// word for the chosen class.
class CodeOptionsForm {
public:
    static CodeOptionsForm fill(const CodeSettings& settings, std::int16_t caseMode, const FontSpec& puzzleFont);

    // The option buttons of "Code how?".
    void chooseMoveLetters();
    void chooseRandomMix();
    // The options of "Code what?".
    void chooseCodeWhat(CodeWhat codeWhat);
    void setYIsVowel(bool value) { yIsVowel_ = value; }
    void chooseCase(CaseMode mode) { caseChoice_ = mode; }
    void chooseFont(const ChosenFont& font) { font_ = font; }

    // A key typed into the number box: digits and Backspace (8) are taken,
    // anything else is refused (false: the window beeps). The box holds at
    // most two characters.
    bool typeMoveKey(char key);
    // Any change of the number box's text (typing or pasting). A value above
    // 25 is refused: the box then reads "0" and the result is false (a beep).
    bool setMoveText(std::string text);

    bool moveLetters() const { return moveLetters_; }
    const std::string& moveText() const { return moveText_; }
    int moveValue() const;
    CodeWhat codeWhat() const { return codeWhat_; }
    bool yIsVowel() const { return yIsVowel_; }
    CaseMode caseChoice() const { return caseChoice_; }
    const ChosenFont& font() const { return font_; }
    const std::string& example() const { return example_; }
    // The number box is enabled under "Move letters", the "Code what?"
    // options under "Random Mix".
    bool numberBoxEnabled() const { return moveLetters_; }
    bool codeWhatEnabled() const { return !moveLetters_; }

private:
    void showMovedExample();

    bool moveLetters_ = false;
    std::string moveText_;
    CodeWhat codeWhat_ = CodeWhat::AllLetters;
    bool yIsVowel_ = true;
    CaseMode caseChoice_ = CaseMode::AsTyped;
    ChosenFont font_;
    std::string example_ = "example";
};

// The word "example" with every letter moved forward by `places`, wrapping
// past z.
std::string movedExample(int places);

// The fixed sample coding of "example" shown for each class.
const char* sampleExample(CodeWhat codeWhat);

// The two change flags of an options dialog.
struct CodeOptionsChange {
    bool layoutChanged = false;      // the puzzle must be made again
    bool appearanceChanged = false;  // it need only be drawn again
};

// OK: stores the dialog's choices in `settings`, `caseMode` and `puzzleFont`
// and reports what changed.
CodeOptionsChange applyCodeOptions(const CodeOptionsForm& form, CodeSettings& settings, AppSettings& app);

}  // namespace vantrel
