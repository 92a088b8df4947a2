// File > Export Picture... and Edit > Copy Picture in each of the six tool
// windows: a puzzle made from a small input, then pictures of its sheets
// written, copied, refused a write and cancelled; and one window on the real
// desktop dialogs and clipboard. Built only when every tool window is.
#if defined(VANTREL_WINDOW_WORDSEARCH) && defined(VANTREL_WINDOW_CROSSWORD) &&                                         \
    defined(VANTREL_WINDOW_WORDSCRAMBLER) && defined(VANTREL_WINDOW_TEXTMAZE) &&                                       \
    defined(VANTREL_WINDOW_CODEBREAKER) && defined(VANTREL_WINDOW_TEXTSCRAMBLER)

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/recording_surface.h"
#include "core/ui/print/picture_export.h"
#include "core/ui/print/puzzle_picture.h"
#include "support/file_lines.h"
#include "support/file_size_limit.h"
#include "support/modal_script.h"
#include "support/program_fixture.h"
#include "support/tool_windows.h"
#include "support/window_input.h"

namespace vantrel {
namespace {

const ToolKind kTools[] = {ToolKind::Wordsearch, ToolKind::Crossword,   ToolKind::WordScrambler,
                           ToolKind::TextMaze,   ToolKind::CodeBreaker, ToolKind::TextScrambler};

// What each tool makes its puzzle of: word|clue lines, or a text.
std::string inputOf(ToolKind kind)
{
    switch (kind) {
    case ToolKind::Wordsearch:
        return "stone|hard\ntent\nnest";
    case ToolKind::Crossword:
        return "stone|hard rock\nnotes|music\nten|a number";
    case ToolKind::WordScrambler:
        return "stone\ntent\nnest";
    case ToolKind::TextMaze:
        return "Stones in a tent";
    case ToolKind::CodeBreaker:
        return "Meet me by the stone tent";
    case ToolKind::TextScrambler:
        return "Seven stones stand in the tent";
    }
    return {};
}

// A word tool's input as handed over from another word tool.
HandedInput handedInputOf(ToolKind kind)
{
    WordListRows rows;
    const QStringList lines = QString::fromStdString(inputOf(kind)).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList parts = lines[i].split('|');
        rows.words[i] = parts[0].toStdString();
        if (parts.size() > 1)
            rows.clues[i] = parts[1].toStdString();
    }
    return HandedInput{rows, false, std::nullopt};
}

void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> filesIn(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The texts of an SVG's text elements, joined; empty when it does not parse.
std::string svgTexts(const QByteArray& svg)
{
    std::string joined;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("text"))
            joined += reader.readElementText().toStdString();
    }
    return reader.hasError() ? std::string() : joined;
}

// The characters of a text but its spaces, sorted: what a sheet draws,
// however its lines break.
std::string inkLetters(std::string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }), text.end());
    std::sort(text.begin(), text.end());
    return text;
}

// Every text the sheet draws, joined.
std::string drawnTexts(const std::function<void(PrintSurface&)>& sheet)
{
    RecordingSurface surface;
    sheet(surface);
    surface.endDocument();
    std::string joined;
    for (const auto& t : surface.texts())
        joined += t.text;
    return joined;
}

