/*
 * printCodeText builds a one-shot CodeTextPrinter and runs it over the text. The printer walks the
 * characters by 1-based position and reads each one through the layout's convert. From the pen's X
 * it chooses whether to print the character, break softly or split the word with a hyphen. A line
 * counter and a flag for whether anything is printed on the current line carry across breaks. A
 * hard break uses the flag to decide whether to add lines, and the counter to number the next
 * line.
 */
#include "codebreaker/code_text_printer.h"

#include <string>

#include "core/page_layout.h"

namespace vantrel::codebreaker {

namespace {

class CodeTextPrinter {
public:
    CodeTextPrinter(PrintSurface& surface, std::string_view text, const CodeTextLayout& layout)
        : s_(surface), text_(text), o_(layout)
    {
    }

    void run()
    {
        const std::size_t length = text_.size();
        if (o_.numberLines && length > 0)
            printNumber();
        s_.setX(o_.lineStart);
        for (std::size_t p = 1; p <= length; ++p) {
            const char c = at(p);
            const double x = s_.x();
            // length > p + 1 makes at(p + 2) valid. Past 10500, c is printed when a space follows
            // within two positions, which finishes the word; otherwise a hyphen ends the line and
            // c starts the next one.
            if (length > p + 1 && x > 10500 && c != '\r') {
                if (c == ' ') {
                    softBreak();
                } else if (at(p + 1) == ' ' || at(p + 2) == ' ') {
                    put(c);
                } else {
                    s_.printText("-");
                    softBreak();
                    put(c);
                }
            } else if (x > 10200 && c == ' ') {
                softBreak();
            } else if (length > p + 3 && x > 9800 && c != '\r') {
                // The next word starts at p + 1, so no spaces at p + 2 to p + 4 means it has at
                // least four letters. A '\n' that reaches put here is dropped inside put.
                if (c == ' ' && at(p + 2) != ' ' && at(p + 3) != ' ' && at(p + 4) != ' ')
                    softBreak();
                else
                    put(c);
            } else if (c == '\n') {
                // a line feed prints nothing
            } else if (c == '\r') {
                hardBreak(p);
            } else if (c == ' ' && x == o_.lineStart) {
                // no printed line begins with a space
            } else {
                put(c);
            }
        }
    }

private:
    char at(std::size_t p) const
    {
        const char c = text_[p - 1];
        return o_.convert ? o_.convert(c) : c;
    }

    void put(char c)
    {
        // Characters dropped here leave linePrinted_ as it was.
        if (c == '\n' || (o_.neverPrinted && o_.neverPrinted(c)))
            return;
        s_.printText(std::string_view(&c, 1));
        linePrinted_ = true;
    }

    void newLines(int count)
    {
        for (int i = 0; i < count; ++i)
            s_.newLine();
        linePrinted_ = false;
    }

    void softBreak()
    {
        newLines(1 + o_.softExtraLines);
        s_.setX(o_.lineStart);
    }

    void hardBreak(std::size_t p)
    {
        if (!o_.emptyLinesTakeNoRoom || linePrinted_)
            newLines(1 + o_.hardExtraLines);
        // The next line's first character, past the LF of this CR LF.
        std::size_t next = p + 1;
        // In "A\r\n\r\nB", the first CR's next position is the second CR, so that empty line gets
        // no number. With emptyLinesTakeNoRoom, the second CR also adds no lines, and B then gets
        // number 2.
        if (next <= text_.size() && text_[next - 1] == '\n')
            ++next;
        if (o_.numberLines && next <= text_.size() && text_[next - 1] != '\r')
            printNumber();
        s_.setX(o_.lineStart);
    }

    void printNumber()
    {
        s_.setX(o_.numberX);
        s_.printText(lineNumberField(++lineNumber_));
        linePrinted_ = true;
    }

    PrintSurface& s_;
    std::string_view text_;
    // Held by reference: the text and layout must outlive the printer, and printCodeText keeps the
    // printer within one call.
    const CodeTextLayout& o_;
    int lineNumber_ = 0;
    bool linePrinted_ = false;
};

}  // namespace

void printCodeText(PrintSurface& surface, std::string_view text, const CodeTextLayout& layout)
{
    CodeTextPrinter(surface, text, layout).run();
}

}  // namespace vantrel::codebreaker
