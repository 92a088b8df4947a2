#include "wordsearch/ui/wordsearch_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "core/ui/char_panel.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/print_job.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"
#include "wordsearch/ui/wordsq_options.h"
#include "wordsearch/wordsearch_file.h"
#include "wordsearch/wordsearch_output.h"

namespace vantrel {

namespace {

ToolWindowTraits wordsearchTraits()
{
    ToolWindowTraits t;
    t.kind = ToolKind::Wordsearch;
    t.title = QStringLiteral("Wordsearch Maker");
    t.background = QColor(0xC0, 0xFF, 0xFF);
    t.charPanelAt = QPoint(3345, 1680);
    t.helpPage = HelpPage::Wordsearch;
    t.ownExtension = ".vnw";
    t.acceptedExtensions = {".vnw", ".vns", ".vnx"};
    t.openFilter = QStringLiteral("Wordsearch Files (*.vnw)|*.vnw|All Compatible Files (*.vn*)|*.vn*|All Files (*.*)|*.*");
    t.saveFilter = QStringLiteral("WordSearch Puzzle (*.vnw)|*.vnw");
    return t;
}

// Twips of the puzzle picture's top-left corner in the content area.
constexpr double kBoxLeft = 2040;
constexpr double kBoxTop = 240;
constexpr double kCancelBoxWidth = 2775;
constexpr double kCancelBoxHeight = 1320;
// The longest stretch of steps in one event-loop turn.
constexpr qint64 kTurnBudgetNs = 8'000'000;

QColor colourOf(Rgb rgb)
{
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

// ---- PuzzleBox

PuzzleBox::PuzzleBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Box"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PuzzleBox::setDrawList(DrawList list)
{
    // The colour the old drawing ended in is where the new one starts.
    for (const DrawItem& item : list_.items) {
        if (const auto* text = std::get_if<DrawText>(&item); text && text->color)
            carried_ = *text->color;
        else if (const auto* line = std::get_if<DrawLine>(&item); line && line->color)
            carried_ = *line->color;
    }
    list_ = std::move(list);
    update();
}

void PuzzleBox::clear()
{
    setDrawList({});
}

void PuzzleBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Rgb colour = carried_;
    for (const DrawItem& item : list_.items) {
        if (const auto* text = std::get_if<DrawText>(&item)) {
            if (text->color)
                colour = *text->color;
            p.setFont(toQFont(text->font));
            p.setPen(colourOf(colour));
            const QFontMetricsF fm(p.font());
            p.drawText(QPointF(twipsToPixels(text->x), twipsToPixels(text->y) + fm.ascent()), toQString(text->text));
        } else if (const auto* line = std::get_if<DrawLine>(&item)) {
            if (line->color)
                colour = *line->color;
            p.setPen(QPen(colourOf(colour), line->width));
            p.drawLine(twipsPoint(line->x1, line->y1), twipsPoint(line->x2, line->y2));
        }
    }
}

// ---- WordsearchWindow

WordsearchWindow::WordsearchWindow(AppContext& context) : ToolWindow(context, wordsearchTraits()), doc_(context.settings())
{
    setObjectName(QStringLiteral("WordSearch"));
    hidden_ = new QWidget(content());
    hidden_->setObjectName(QStringLiteral("Hidden"));
    hidden_->setFocusPolicy(Qt::StrongFocus);
    hidden_->setGeometry(0, 0, 1, 1);

    editor_ = new WordListEditor(*this, *this, content());

    box_ = new PuzzleBox(content());
    box_->move(twipsPoint(kBoxLeft, kBoxTop));
    box_->hide();

    cancelBox_ = new QFrame(content());
    cancelBox_->setObjectName(QStringLiteral("CancelBox"));
    cancelBox_->setFrameShape(QFrame::Panel);
    cancelBox_->setFrameShadow(QFrame::Raised);
    cancelBox_->setAutoFillBackground(true);
    cancelBox_->setFixedSize(twipsSize(kCancelBoxWidth, kCancelBoxHeight));
    label3_ = new QLabel(QStringLiteral("Making up Puzzle"), cancelBox_);
    label3_->setAlignment(Qt::AlignCenter);
    label3_->setGeometry(twipsRect(0, 120, kCancelBoxWidth, 300));
    label4_ = new QLabel(QStringLiteral("Words fitted: 0"), cancelBox_);
    label4_->setAlignment(Qt::AlignCenter);
    label4_->setGeometry(twipsRect(0, 450, kCancelBoxWidth, 300));
    command1_ = new QPushButton(QStringLiteral("Cancel"), cancelBox_);
    command1_->setGeometry(twipsRect((kCancelBoxWidth - 1095) / 2, 810, 1095, 375));
    connect(command1_, &QPushButton::clicked, this, [this] {
        if (run_)
            run_->requestCancel();
    });
    cancelBox_->hide();

    timer1_.setSingleShot(true);
    timer1_.setInterval(20);
    connect(&timer1_, &QTimer::timeout, this, [this] { makeTimer_.start(); });
    makeTimer_.setSingleShot(true);
    makeTimer_.setInterval(1);
    connect(&makeTimer_, &QTimer::timeout, this, &WordsearchWindow::makingTurn);
    timer2_.setSingleShot(true);
    timer2_.setInterval(20);
    connect(&timer2_, &QTimer::timeout, this, &WordsearchWindow::finishMaking);

    options_ = new WordsqOptions(*this);
    context.addToolWindow(ToolKind::Wordsearch, this);
}

WordsearchWindow::~WordsearchWindow() = default;

std::array<std::string, 25> WordsearchWindow::words() const
{
    std::array<std::string, 25> out;
    for (int i = 0; i < 25; ++i)
        out[i] = doc_.word(i);
    return out;
}

std::array<std::string, 25> WordsearchWindow::clues() const
{
    std::array<std::string, 25> out;
    for (int i = 0; i < 25; ++i)
        out[i] = doc_.clue(i);
    return out;
}

void WordsearchWindow::storeWord(int row, const std::string& text)
{
    doc_.setWord(row, text);
}

void WordsearchWindow::storeClue(int row, const std::string& text)
{
    doc_.setClue(row, text);
}

bool WordsearchWindow::listMatchesSaved(const std::array<std::string, 25>& words,
                                        const std::array<std::string, 25>& clues) const
{
    return words == doc_.savedState().words && clues == doc_.savedState().clues;
}

void WordsearchWindow::setUpWindow()
{
    // The words in the boxes are what was handed over; everything else starts afresh.
    doc_.setUp();
    const bool any = editor_->anyWord();
    enableButton(ButtonMake, any);
    enableCommand(CmdCopyList, any);
    enableButton(ButtonSave, any);
    enableButton(ButtonPrint, false);
    enableCommand(CmdPrintAnswers, false);
    enableButton(ButtonShowInput, false);
    enableButton(ButtonShowPuzzle, false);
    enableButton(ButtonCopy, false);
    enableCommand(CmdCopyPuzzle, false);
    enableButton(ButtonCut, false);
    enableButton(ButtonUndo, false);
    enableButton(ButtonCharPanel, true);

    box_->hide();
    box_->clear();
    cancelBox_->hide();
    puzzleShowing_ = false;
    editor_->setLabelsVisible(true);
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    setCaptionFromName();
    editor_->startEditBurst();
    applySharedSetUp();
}

void WordsearchWindow::compareWithSaved()
{
    doc_.compareWithSaved();
}

void WordsearchWindow::runToolCommand(Command command)
{
    switch (command) {
    case CmdNew:
        newDocument();
        break;
    case CmdPrint:
        printWorksheet();
        break;
    case CmdPrintAnswers:
        printAnswers();
        break;
    case CmdUndo:
        editor_->undoEdit();
        break;
    case CmdMake:
        startMaking();
        break;
    case CmdCut:
        if (editor_->boxesVisible())
            editor_->cutText();
        break;
    case CmdCopy:
        if (editor_->boxesVisible())
            editor_->copyText();
        break;
    case CmdPaste:
        if (editor_->boxesVisible())
            editor_->pasteText(platform().clipboardText());
        break;
    case CmdCopyList:
        copyList();
        break;
    case CmdCopyPuzzle:
        copyPuzzle();
        break;
    case CmdShowInput:
        showWords();
        break;
    case CmdShowPuzzle:
        showPuzzle();
        break;
    case CmdOptions:
        showOptions();
        break;
    default:
        break;
    }
}

void WordsearchWindow::insertCharacter(unsigned char code)
{
    if (making())
        return;
    editor_->insertChar(code);
}

// ---- Making

void WordsearchWindow::sizeBox()
{
    const int n = doc_.settings().size;
    box_->setFixedSize(twipsSize(puzzleBoxWidth(n), puzzleBoxHeight(n)));
}

void WordsearchWindow::startMaking()
{
    if (run_ || !editor_->anyWord())
        return;
    box_->clear();
    box_->hide();
    hidden_->setFocus();
    editor_->setLabelsVisible(false);
    showCharPanelForView(false);
    run_ = doc_.startMaking(*random_);
    if (!run_)
        return;
    editor_->setBoxesVisible(false);
    sizeBox();
    box_->show();
    const double boxW = puzzleBoxWidth(doc_.settings().size);
    const double boxH = puzzleBoxHeight(doc_.settings().size);
    cancelBox_->move(twipsPoint((boxW - kCancelBoxWidth) / 2 + 1800, boxH / 2 - 660));
    label4_->setText(QStringLiteral("Words fitted: 0"));
    cancelBox_->show();
    cancelBox_->raise();
    longestTurnMs_ = 0;
    platform().setBusy(true);
    timer1_.start();
}

void WordsearchWindow::makingTurn()
{
    if (!run_)
        return;
    QElapsedTimer clock;
    clock.start();
    WordsearchGenerator::Status status = WordsearchGenerator::Status::Running;
    do {
        status = run_->step();
    } while (status == WordsearchGenerator::Status::Running && clock.nsecsElapsed() < kTurnBudgetNs);
    longestTurnMs_ = std::max(longestTurnMs_, clock.nsecsElapsed() / 1e6);
    label4_->setText(QString::fromStdString(run_->progressText()));
    switch (status) {
    case WordsearchGenerator::Status::Running:
        makeTimer_.start();
        break;
    case WordsearchGenerator::Status::Finished:
        timer2_.start();
        break;
    case WordsearchGenerator::Status::Cancelled:
        makingCancelled();
        break;
    }
}

void WordsearchWindow::requestCancel()
{
    if (!run_)
        return;
    if (run_->status() == WordsearchGenerator::Status::Finished) {
        // Only the drawing was left: finish at once.
        timer2_.stop();
        finishMaking();
        return;
    }
    timer1_.stop();
    makeTimer_.stop();
    run_->requestCancel();
    run_->step();
    makingCancelled();
}

void WordsearchWindow::makingCancelled()
{
    run_.reset();
    cancelBox_->hide();
    platform().setBusy(false);
    if (doc_.puzzle().puzzleExists)
        showPuzzle();
    else
        showWords();
}

void WordsearchWindow::finishMaking()
{
    if (!run_)
        return;
    const std::string message = run_->finishMessage();
    run_.reset();
    doc_.skipSnapshot = false;
    settings().modified = true;
    showPuzzle();
    platform().setBusy(false);
    if (!message.empty())
        platform().message(this, toQString(message), MessageButtons::Ok, MessageIcon::None);
    enableButton(ButtonPrint, true);
    enableCommand(CmdCopyPuzzle, true);
    enableCommand(CmdPrintAnswers, true);
    enableButton(ButtonSave, true);
    enableButton(ButtonShowInput, true);
    doc_.puzzle().puzzleExists = true;
}

// ---- Views

void WordsearchWindow::drawPuzzle()
{
    box_->setDrawList(vantrel::drawPuzzle(doc_, measure_));
    cancelBox_->hide();
    enableButton(ButtonShowPuzzle, false);
    enableCommand(CmdCopyList, false);
    enableButton(ButtonPaste, false);
    enableButton(ButtonCopy, false);
    enableButton(ButtonCut, false);
    enableButton(ButtonCharPanel, false);
    enableButton(ButtonUndo, false);
    enableButton(ButtonShowInput, true);
    puzzleShowing_ = true;
}

void WordsearchWindow::showPuzzle()
{
    platform().setBusy(true);
    editor_->setLabelsVisible(false);
    showCharPanelForView(false);
    enableButton(ButtonUndo, false);
    editor_->setBoxesVisible(false);
    box_->clear();
    sizeBox();
    box_->show();
    drawPuzzle();
    hidden_->setFocus();
    platform().setBusy(false);
}

void WordsearchWindow::showWords()
{
    platform().setBusy(true);
    doc_.takeSnapshot();
    box_->clear();
    box_->hide();
    puzzleShowing_ = false;
    enableButton(ButtonUndo, false);
    enableButton(ButtonCharPanel, true);
    enableButton(ButtonShowInput, false);
    editor_->setLabelsVisible(true);
    editor_->fillProgrammatically(words(), clues());
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    if (settings().charPanelShown)
        showCharPanelForView(true);
    enableButton(ButtonShowPuzzle, doc_.puzzle().puzzleExists);
    enableCommand(CmdCopyList, true);
    platform().setBusy(false);
    editor_->startEditBurst();
}

// ---- File

void WordsearchWindow::newDocument()
{
    if (!askSaveChanges())
        return;
    platform().setBusy(true);
    for (int b : {ButtonPrint, ButtonCopy, ButtonCut, ButtonSave, ButtonShowPuzzle, ButtonMake, ButtonShowInput,
                  ButtonUndo})
        enableButton(b, false);
    enableCommand(CmdPrintAnswers, false);
    enableCommand(CmdCopyList, false);
    enableCommand(CmdCopyPuzzle, false);
    box_->clear();
    box_->hide();
    puzzleShowing_ = false;
    enableButton(ButtonCharPanel, true);
    editor_->setLabelsVisible(true);
    doc_.newDocument();
    setCaptionFromName();
    editor_->fillProgrammatically({}, {});
    editor_->setBoxesVisible(true);
    editor_->focusBox(0);
    doc_.recordSaved();
    settings().modified = false;
    doc_.puzzle().puzzleExists = false;
    editor_->startEditBurst();
    if (settings().charPanelShown && charPanel()->isHidden())
        showCharPanelForView(true);
    platform().setBusy(false);
}

std::optional<QString> WordsearchWindow::writeFile(const std::string& path)
{
    const WordsearchWriteResult result = saveWordsearchFile(doc_, path);
    if (result.ok())
        return std::nullopt;
    return QString::fromStdString(result.message);
}

void WordsearchWindow::beforeOpenDialog()
{
    box_->hide();
    enableButton(ButtonCharPanel, true);
    editor_->setLabelsVisible(false);
}

void WordsearchWindow::openCancelled()
{
    if (commandEnabled(CmdShowInput)) {
        showPuzzle();
        return;
    }
    editor_->focusBox(0);
    editor_->setLabelsVisible(true);
    editor_->takeEditSnapshot();
}

std::optional<QString> WordsearchWindow::readFile(const std::string& path)
{
    editor_->setBoxesVisible(false);
    const WordsearchReadResult result = openWordsearchFile(doc_, path);
    editor_->fillProgrammatically(words(), clues());
    const bool any = doc_.hasAnyWord();
    enableButton(ButtonMake, any);
    enableCommand(CmdCopyList, any);
    enableButton(ButtonSave, true);
    if (!doc_.puzzle().puzzleExists) {
        enableCommand(CmdPrintAnswers, false);
        enableButton(ButtonPrint, false);
        enableCommand(CmdCopyPuzzle, false);
        showWords();
        editor_->focusBox(0);
    } else {
        enableButton(ButtonPrint, true);
        enableCommand(CmdCopyPuzzle, true);
        enableCommand(CmdPrintAnswers, true);
        showPuzzle();
    }
    enableButton(ButtonUndo, false);
    editor_->startEditBurst();
    if (result.ok())
        return std::nullopt;
    return QString::fromStdString(result.message);
}

void WordsearchWindow::leaving(std::optional<ToolKind>)
{
    // The list waits in the Crossword Maker's boxes, whichever way the user goes.
    context().parkedList.words = words();
    context().parkedList.clues = clues();
    editor_->clearAll();
    box_->clear();
    box_->hide();
    puzzleShowing_ = false;
}

// ---- Output

void WordsearchWindow::printWorksheet()
{
    if (!doc_.puzzle().puzzleExists)
        return;
    enableButton(ButtonUndo, false);
    PrintChoices choices;
    choices.showClueChoice = true;
    choices.ownCluesEnabled = doc_.hasAnyClue();
    choices.clueMode = settings().clueMode;
    runWorksheetJob(this, settings(), platform(), ToolKind::Wordsearch, choices,
                    [this](PrintSurface& surface) { printWorksheetBody(surface, doc_, measure_); });
}

void WordsearchWindow::printAnswers()
{
    if (!doc_.puzzle().puzzleExists)
        return;
    enableButton(ButtonUndo, false);
    runAnswerJob(this, settings(), platform(), ToolKind::Wordsearch, PrintChoices{},
                 [this](PrintSurface& surface) { printAnswerBody(surface, doc_, measure_); });
}

void WordsearchWindow::copyPuzzle()
{
    if (!doc_.puzzle().puzzleExists)
        return;
    showClipIcon();
    platform().setClipboardText(toQString(copyPuzzleText(doc_)));
}

void WordsearchWindow::copyList()
{
    platform().setClipboardText(toQString(copyListText(doc_, editor_->focusInClueColumn())));
}

void WordsearchWindow::showOptions()
{
    options_->prepare();
    platform().runDialog(*options_);
    const WordsearchChangeFlags flags = options_->flags();
    switch (applyOptionFlags(doc_, flags, puzzleShowing_, *random_)) {
    case WordsearchAfterOptions::Redraw:
        if (puzzleShowing_)
            showPuzzle();
        break;
    case WordsearchAfterOptions::MakeNewPuzzle:
        startMaking();
        break;
    case WordsearchAfterOptions::PuzzleDropped:
        enableButton(ButtonShowPuzzle, false);
        enableButton(ButtonPrint, false);
        enableCommand(CmdCopyPuzzle, false);
        enableCommand(CmdPrintAnswers, false);
        doc_.puzzle().puzzleExists = false;
        break;
    case WordsearchAfterOptions::Nothing:
        break;
    }
}

}  // namespace vantrel
