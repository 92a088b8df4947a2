/*
 * Checks the desktop dialog helpers. prepareFileDialog fills a widget-based QFileDialog from a
 * FileDialogRequest, and isFilePattern tells a wildcard name from a file. fontDialogStart turns a
 * FontSpec into the QFont a QFontDialog opens at, and fontDialogChoice turns the dialog's font
 * back into a FontSpec. Each dialog is set to non-native before the helper runs, so its own child
 * widgets can be found and read.
 */
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>

#include "core/ui/platform.h"

namespace vantrel {
namespace {

// ---- The file dialogs start with the name or the pattern of the tool's files

struct NameBoxCase {
    // Also the test-name suffix, taken by the instantiation's naming lambda.
    const char* name;
    bool save;
    const char* fileName;
    // The text expected in the name box once the request is applied.
    const char* shown;
};

class FileDialogNameBox : public ::testing::TestWithParam<NameBoxCase> {};

TEST_P(FileDialogNameBox, ShowsTheRequestedName)
{
    const NameBoxCase& c = GetParam();
    FileDialogRequest request;
    request.save = c.save;
    request.title = c.save ? QStringLiteral("Save As") : QStringLiteral("Open");
    request.folder = "/tmp";
    request.fileName = c.fileName;
    // Description and pattern pairs are separated by "|". The test expects the first description
    // to become the selected filter.
    request.filter = QStringLiteral("Wordsearch Files (*.vnw)|*.vnw|All Compatible Files (*.vn*)|*.vn*");
    QFileDialog dialog;
    // Without this the platform's native dialog may be used, and the fileNameEdit line edit would
    // not be there to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareFileDialog(dialog, request);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromLatin1(c.shown));
    EXPECT_EQ(dialog.windowTitle(), request.title);
    EXPECT_EQ(dialog.directory().absolutePath(), QStringLiteral("/tmp"));
    EXPECT_EQ(dialog.acceptMode(), c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("Wordsearch Files (*.vnw)"));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FileDialogNameBox,
                         ::testing::Values(NameBoxCase{"OpenPattern", false, "*.vnw", "*.vnw"},
                                           NameBoxCase{"SaveAsUntitled", true, "*.vnw", "*.vnw"},
                                           NameBoxCase{"SaveAsNamed", true, "plants", "plants"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileDialog, APatternInTheNameBoxIsNoFile)
{
    EXPECT_TRUE(isFilePattern(QStringLiteral("/home/ann/*.vnw")));
    EXPECT_TRUE(isFilePattern(QStringLiteral("/home/ann/plant?.vnw")));
    EXPECT_FALSE(isFilePattern(QStringLiteral("/home/ann/plants.vnw")));
    // A wildcard in a folder part does not make a pattern; only the last path component is tested.
    EXPECT_FALSE(isFilePattern(QStringLiteral("/home/*ann/plants.vnw"))) << "only the name counts";
}

// ---- The font dialog opens at the font it changes

class FontDialogStart : public ::testing::TestWithParam<FontSpec> {};

TEST_P(FontDialogStart, ShowsTheFaceSizeAndStyleAndGivesThemBackUnchanged)
{
    const FontSpec& preset = GetParam();
    QFontDialog dialog;
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(fontDialogStart(preset));
    const QFont shown = dialog.currentFont();
    // The face that is drawn for the preset's name, never the dialog's own
    // default face.
    EXPECT_TRUE(QFontDatabase::hasFamily(shown.family())) << shown.family().toStdString();
    // Compares with the family Qt resolves for the preset's name. A face missing on the test
    // machine still passes, as long as the dialog shows the same substitute.
    EXPECT_EQ(shown.family(), QFontInfo(QFont(QString::fromStdString(preset.name))).family());
    EXPECT_EQ(shown.pointSize(), preset.size);
    EXPECT_EQ(shown.bold(), preset.bold);
    EXPECT_EQ(shown.italic(), preset.italic);
    // OK without a change stores the font as it was.
    EXPECT_EQ(fontDialogChoice(preset, shown), preset);
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontDialogStart,
                         ::testing::Values(FontSpec{"Times New Roman", 12, true, false},
                                           FontSpec{"Arial", 14, false, true},
                                           FontSpec{"Courier New", 10, false, false},
                                           FontSpec{"DejaVu Sans", 9, true, true}));

TEST(FontDialogChoice, AnotherFaceIsTakenByItsOwnName)
{
    const FontSpec preset{"Times New Roman", 12, true, false};
    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPointSize(16);
    // Bold and italic come from the chosen font (false on a fresh QFont), not from the preset's
    // bold true. The size becomes 16.
    EXPECT_EQ(fontDialogChoice(preset, chosen), (FontSpec{"DejaVu Serif", 16, false, false}));
}

}  // namespace
}  // namespace vantrel
