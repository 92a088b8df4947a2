/*
 * Tests for the Qt print surface and the Qt text edge. The PDF tests make a surface with forPdf in
 * a fresh temporary folder, draw through the shared heading and wrapping helpers, and call
 * endDocument or abortDocument. They then read the PDF back as text and page counts. They check
 * that the file appears only when the document ends, that failed or aborted jobs leave no partial
 * file and keep any earlier file, that file modes follow the umask or the existing file, and that
 * targets other than regular files are refused. The last tests check which characters fromQString
 * keeps or drops, the round trip through toQString, and typedCodeOf's code points.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/page_layout.h"
#include "core/ui/print/qt_print_surface.h"
#include "core/ui/qt_text.h"
#include "support/file_size_limit.h"
#include "support/file_lines.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class QtPrintSurfaceTest : public testing::Test {
protected:
    TempFolder folder_{"vantrel-pdf-"};
    // Initialised after folder_ because members are built in declaration order, so the folder
    // exists when its path is read.
    const std::string dir_ = folder_.path().string();
};

// Depends on the installed fonts: both common names must resolve to the Liberation faces.
TEST_F(QtPrintSurfaceTest, TimesNewRomanResolvesToAMetricCompatibleFace)
{
    const QFontInfo info(toQFont(FontSpec{"Times New Roman", 12, false, false}));
    EXPECT_EQ(info.family().toStdString(), "Liberation Serif");
    const QFontInfo arial(toQFont(FontSpec{"Arial", 12, false, false}));
    EXPECT_EQ(arial.family().toStdString(), "Liberation Sans");
}

TEST_F(QtPrintSurfaceTest, HeadingAndNumberedWrappedTextReachThePdf)
{
    const std::string pdf = dir_ + "/sheet.pdf";
    auto surface = QtPrintSurface::forPdf(pdf);
    ASSERT_TRUE(surface);

    AppSettings settings;
    // The \r\n splits the heading into two heading lines.
    settings.worksheetHeading = "Spelling test\r\nFind the hidden words";
    printHeadingBlock(*surface, settings, ToolKind::CodeBreaker);
    const double bodyTop = surface->y();
    EXPECT_GT(bodyTop, 900 + 4 * 200);  // two heading lines and three new lines of 12-point text

    surface->setFont(settings.puzzleFont);
    WrapOptions options;
    options.numberLines = true;
    // Numbers go at 800 and the text starts at 1600, so each number sits left of its line.
    options.numberX = 800;
    options.lineStart = 1600;
    surface->setX(1600);
    std::string passage;
    for (int i = 0; i < 12; ++i)
        passage += "Caf\u00E9 owls hoot softly over the quiet meadow at night. ";
    // The blank line separates "The end." from the passage. The "2" expected before it below shows
    // that neither the wrapped continuation lines nor the blank line took a number of their own.
    passage += "\r\n\r\nThe end.";
    printWrapped(*surface, passage, options);
    surface->setLineWidth(4);
    surface->drawBox(700, 700, 10000, 400);
    // The passage wrapped onto several lines.
    EXPECT_GT(surface->y(), bodyTop + 4 * 200);
    surface->endDocument();
    EXPECT_TRUE(surface->succeeded());

    ASSERT_TRUE(fs::exists(pdf));
    const std::string text = pdfText(pdf);
    EXPECT_NE(text.find("Spelling test"), std::string::npos) << text;
    EXPECT_NE(text.find("Find the hidden words"), std::string::npos) << text;
    // Each number stands on the line of its text, with the text further right.
    EXPECT_TRUE(std::regex_search(text, std::regex("\n 1 +Caf\xC3\xA9 owls hoot"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("\n 2 +The end\\."))) << text;
    // Only the finished PDF is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(QtPrintSurfaceTest, AbortedJobLeavesNoFile)
{
    const std::string pdf = dir_ + "/aborted.pdf";
    {
        auto surface = QtPrintSurface::forPdf(pdf);
        ASSERT_TRUE(surface);
        surface->printText("half a sheet");
        surface->abortDocument();
    }
    // The surface was destroyed at the end of the inner scope, so this sees the folder after the
    // destructor ran; an aborted job must leave it empty.
    EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(QtPrintSurfaceTest, PdfIntoMissingFolderIsRefused)
{
    // A target whose folder does not exist gives no surface at all.
    EXPECT_FALSE(QtPrintSurface::forPdf(dir_ + "/missing/x.pdf"));
}

TEST_F(QtPrintSurfaceTest, MetricsAreInTwips)
{
    auto surface = QtPrintSurface::forPdf(dir_ + "/m.pdf");
    ASSERT_TRUE(surface);
    surface->setFont(FontSpec{"Times New Roman", 12, false, false});
    // A 12-point line is a little over 240 twips; "m" is wider than "i".
    EXPECT_GT(surface->lineHeight(), 240);
    EXPECT_LT(surface->lineHeight(), 360);
    EXPECT_GT(surface->textWidth("m"), surface->textWidth("i"));
    surface->setX(100);
    surface->printText("abc");
    // printText advances x by exactly the measured width of what it printed.
    EXPECT_NEAR(surface->x(), 100 + surface->textWidth("abc"), 0.01);
    surface->tabToColumn(10);
    // From 100 plus the width of "abc", tabToColumn(10) must land between 800 and 1300; newLine
    // then returns x to 0.
    EXPECT_GT(surface->x(), 800);
    EXPECT_LT(surface->x(), 1300);
    surface->newLine();
    EXPECT_EQ(surface->x(), 0);
    surface->abortDocument();
}

// Prints a heading and `lines` numbered lines of text, as a text tool does.
void printPassage(PrintSurface& surface, int lines)
{
    AppSettings settings;
    settings.worksheetHeading = "Long passage";
    printHeadingBlock(surface, settings, ToolKind::CodeBreaker);
    surface.setFont(settings.puzzleFont);
    WrapOptions options;
    options.numberLines = true;
    options.lineStart = 1600;
    surface.setX(1600);
    std::string passage;
    for (int i = 1; i <= lines; ++i)
        passage += "Passage line " + std::to_string(i) + " ends here.\r\n";
    printWrapped(surface, passage, options);
}

TEST_F(QtPrintSurfaceTest, LongPassageGoesOnOverAsManyPagesAsItNeeds)
{
    const std::string pdf = dir_ + "/long.pdf";
    auto surface = QtPrintSurface::forPdf(pdf);
    ASSERT_TRUE(surface);
    printPassage(*surface, 150);
    // pageCount is read before endDocument and must equal the page count of the finished file.
    const int pages = surface->pageCount();
    surface->endDocument();
    ASSERT_TRUE(surface->succeeded()) << surface->failure();

    EXPECT_GE(pages, 3);
    EXPECT_EQ(pdfPages(pdf), pages);
    // Every line is there once, in order, and the second page starts with
    // the line the first page had no room for.
    const std::string text = pdfText(pdf);
    // `at` moves past each match, so a missing line, or one found only before the line ahead of
    // it, fails.
    std::size_t at = 0;
    for (int i = 1; i <= 150; ++i) {
        const std::string line = "Passage line " + std::to_string(i) + " ends here.";
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + line.size();
    }
    const std::string first = pdfText(pdf, 1, 1);
    const std::string second = pdfText(pdf, 2, 2);
    std::smatch last;
    // Takes the number of the last numbered line at the end of page one. Page two must begin with
    // the next number, so no line is lost or repeated at the page break.
    ASSERT_TRUE(std::regex_search(first, last, std::regex("([0-9]+) +Passage line [0-9]+ ends here\\.\\s*$")));
    const int lastOnFirst = std::stoi(last[1]);
    EXPECT_TRUE(std::regex_search(second, std::regex("^\\s*" + std::to_string(lastOnFirst + 1) + " +Passage line " +
                                                     std::to_string(lastOnFirst + 1))))
        << second;
}

TEST_F(QtPrintSurfaceTest, PdfThatCannotBeWrittenLeavesTheOldOneWhole)
{
    const std::string pdf = dir_ + "/old.pdf";
    // The target already holds known content, which must survive the failed write byte for byte.
    std::ofstream(pdf) << "the old sheet";
    auto surface = QtPrintSurface::forPdf(pdf);
    ASSERT_TRUE(surface);
    printPassage(*surface, 40);

    // A file size limit makes the write fail part-way, as a full disk does.
    FileSizeLimit limit(1024);
    // holds() confirms the limit took effect before the test relies on it. It is lifted right
    // after endDocument so later writes in the process are not cut short.
    ASSERT_TRUE(limit.holds());
    surface->endDocument();
    limit.lift();

    EXPECT_FALSE(surface->succeeded());
    EXPECT_EQ(surface->failure(), "Device error!");
    EXPECT_EQ(wholeFile(pdf), "the old sheet");
    // The single entry left is the old PDF, so no partial file remains beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(QtPrintSurfaceTest, NewPdfTakesTheUmaskAndAReprintKeepsTheMode)
{
    const std::string pdf = dir_ + "/modes.pdf";
    // A umask of 027 means the new PDF must come out 0640. The mask is restored right after
    // endDocument, before any assertion can stop the test, so a failure does not leave it changed.
    const mode_t oldMask = umask(027);
    auto surface = QtPrintSurface::forPdf(pdf);
    ASSERT_TRUE(surface);
    surface->printText("first");
    surface->endDocument();
    umask(oldMask);
    ASSERT_TRUE(surface->succeeded());
    EXPECT_EQ(fs::status(pdf).permissions(), fs::perms(0640));

    // With the mode set to 0604 by hand, the reprint must keep 0604 instead of taking a mode from
    // the umask, and it must hold the new sheet's text.
    fs::permissions(pdf, fs::perms(0604));
    surface = QtPrintSurface::forPdf(pdf);
    ASSERT_TRUE(surface);
    surface->printText("second");
    surface->endDocument();
    ASSERT_TRUE(surface->succeeded());
    EXPECT_EQ(fs::status(pdf).permissions(), fs::perms(0604));
    EXPECT_NE(pdfText(pdf).find("second"), std::string::npos);
}

TEST_F(QtPrintSurfaceTest, PdfOverAnythingButARegularFileIsRefused)
{
    // A directory, the same path with a trailing slash, a named pipe and a symlink to nothing must
    // all be refused. The checks after the loop confirm each is still what it was.
    fs::create_directory(dir_ + "/folder");
    ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
    fs::create_symlink(dir_ + "/nowhere", dir_ + "/dangling.pdf");
    for (const std::string name : {"folder", "folder/", "fifo", "dangling.pdf"})
        EXPECT_FALSE(QtPrintSurface::forPdf(dir_ + "/" + name)) << name;
    EXPECT_TRUE(fs::is_fifo(dir_ + "/fifo"));
    EXPECT_TRUE(fs::is_directory(dir_ + "/folder"));
    EXPECT_TRUE(fs::is_symlink(dir_ + "/dangling.pdf"));
}

TEST_F(QtPrintSurfaceTest, PrintToFileFromThePrintDialogIsSavedWhole)
{
    const std::string pdf = dir_ + "/chosen.pdf";
    // A printer set up as for print to file: high resolution, PDF output, a chosen file name.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    {
        QtPrintSurface surface(printer);
        // The surface is built on that printer directly and must be active before anything is
        // printed.
        ASSERT_TRUE(surface.isActive());
        printPassage(surface, 80);
        // Nothing reaches the file before the document ends.
        EXPECT_FALSE(fs::exists(pdf));
        surface.endDocument();
        EXPECT_TRUE(surface.succeeded()) << surface.failure();
        EXPECT_EQ(pdfPages(pdf), surface.pageCount());
    }
    EXPECT_NE(pdfText(pdf).find("Passage line 80 ends here."), std::string::npos);
    // After the surface is destroyed, the only file in the folder is the finished PDF.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// The Qt edge: what a box gives the engine and what the engine shows.
struct QtTextCase {
    const char* name;
    const char* typed;  // as a Qt box holds it (UTF-8 here for readability)
    const char* held;   // what the engine keeps
    // How many typed characters fromQString leaves out; the rows show one per character, as the
    // two Hebrew letters give 2.
    int dropped;
};

class QtTextEdge : public ::testing::TestWithParam<QtTextCase> {};

TEST_P(QtTextEdge, KeepsWhatTheEngineHoldsAndDropsTheRest)
{
    const QtTextCase& c = GetParam();
    // Starts at -1, so the test also proves that fromQString writes the count, even when it is
    // zero.
    int dropped = -1;
    EXPECT_EQ(fromQString(QString::fromUtf8(c.typed), true, &dropped), c.held);
    EXPECT_EQ(dropped, c.dropped);
    // What the engine keeps shows as it was typed, line breaks as "\n".
    if (c.dropped == 0)
        EXPECT_EQ(toQString(c.held, true), QString::fromUtf8(c.typed).normalized(QString::NormalizationForm_C));
}

INSTANTIATE_TEST_SUITE_P(Rows, QtTextEdge,
                         ::testing::Values(QtTextCase{"Windows1252Letters", "caf\u00E9 \u20AC \u201Cq\u201D\nnext",
                                                      "caf\u00E9 \u20AC \u201Cq\u201D\r\nnext", 0},
                                           QtTextCase{"PolishAndTurkish", "\u017C\u00F3\u0142w \u0131\u015F\u0131k",
                                                      "\u017C\u00F3\u0142w \u0131\u015F\u0131k", 0},
                                           QtTextCase{"GreekAndRussian",
                                                      "\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2 \u043C\u0438\u0440",
                                                      "\u03BA\u03CC\u03C3\u03BC\u03BF\u03C2 \u043C\u0438\u0440", 0},
                                           // e and a combining acute become one letter
                                           QtTextCase{"DecomposedAccentJoined", "cafe\u0301", "caf\u00E9", 0},
                                           QtTextCase{"ChineseDropped", "a\u4E2Db", "ab", 1},
                                           QtTextCase{"HebrewDropped", "a\u05E9\u05DDb", "ab", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtText, TypedCodesAreCodePointsTheEngineHolds)
{
    // For a character the engine holds, typedCodeOf gives its Unicode code point even where a code
    // page would use another byte. A character outside the held set, or a lone surrogate half,
    // gives -1.
    EXPECT_EQ(typedCodeOf(QChar(0x0439)), 0x0439);  // й
    EXPECT_EQ(typedCodeOf(QChar(0x20AC)), 0x20AC);  // the euro sign, 128 in Windows-1252
    EXPECT_EQ(typedCodeOf(QChar(0x05D0)), -1);      // Hebrew alef
    EXPECT_EQ(typedCodeOf(QChar(0xD83D)), -1);      // half of a surrogate pair
    // characterString turns a single code point back into a one-character QString.
    EXPECT_EQ(characterString(U'\u03A9'), QString(QChar(0x03A9)));
}

}  // namespace
}  // namespace vantrel