// A tool window with a made puzzle; the headings set so that the heading
// makes a difference to a picture.
class PictureCommands : public ProgramFixture {
protected:
    void bringUpTool(ToolKind kind, Platform* platform = nullptr)
    {
        startProgram("vantrel-picture-", platform);
        settings_.currentFolder = dir_ + "/";
        window_ = makeToolWindow(kind, *context_);
        ASSERT_NE(window_, nullptr);
        useSeededRandom();
        ASSERT_NO_FATAL_FAILURE(bringUp(*window_));
        // The set-up empties the headings: these stand as if typed into View
        // > Headings afterwards.
        settings_.worksheetHeading = "Name: ________";
        settings_.answerHeading = "The answers";
        if (toolEntry(kind).textTool) {
            // Typed where the window put the focus, the text box.
            QWidget* box = QApplication::focusWidget();
            ASSERT_NE(box, nullptr);
            typeChars(box, QString::fromStdString(inputOf(kind)));
        } else {
            window_->takeInput(handedInputOf(kind));
            window_->updateCommands();
        }
        ASSERT_FALSE(window_->commandEnabled(ToolWindow::CmdExportPicture));
        ASSERT_FALSE(window_->commandEnabled(ToolWindow::CmdCopyPicture));
        window_->trigger(ToolWindow::CmdMake);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window_->making(); }, 30000));
        QApplication::processEvents();
        ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdCopyPuzzle));
        ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdExportPicture));
        ASSERT_TRUE(window_->commandEnabled(ToolWindow::CmdCopyPicture));
    }

    void TearDown() override
    {
        window_.reset();
        endProgram();
    }

    void useSeededRandom()
    {
        if (auto* w = dynamic_cast<WordsearchWindow*>(window_.get()))
            w->setRandom(random_);
        if (auto* w = dynamic_cast<CrosswordWindow*>(window_.get()))
            w->setRandom(random_);
        if (auto* w = dynamic_cast<WordScramblerWindow*>(window_.get()))
            w->setRandom(random_);
        if (auto* w = dynamic_cast<TextMazeWindow*>(window_.get()))
            w->setRandom(random_);
        if (auto* w = dynamic_cast<CodeBreakerWindow*>(window_.get()))
            w->setRandom(random_);
        if (auto* w = dynamic_cast<TextScramblerWindow*>(window_.get()))
            w->setRandom(random_);
    }

    // The picture the window makes of a sheet.
    PuzzlePicture pictureOf(bool answers, bool heading)
    {
        const PictureSheets sheets = window_->pictureSheets();
        return drawPuzzlePicture(answers ? sheets.answers : sheets.worksheet, heading);
    }

    // Answers the choices dialog: checks what it shows, then sets `choices`
    // and presses OK (or Cancel).
    void answerChoices(PictureChoices shown, PictureChoices choices, bool ok = true)
    {
        platform_.dialogHandlers.push_back([shown, choices, ok](QDialog& d) {
            auto* dialog = dynamic_cast<ExportPictureDialog*>(&d);
            EXPECT_NE(dialog, nullptr) << d.windowTitle().toStdString();
            if (!dialog)
                return static_cast<int>(QDialog::Rejected);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Export Picture"));
            EXPECT_FALSE(dialog->answersButton()->isHidden()) << "every tool prints an answer sheet";
            EXPECT_EQ(dialog->answersButton()->isChecked(), shown.answers);
            EXPECT_EQ(dialog->worksheetButton()->isChecked(), !shown.answers);
            EXPECT_EQ(dialog->headingBox()->isChecked(), shown.heading);
            (choices.answers ? dialog->answersButton() : dialog->worksheetButton())->setChecked(true);
            dialog->headingBox()->setChecked(choices.heading);
            (ok ? dialog->okButton() : dialog->cancelButton())->click();
            return dialog->result();
        });
    }

    SeededRandom random_{4242};
    std::unique_ptr<ToolWindow> window_;
};

class PictureCommandsTools : public PictureCommands, public testing::WithParamInterface<ToolKind> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(bringUpTool(GetParam())); }
};

