#include "textmaze/textmaze_file.h"

#include "core/field_reader.h"
#include "core/font_fields.h"
#include "core/input_rules.h"
#include "core/record_writer.h"
#include "core/sibling_text.h"
#include "core/unicode_text.h"
#include "textmaze/textmaze_maker.h"

namespace vantrel {

namespace {

// True when anything but spaces and line ends follows `from`.
bool holdsMore(std::string_view bytes, std::size_t from)
{
    return from < bytes.size() && bytes.find_first_not_of(" \r\n", from) != std::string_view::npos;
}

}  // namespace

std::string writeMazeFile(const MazeFileData& data)
{
    RecordWriter w;
    w.quoted(data.text);
    writeFontFields(w, data.puzzleFont);
    writeFontFields(w, data.headingFont);
    w.boolean(data.puzzleExists);
    w.quoted(data.answerHeading);
    w.quoted(data.worksheetHeading);
    const MazeSettings& s = data.settings;
    w.numbers({s.across, s.down});
    w.numbers({s.fillCode, static_cast<std::int32_t>(s.caseMode)});
    w.numbers({s.spaced ? -1 : 0, s.boxed ? -1 : 0});
    // Without a maze the file ends here: the cells and the answer sheet's
    // spacing are written only with a maze.
    if (data.puzzleExists) {
        for (int n = 1; n <= s.cellCount(); ++n)
            w.number(cellCode(data.grid.cell(n)));
        w.boolean(data.doubleSpace);
    }
    return w.take();
}

FileErrorKind readMazeFile(std::string_view bytes, MazeFileData& data)
{
    FieldReader r(bytes);
    try {
        // The maze's text box takes 400 characters; a longer text is no
        // text this tool wrote.
        std::optional<std::string> text = textFromFile(r.readString(), kMazeTextLimit);
        if (!text)
            throw FieldReadError(FileErrorKind::BadContent);
        data.text = std::move(*text);
        readFontFields(r, data.puzzleFont);
        readFontFields(r, data.headingFont);
        data.puzzleExists = r.readBool();
        data.answerHeading = r.readString();
        data.worksheetHeading = r.readString();
        const std::int16_t across = r.readInt16();
        const std::int16_t down = r.readInt16();
        if (!mazeSizeValid(across, down))
            throw FieldReadError(FileErrorKind::BadContent);
        data.settings.across = across;
        data.settings.down = down;
        // A control character would break the maze's rows: no fill instead.
        const std::int32_t fill = r.readInt32();
        if (fill != 0 && cellFromCode(fill) == 0)
            throw FieldReadError(FileErrorKind::BadContent);
        data.settings.fillCode = isPrintableCharacter(cellFromCode(fill)) ? fill : kNoFill;
        data.settings.caseMode = static_cast<CaseMode>(r.readInt16In(0, 2));
        data.settings.spaced = r.readBool();
        data.settings.boxed = r.readBool();
        if (data.puzzleExists) {
            data.grid.clear();
            for (int n = 1; n <= data.settings.cellCount(); ++n) {
                // A line break or another control character on the path
                // reads as the space a line break is laid as.
                const std::int32_t code = r.readInt32();
                const char32_t cell = cellFromCode(code);
                if (code != 0 && cell == 0)
                    throw FieldReadError(FileErrorKind::BadContent);
                data.grid.setCell(n, cell == 0 || isPrintableCharacter(cell) ? cell : U' ');
            }
            data.doubleSpace = r.readBool();
        } else if (holdsMore(r.text(), r.position())) {
            // A file without a maze ends after the settings; one written with
            // the spacing after them gives it too.
            data.doubleSpace = r.readBool();
        }
    } catch (const FieldReadError& error) {
        return error.kind();
    }
    return FileErrorKind::None;
}

FileErrorKind readSiblingText(std::string_view bytes, std::string& text, bool* cut)
{
    SiblingText sibling = readSiblingFileText(bytes, true);
    if (!sibling.read)
        return sibling.error;
    // A sibling's text longer than any text box takes is damage, kept as read;
    // one within it is cut to what the maze's box holds.
    text = std::move(sibling.text);
    if (sibling.error != FileErrorKind::None)
        return sibling.error;
    if (cut)
        *cut = decodeUtf8(text).size() > kMazeTextLimit;
    text = cutTextToLimit(std::move(text), kMazeTextLimit);
    return FileErrorKind::None;
}

}  // namespace vantrel
