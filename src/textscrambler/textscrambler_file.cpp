// The Text Scrambler's worksheet file (.txs) and the first line of its
// siblings' files (.txm, .txc).
//
// .txs, one value per line: the text (quoted); puzzle font face (plain),
// size, bold, italic; heading font face (plain), size, bold, italic; whether a
// puzzle exists; worksheet heading and answer heading (quoted); style; case.
// With a puzzle three more lines follow: the scrambled text (quoted) and the
// two print choices, line numbering and double spacing.
#include <algorithm>

#include "core/document_file.h"
#include "core/doc_paths.h"
#include "core/field_reader.h"
#include "core/file_io.h"
#include "core/font_fields.h"
#include "core/input_rules.h"
#include "core/record_writer.h"
#include "core/sibling_text.h"
#include "core/tool_files.h"
#include "textscrambler/textscrambler_document.h"

namespace vantrel {

namespace {

constexpr const char* kReadErrorMessage = "Error!";

// The Text Maze's and the Code Breaker's files give only their text.
bool isSiblingPath(std::string_view path)
{
    return endsWithType(path, fileTypeOf(ToolKind::TextMaze)) || endsWithType(path, fileTypeOf(ToolKind::CodeBreaker));
}

// The text as the box takes it; a text longer than the box takes is damage.
std::string textFromFileOrDamage(std::string_view stored)
{
    std::optional<std::string> text = textFromFile(stored, kTextBoxLimit);
    if (!text)
        throw FieldReadError(FileErrorKind::BadContent);
    return std::move(*text);
}

}  // namespace

std::string TextScramblerDocument::fileBytes() const
{
    RecordWriter writer;
    writer.quoted(text_);
    writeFontFields(writer, settings_.puzzleFont);
    writeFontFields(writer, settings_.headingFont);
    writer.boolean(puzzleExists_);
    writer.quoted(settings_.worksheetHeading);
    writer.quoted(settings_.answerHeading);
    writer.number(static_cast<std::int16_t>(style_));
    writer.number(settings_.caseMode);
    if (puzzleExists_) {
        writer.quoted(scrambledText_);
        writer.boolean(numberLines_);
        writer.boolean(doubleSpace_);
    }
    return writer.take();
}

// Each value is stored the moment it is read, so that a file that breaks off
// keeps what came before the break.
void TextScramblerDocument::readTxs(FieldReader& reader)
{
    text_ = textFromFileOrDamage(reader.readString());
    readFontFields(reader, settings_.puzzleFont);
    readFontFields(reader, settings_.headingFont);
    puzzleExists_ = reader.readBool();
    settings_.worksheetHeading = reader.readString();
    settings_.answerHeading = reader.readString();
    const std::int16_t style = reader.readInt16();
    if (!isScrambleStyle(style))
        throw FieldReadError(FileErrorKind::BadContent);
    style_ = static_cast<ScrambleStyle>(style);
    const std::int16_t caseMode = reader.readInt16();
    if (!isCaseMode(caseMode))
        throw FieldReadError(FileErrorKind::BadContent);
    settings_.caseMode = caseMode;
    if (puzzleExists_) {
        scrambledText_ = typeIntoTextBox(reader.readString());
        numberLines_ = reader.readBool();
        doubleSpace_ = reader.readBool();
    }
}

FileResult TextScramblerDocument::open(const std::string& path)
{
    const FileBytes file = readWholeFile(path);
    if (!file.ok()) {
        // Nothing was read: the document stays as it was.
        FileResult result = FileResult::failure(file.error, readErrorMessage(file.error).value_or(kReadErrorMessage));
        if (isSiblingPath(path))
            result.layout = FileLayout::Sibling;
        undoOffered_ = !puzzleExists_;
        return result;
    }
    return openBytes(path, file.bytes);
}

FileResult TextScramblerDocument::openBytes(const std::string& path, std::string_view bytes)
{
    text_.clear();
    scrambledText_.clear();
    settings_.worksheetHeading.clear();
    settings_.answerHeading.clear();

    const bool sibling = isSiblingPath(path);
    FieldReader reader(bytes);
    FileResult result;
    if (sibling)
        result.layout = FileLayout::Sibling;
    try {
        if (sibling) {
            style_ = ScrambleStyle::ScrambleWords;
            settings_.caseMode = static_cast<std::int16_t>(CaseMode::AsTyped);
            puzzleExists_ = false;
            SiblingText taken = readSiblingFileText(bytes, false);
            if (taken.error != FileErrorKind::None)
                throw FieldReadError(taken.error);
            text_ = std::move(taken.text);
        } else {
            readTxs(reader);
        }
    } catch (const FieldReadError& error) {
        result.error = error.kind();
        result.message = readErrorMessage(error.kind()).value_or(kReadErrorMessage);
        // A scramble that was not read whole is never shown, printed or saved.
        puzzleExists_ = false;
    }

    hasLineBreaks_ =
        std::any_of(scrambledText_.begin(), scrambledText_.end(), [](char c) { return c == '\r' || c == '\n'; });
    layoutChanged_ = false;
    appearanceChanged_ = false;
    undoPoint_.reset();
    recordSaved();
    keepUndoPoint();
    // The point taken after opening offers Undo when the text is shown.
    undoOffered_ = !puzzleExists_;

    takeOpenedPlace(settings_, path, !sibling && result.ok());
    return result;
}

FileResult TextScramblerDocument::saveTo(const std::string& path)
{
    settings_.saveCancelled = false;
    const FileResult result = writeDocumentFile(settings_, path, fileBytes());
    if (!result.ok())
        return result;
    recordSaved();
    keepUndoPoint();
    undoOffered_ = true;
    return result;
}

}  // namespace vantrel