TEST_P(PictureCommandsTools, ExportWritesTheChosenSheetAsPngOrSvg)
{
    // First time: the worksheet with its heading, as a PNG; a bare name gets
    // the type's extension.
    answerChoices({false, true}, {false, true});
    platform_.fileAnswers.push_back(path("sheet"));
    window_->trigger(ToolWindow::CmdExportPicture);
    ASSERT_EQ(platform_.fileRequests.size(), 1u);
    const FileDialogRequest& request = platform_.fileRequests[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.title, QStringLiteral("Export Picture"));
    EXPECT_EQ(request.folder, dir_ + "/");
    EXPECT_EQ(request.filter, QStringLiteral("PNG image (*.png)|*.png|SVG picture (*.svg)|*.svg"));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_TRUE(platform_.messages.empty()) << platform_.messages[0].text.toStdString();
    ASSERT_EQ(filesIn(dir_), std::vector<std::string>{"sheet.png"});
    const QImage image(QString::fromStdString(path("sheet.png")), "PNG");
    ASSERT_FALSE(image.isNull());
    const QSize withHeading = pictureOf(false, true).pixelSize();
    EXPECT_EQ(image.size(), withHeading);
    EXPECT_GT(withHeading.height(), pictureOf(false, false).pixelSize().height()) << "the heading is in the picture";
    EXPECT_EQ(std::lround(image.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "on white";

    // Then the answer sheet as SVG, named so in capitals: its letters are
    // text, every one the sheet draws.
    answerChoices({false, true}, {true, true});
    platform_.fileAnswers.push_back(path("answers.SVG"));
    window_->trigger(ToolWindow::CmdExportPicture);
    const std::string svg = wholeFile(path("answers.SVG"));
    ASSERT_FALSE(svg.empty());
    const std::string answerTexts = svgTexts(QByteArray::fromStdString(svg));
    EXPECT_EQ(inkLetters(answerTexts), inkLetters(drawnTexts(window_->pictureSheets().answers)));
    EXPECT_NE(answerTexts.find("The answers"), std::string::npos);
    EXPECT_TRUE(settings_.pictureAnswers);
    EXPECT_TRUE(settings_.pictureSvg);

    // The dialogs come back as last left; without the heading, its words go.
    answerChoices({true, true}, {true, false});
    platform_.fileAnswers.push_back(path("bare"));
    window_->trigger(ToolWindow::CmdExportPicture);
    EXPECT_EQ(platform_.fileRequests.back().filterIndex, 2);
    const std::string bare = svgTexts(QByteArray::fromStdString(wholeFile(path("bare.svg"))));
    EXPECT_FALSE(bare.empty());
    EXPECT_EQ(bare.find("The answers"), std::string::npos);
    EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"answers.SVG", "bare.svg", "sheet.png"}));
    EXPECT_TRUE(platform_.messages.empty());
}

TEST_P(PictureCommandsTools, CopyPictureCopiesTheWorksheetWithTheHeadingLastChosen)
{
    platform_.clipboard = QStringLiteral("old text");
    window_->trigger(ToolWindow::CmdCopyPicture);
    EXPECT_TRUE(platform_.clipboard.isEmpty()) << "a picture, no text";
    ASSERT_FALSE(platform_.clipboardPng.isEmpty());
    EXPECT_EQ(QImage::fromData(platform_.clipboardPng, "PNG").size(), pictureOf(false, true).pixelSize());
    EXPECT_EQ(svgTexts(platform_.clipboardSvg), svgTexts(pictureOf(false, true).svg()));
    EXPECT_FALSE(window_->clipIcon()->isHidden());

    // An export without the heading: the copy leaves it out too, and still
    // copies the worksheet though the export was of the answers.
    answerChoices({false, true}, {true, false});
    platform_.fileAnswers.push_back(path("answers.png"));
    window_->trigger(ToolWindow::CmdExportPicture);
    window_->trigger(ToolWindow::CmdCopyPicture);
    EXPECT_EQ(QImage::fromData(platform_.clipboardPng, "PNG").size(), pictureOf(false, false).pixelSize());
    EXPECT_EQ(svgTexts(platform_.clipboardSvg), svgTexts(pictureOf(false, false).svg()));
    EXPECT_EQ(platform_.beeps, 0);
}

TEST_P(PictureCommandsTools, AFailedWriteTellsWhyAndKeepsTheOldFile)
{
    writeBytes(path("sheet.png"), "an older picture");
    const std::string before = wholeFile(path("sheet.png"));
    answerChoices({false, true}, {false, true});
    platform_.fileAnswers.push_back(path("sheet.png"));
    FileSizeLimit limit(200);
    ASSERT_TRUE(limit.holds());
    window_->trigger(ToolWindow::CmdExportPicture);
    limit.lift();

    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0].text,
              QStringLiteral("Device error!\n") + QString::fromStdString(path("sheet.png")));
    EXPECT_EQ(platform_.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(platform_.beeps, 1);
    EXPECT_EQ(wholeFile(path("sheet.png")), before);
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"sheet.png"}) << "no half-written file left";
    EXPECT_EQ(platform_.busyDepth, 0);
}

