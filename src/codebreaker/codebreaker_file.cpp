#include "codebreaker/codebreaker_file.h"

#include <algorithm>

#include "codebreaker/codebreaker_document.h"
#include "core/field_reader.h"
#include "core/font_fields.h"
#include "core/input_rules.h"
#include "core/record_writer.h"

namespace vantrel {

std::string writeCodeFile(const CodeBreakerDocument& document)
{
    const AppSettings& app = document.app();
    RecordWriter w;
    w.quoted(document.plainText());
    writeFontFields(w, app.puzzleFont);
    writeFontFields(w, app.headingFont);
    w.boolean(document.puzzleExists());
    w.quoted(app.worksheetHeading);
    w.quoted(app.answerHeading);
    w.number(app.caseMode);
    if (!document.puzzleExists())
        return w.take();

    w.quoted(document.codedText());
    for (int i = 1; i <= kLetterCount; ++i) {
        w.number(document.key()[i]);
        w.boolean(document.isRevealed(i));
    }
    const CodeSettings& s = document.settings();
    w.number(static_cast<std::int16_t>(s.codeWhat));
    w.number(s.moveBy);
    w.boolean(document.numberLines());
    w.boolean(document.doubleSpace());
    w.boolean(s.yIsVowel);
    return w.take();
}

FileErrorKind readCodeFile(std::string_view bytes, CodeBreakerDocument& document)
{
    AppSettings& app = document.app();
    FieldReader r(bytes);
    document.setPuzzleExists(false);
    try {
        std::optional<std::string> text = textFromFile(r.readString(), kTextBoxLimit);
        if (!text)
            throw FieldReadError(FileErrorKind::BadContent);
        document.setPlainText(*text);
        readFontFields(r, app.puzzleFont);
        readFontFields(r, app.headingFont);
        const bool puzzle = r.readBool();
        app.worksheetHeading = r.readString();
        app.answerHeading = r.readString();
        app.caseMode = r.readInt16In(0, 2);
        if (!puzzle)
            return FileErrorKind::None;

        document.setCodedText(typeIntoTextBox(r.readString()));
        CodeKey key;
        RevealedFlags revealed{};
        for (int i = 1; i <= kLetterCount; ++i) {
            key[i] = r.readInt16In(1, kLetterCount);
            revealed[i - 1] = r.readBool();
        }
        if (!key.isPermutation())
            throw FieldReadError(FileErrorKind::BadContent);
        document.setPuzzle(document.codedText(), key, revealed);

        CodeSettings& s = document.settings();
        s.codeWhat = static_cast<CodeWhat>(r.readInt16In(0, 2));
        s.moveBy = r.readInt16In(0, 25);
        document.setPrintChoices(r.readBool(), document.doubleSpace());
        document.setPrintChoices(document.numberLines(), r.readBool());
        s.yIsVowel = r.readBool();
        document.setPuzzleExists(true);
        return FileErrorKind::None;
    } catch (const FieldReadError& e) {
        return e.kind();
    }
}

SiblingText readCodeSiblingText(std::string_view bytes)
{
    SiblingText result = readSiblingFileText(bytes, true);
    // The Code Breaker keeps nothing of a text it could not take.
    if (result.error != FileErrorKind::None)
        result.text.clear();
    return result;
}

}  // namespace vantrel
