/*
 * Writes and reads the .txc record field by field, in the same order in both directions. First
 * come the text, the two fonts, the puzzle flag, the two headings and caseMode. Only when there is
 * a puzzle do the coded text, the keys with their revealed flags, the coding settings and the
 * print choices follow. A single basic Latin key is written without a marker. Any other set of
 * keys starts with a 0 and a key count, and names each key's alphabet. Any FieldReadError thrown
 * while reading becomes the returned error kind.
 */
#include "codebreaker/codebreaker_file.h"

#include <algorithm>

#include "codebreaker/codebreaker_document.h"
#include "core/field_reader.h"
#include "core/font_fields.h"
#include "core/input_rules.h"
#include "core/record_writer.h"

namespace vantrel {

namespace {

// The alphabet a key names: one of the known alphabets, of a script no
// earlier key of the file is in.
const Alphabet& readAlphabet(FieldReader& r, const std::vector<CodeKey>& earlier)
{
    // The name has to match a known alphabet, and no earlier key may use the same script;
    // otherwise the content is rejected.
    const std::string name = r.readString();
    for (const Alphabet& alphabet : allAlphabets()) {
        if (alphabet.name != name)
            continue;
        for (const CodeKey& key : earlier) {
            if (key.letters().script == alphabet.script)
                throw FieldReadError(FileErrorKind::BadContent);
        }
        return alphabet;
    }
    throw FieldReadError(FileErrorKind::BadContent);
}

// One key's entries, each with its revealed flag (appended to `revealed`);
// `first` is the first entry when it has been read already.
CodeKey readKey(FieldReader& r, const Alphabet& alphabet, std::optional<std::int16_t> first, RevealedFlags& revealed)
{
    // Each key entry lies between 1 and the key's size and is followed by its flag, so the flags
    // line up with the key columns in file order.
    CodeKey key(alphabet);
    const int n = key.size();
    for (int i = 1; i <= n; ++i) {
        key[i] = i == 1 && first ? *first : r.readInt16In(1, n);
        revealed.push_back(r.readBool());
    }
    // Entries that are each in range can still repeat, so a key that is not a permutation is
    // rejected here.
    if (!key.isPermutation())
        throw FieldReadError(FileErrorKind::BadContent);
    return key;
}

}  // namespace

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
    // The reader stops after caseMode in the same case, so nothing more is written.
    if (!document.puzzleExists())
        return w.take();

    w.quoted(document.codedText());
    const std::vector<CodeKey>& keys = document.keys();
    const bool basicLatinOnly = keys.size() == 1 && keys.front().alphabet == AlphabetId::BasicLatin;
    if (!basicLatinOnly) {
        // Keys of other alphabets: a 0 where basic Latin's first entry
        // stands, the number of keys, and each key's alphabet before it.
        w.number(0);
        w.number(static_cast<std::int32_t>(keys.size()));
    }
    // One column count runs across all keys, matching how the document numbers its revealed flags.
    int column = 1;
    for (const CodeKey& key : keys) {
        if (!basicLatinOnly)
            w.quoted(key.letters().name);
        for (int i = 1; i <= key.size(); ++i, ++column) {
            w.number(key[i]);
            w.boolean(document.isRevealed(column));
        }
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
    // The puzzle is marked as existing only after the last field has been read, so an exception
    // leaves it off.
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
        std::vector<CodeKey> keys;
        RevealedFlags revealed;
        // A 0 marks the keyed layout. Any value from 1 to kLetterCount is already the first entry
        // of a basic Latin key, and readKey reuses it.
        const std::int16_t first = r.readInt16In(0, kLetterCount);
        if (first == 0) {
            const std::int16_t count = r.readInt16In(1, static_cast<int>(allAlphabets().size()));
            for (int k = 0; k < count; ++k)
                keys.push_back(readKey(r, readAlphabet(r, keys), std::nullopt, revealed));
        } else {
            keys.push_back(readKey(r, alphabetOf(AlphabetId::BasicLatin), first, revealed));
        }
        document.setPuzzle(document.codedText(), std::move(keys), std::move(revealed));

        CodeSettings& s = document.settings();
        s.codeWhat = static_cast<CodeWhat>(r.readInt16In(0, 2));
        s.moveBy = r.readInt16In(0, 25);
        // Each call passes back the other choice unchanged, so the two flags are read in file
        // order: numbering first, then double spacing.
        document.setPrintChoices(r.readBool(), document.doubleSpace());
        document.setPrintChoices(document.numberLines(), r.readBool());
        s.yIsVowel = r.readBool();
        document.setPuzzleExists(true);
        return FileErrorKind::None;
    } catch (const FieldReadError& e) {
        return e.kind();
    }
}

// On an error the text is cleared, so the caller never gets part of a text.
SiblingText readCodeSiblingText(std::string_view bytes)
{
    SiblingText result = readSiblingFileText(bytes, true);
    // The Code Breaker keeps nothing of a text it could not take.
    if (result.error != FileErrorKind::None)
        result.text.clear();
    return result;
}

}  // namespace vantrel