TEST_P(PictureCommandsTools, CancelInEitherDialogWritesNothing)
{
    struct Row {
        const char* name;
        bool okInChoices;
        std::size_t fileDialogs;
        PictureChoices stored;  // what the settings hold after
    };
    const Row rows[] = {
        // Cancel in the choices dialog forgets what was changed there.
        {"CancelChoices", false, 0, {false, true}},
        // OK there stores the choices, as in the print dialogs; Cancel in
        // the save dialog then writes nothing.
        {"CancelSaveDialog", true, 1, {true, false}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        settings_.pictureAnswers = false;
        settings_.pictureHeading = true;
        platform_.fileRequests.clear();
        answerChoices({false, true}, {true, false}, row.okInChoices);
        if (row.okInChoices)
            platform_.fileAnswers.push_back(std::nullopt);
        window_->trigger(ToolWindow::CmdExportPicture);
        EXPECT_EQ(platform_.fileRequests.size(), row.fileDialogs);
        EXPECT_EQ(settings_.pictureAnswers, row.stored.answers);
        EXPECT_EQ(settings_.pictureHeading, row.stored.heading);
        EXPECT_FALSE(settings_.pictureSvg);
        EXPECT_TRUE(filesIn(dir_).empty());
        EXPECT_TRUE(platform_.messages.empty());
        EXPECT_EQ(platform_.beeps, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SixTools, PictureCommandsTools, testing::ValuesIn(kTools), toolRowName);

// ---- The real dialogs and clipboard

class PictureRealDialogs : public PictureCommands {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(bringUpTool(ToolKind::Wordsearch, &desktop_)); }

    void TearDown() override
    {
        EXPECT_TRUE(script_.left().isEmpty()) << "never came: " << script_.left().join(", ").toStdString();
        EXPECT_TRUE(script_.unexpected.isEmpty()) << "unexpected: " << script_.unexpected.join(", ").toStdString();
        PictureCommands::TearDown();
    }

    QtPlatform desktop_;
    ModalScript script_;
};

// The keys choose the answer sheet without its heading; the save dialog's
// SVG type gives the bare name its extension, and replacing the file that
// is there is asked first.
TEST_F(PictureRealDialogs, KeysChooseTheSheetAndTheTypeAndReplacingIsAsked)
{
    writeBytes(path("lesson.svg"), "an older picture");
    bool sheetOffered = false;
    QString question;
    script_.on<ExportPictureDialog>("Export Picture", [&](ExportPictureDialog* d) {
        sheetOffered = d->answersButton()->isVisible() && d->worksheetButton()->hasFocus();
        pressKey(d, Qt::Key_Down);
        pressKey(d, Qt::Key_Tab);
        pressKey(d, Qt::Key_Space);
        pressKey(d, Qt::Key_Return);
    });
    script_.on<QFileDialog>("Export Picture save dialog", [&](QFileDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Export Picture"));
        auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        ASSERT_EQ(types->count(), 2);
        EXPECT_EQ(types->itemText(0), QStringLiteral("PNG image (*.png)"));
        EXPECT_EQ(types->itemText(1), QStringLiteral("SVG picture (*.svg)"));
        d->selectNameFilter(types->itemText(1));
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->setText(QStringLiteral("lesson"));
        pressKey(d, Qt::Key_Return);
    });
    script_.on<QMessageBox>("the question", [&](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    window_->trigger(ToolWindow::CmdExportPicture);

    EXPECT_TRUE(sheetOffered);
    EXPECT_EQ(question, QStringLiteral("lesson.svg already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(settings_.pictureAnswers);
    EXPECT_FALSE(settings_.pictureHeading);
    const std::string texts = svgTexts(QByteArray::fromStdString(wholeFile(path("lesson.svg"))));
    EXPECT_FALSE(texts.empty());
    EXPECT_EQ(texts, svgTexts(pictureOf(true, false).svg()));
    EXPECT_EQ(filesIn(dir_), std::vector<std::string>{"lesson.svg"});
}

TEST_F(PictureRealDialogs, CopyPictureOffersPngAndSvgOnly)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("old text"));
    window_->trigger(ToolWindow::CmdCopyPicture);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    QStringList formats = data->formats();
    formats.sort();
    EXPECT_EQ(formats, QStringList({"image/png", "image/svg+xml"}));
    const QImage pasted = QImage::fromData(data->data("image/png"), "PNG");
    EXPECT_EQ(pasted.size(), pictureOf(false, true).pixelSize());
    EXPECT_GT(pasted.width(), 300) << "a grid of several cells at 300 dpi";
}

}  // namespace
}  // namespace vantrel

#endif
