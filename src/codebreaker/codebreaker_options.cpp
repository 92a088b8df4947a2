/*
 * Holds the options dialog's state as a plain object, apart from any widgets. `fill` seeds it from
 * the stored settings, case mode and puzzle font. The window then calls the choose, type and set
 * methods as the user acts, and `applyCodeOptions` writes the result back on OK along with flags
 * for what changed. The example caption follows the current choice: "example" shifted by the box's
 * value under Move letters, otherwise a fixed sample for the chosen class.
 */
#include "codebreaker/codebreaker_options.h"

#include <cmath>

namespace vantrel {

// The letter wraps by subtracting 26 once. For example, with 3 places 'x' becomes 123, which is
// past 'z' (122), so it turns into 97 ('a'), and the word reads "hadpsoh".
std::string movedExample(int places)
{
    std::string word = "example";
    for (char& c : word) {
        int code = static_cast<unsigned char>(c) + places;
        if (code > 'z')
            code -= 26;
        c = static_cast<char>(code);
    }
    return word;
}

// AllLetters breaks out of the switch to the final return, as does any value outside the three
// cases.
const char* sampleExample(CodeWhat codeWhat)
{
    switch (codeWhat) {
    case CodeWhat::VowelsOnly:
        return "oxumplo";
    case CodeWhat::ConsonantsOnly:
        return "eraqlwe";
    case CodeWhat::AllLetters:
        break;
    }
    return "drpqlud";
}

// Case mode 1 maps to upper case and 2 to lower case; 0 or any other value opens as AsTyped. The
// move text is set before `chooseMoveLetters` so its example already shows the move. A stored move
// of 0 opens under Random Mix, so OK with Move letters and 0 comes back as Random Mix with all
// letters.
CodeOptionsForm CodeOptionsForm::fill(const CodeSettings& settings, std::int16_t caseMode, const FontSpec& puzzleFont)
{
    CodeOptionsForm form;
    switch (caseMode) {
    case 1:
        form.caseChoice_ = CaseMode::UpperCase;
        break;
    case 2:
        form.caseChoice_ = CaseMode::LowerCase;
        break;
    default:
        form.caseChoice_ = CaseMode::AsTyped;
        break;
    }
    form.codeWhat_ = settings.codeWhat;
    form.yIsVowel_ = settings.yIsVowel;
    form.font_ = {puzzleFont.name, static_cast<double>(puzzleFont.size), puzzleFont.bold, puzzleFont.italic};
    if (settings.moveBy != 0) {
        form.moveText_ = std::to_string(settings.moveBy);
        form.chooseMoveLetters();
    } else {
        form.chooseRandomMix();
    }
    return form;
}

void CodeOptionsForm::chooseMoveLetters()
{
    moveLetters_ = true;
    // A move codes every letter, so the class is forced here, and the class chosen earlier is
    // lost.
    codeWhat_ = CodeWhat::AllLetters;
    showMovedExample();
}

void CodeOptionsForm::chooseRandomMix()
{
    moveLetters_ = false;
    // The sample shown is for whatever class is current, which is AllLetters after Move letters
    // was chosen.
    example_ = sampleExample(codeWhat_);
}

void CodeOptionsForm::chooseCodeWhat(CodeWhat codeWhat)
{
    codeWhat_ = codeWhat;
    example_ = sampleExample(codeWhat);
}

// Backspace on an empty box is accepted without change. With "2" in the box, typing '7' hands "27"
// to `setMoveText`, which refuses it: the box becomes "0" and the result is false.
bool CodeOptionsForm::typeMoveKey(char key)
{
    if (key == '\b') {
        if (!moveText_.empty())
            return setMoveText(moveText_.substr(0, moveText_.size() - 1));
        return true;
    }
    if (key < '0' || key > '9')
        return false;
    if (moveText_.size() >= 2)
        return true;  // the box is full: the key goes nowhere, without a beep
    return setMoveText(moveText_ + key);
}

bool CodeOptionsForm::setMoveText(std::string text)
{
    // Only digits can be typed, but a paste may bring anything: whatever does
    // not read as a number from 0 to 25 is refused like a number above 25.
    bool ok = text.size() <= 2;
    for (char c : text) {
        if (c < '0' || c > '9')
            ok = false;
    }
    // The size and digit checks above keep `std::stoi` from throwing on a pasted non-number or an
    // out-of-range string. An empty text is accepted and kept empty.
    if (ok && !text.empty() && std::stoi(text) > 25)
        ok = false;
    // A refused text does not restore the previous content: a paste of "3a" leaves "0".
    moveText_ = ok ? std::move(text) : "0";
    // Under Random Mix the caption shows the class sample instead, so it is left alone.
    if (moveLetters_)
        showMovedExample();
    return ok;
}

int CodeOptionsForm::moveValue() const
{
    // An empty box counts as 0.
    return moveText_.empty() ? 0 : std::stoi(moveText_);
}

void CodeOptionsForm::showMovedExample()
{
    example_ = movedExample(moveValue());
}

// A change of case or font needs only a redraw, while a change of class or move needs the puzzle
// made again.
CodeOptionsChange applyCodeOptions(const CodeOptionsForm& form, CodeSettings& settings, AppSettings& app)
{
    CodeOptionsChange change;

    const auto newCase = static_cast<std::int16_t>(form.caseChoice());
    if (newCase != app.caseMode) {
        app.caseMode = newCase;
        change.appearanceChanged = true;
    }

    // The class is compared after Move letters forces AllLetters, so leaving a vowels-only mix for
    // a move counts as a layout change.
    const CodeWhat oldCodeWhat = settings.codeWhat;
    settings.codeWhat = form.codeWhat();

    std::int16_t newMove = 0;
    if (form.moveLetters()) {
        newMove = static_cast<std::int16_t>(form.moveValue());
        settings.codeWhat = CodeWhat::AllLetters;
    }
    if (settings.codeWhat != oldCodeWhat)
        change.layoutChanged = true;
    if (newMove != settings.moveBy) {
        settings.moveBy = newMove;
        change.layoutChanged = true;
    }

    if (form.yIsVowel() != settings.yIsVowel) {
        settings.yIsVowel = form.yIsVowel();
        // Whether y is a vowel only alters the coding when not all letters are coded, but the
        // choice is stored either way.
        if (settings.codeWhat != CodeWhat::AllLetters)
            change.layoutChanged = true;
    }

    const ChosenFont& f = form.font();
    FontSpec& font = app.puzzleFont;
    // An empty face name from the dialog keeps the current face.
    if (!f.name.empty() && f.name != font.name) {
        font.name = f.name;
        change.appearanceChanged = true;
    }
    // The size is rounded, so 10.5 becomes 11; a rounded size of 0 or below is ignored.
    const auto size = static_cast<std::int16_t>(std::lround(f.size));
    if (size > 0 && size != font.size) {
        font.size = size;
        change.appearanceChanged = true;
    }
    if (f.bold != font.bold) {
        font.bold = f.bold;
        change.appearanceChanged = true;
    }
    if (f.italic != font.italic) {
        font.italic = f.italic;
        change.appearanceChanged = true;
    }
    return change;
}

}  // namespace vantrel
