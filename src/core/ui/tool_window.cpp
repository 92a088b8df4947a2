#include "core/ui/tool_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "core/doc_paths.h"
#include "core/ui/artwork.h"
#include "core/ui/char_panel.h"
#include "core/ui/heading_dialogs.h"
#include "core/ui/picture_toolbar.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

const QString kShowCharsTip = QStringLiteral(" Show Extended Character Set ");
const QString kHideCharsTip = QStringLiteral(" Hide Extended Character Set ");

}  // namespace

ToolWindow::Command commandOfButton(int button)
{
    static const ToolWindow::Command commands[] = {
        ToolWindow::CmdToolbar, ToolWindow::CmdMainMenu, ToolWindow::CmdNew,      ToolWindow::CmdOpen,
        ToolWindow::CmdSave,    ToolWindow::CmdPrint,    ToolWindow::CmdCut,      ToolWindow::CmdCopy,
        ToolWindow::CmdPaste,   ToolWindow::CmdUndo,     ToolWindow::CmdMake,     ToolWindow::CmdShowInput,
        ToolWindow::CmdShowPuzzle, ToolWindow::CmdOptions, ToolWindow::CmdHeadings, ToolWindow::CmdCharPanel,
        ToolWindow::CmdCount};
    return commands[button];
}

int buttonOfCommand(ToolWindow::Command command)
{
    for (int b = 0; b < PictureToolbar::kCount; ++b)
        if (commandOfButton(b) == command)
            return b;
    return command == ToolWindow::CmdSaveAs ? ToolWindow::ButtonSave : -1;
}

ToolWindow::ToolWindow(AppContext& context, ToolWindowTraits traits) : context_(context), traits_(std::move(traits))
{
    setObjectName(traits_.title);
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    buildToolbarAndContent();
    buildMenus();

    setupTimer_.setSingleShot(true);
    setupTimer_.setInterval(20);
    connect(&setupTimer_, &QTimer::timeout, this, &ToolWindow::runSetUp);
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(500);
    connect(&saveTimer_, &QTimer::timeout, this, [this] { iconSave_->hide(); });
    clipTimer_.setSingleShot(true);
    clipTimer_.setInterval(500);
    connect(&clipTimer_, &QTimer::timeout, this, [this] { iconClip_->hide(); });

    // Design size 9600 x 7200 twips, centred on the screen; shown maximised.
    resize(twipsSize(9600, 7200));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    setCaptionFromName();
}

ToolWindow::~ToolWindow() = default;

void ToolWindow::buildToolbarAndContent()
{
    frame_ = new QWidget(this);
    frame_->setAutoFillBackground(true);
    QPalette palette = frame_->palette();
    palette.setColor(QPalette::Window, traits_.background);
    frame_->setPalette(palette);
    frame_->setMouseTracking(true);
    frame_->installEventFilter(this);
    setCentralWidget(frame_);
    setMouseTracking(true);

    toolbar_ = new PictureToolbar(QString::fromStdString(settings().buttonsFolder), frame_);
    toolbar_->move(0, 0);
    static const char* tips[PictureToolbar::kCount] = {
        " Hide Toolbar ", " Main Menu ", " New Worksheet ", " Open File ", " Save File ", " Print Worksheet ",
        " Cut ", " Copy ", " Paste ", " Undo", " Make Puzzle ", nullptr, " Show Puzzle ", " Show Options ",
        " Show Headings ", " Show Extended Character Set ", " Help "};
    for (int b = 0; b < PictureToolbar::kCount; ++b)
        if (tips[b])
            toolbar_->setTip(b, QString::fromLatin1(tips[b]));
    toolbar_->setTip(ButtonShowInput, traits_.textTool ? QStringLiteral(" Show Text ") : QStringLiteral(" Show Words "));
    connect(toolbar_, &PictureToolbar::clicked, this, &ToolWindow::onButton);

    content_ = new QWidget(frame_);
    content_->setObjectName(QStringLiteral("Picture1"));
    content_->setFixedSize(twipsSize(9600, 6600));
    content_->setMouseTracking(true);
    content_->installEventFilter(this);

    charPanel_ = new CharPanel(content_);
    charPanel_->move(twipsPoint(traits_.charPanelAt.x(), traits_.charPanelAt.y()));
    charPanel_->hide();
    connect(charPanel_, &CharPanel::chosen, this, [this](int, unsigned char code) { insertCharacter(code); });

    auto makeIcon = [this](int button, const QString& tip) {
        auto* icon = new QLabel(frame_);
        icon->setPixmap(QPixmap::fromImage(buttonImage(button, 1)));
        icon->setFixedSize(icon->pixmap().size());
        icon->setToolTip(tip);
        icon->hide();
        return icon;
    };
    iconSave_ = makeIcon(ButtonSave, QStringLiteral("Saving"));
    iconClip_ = makeIcon(ButtonPaste, QStringLiteral("Copied"));
    placeContent();
}

void ToolWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto add = [this](QMenu* menu, Command command, const QString& text, const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(text);
        if (!keys.isEmpty())
            a->setShortcut(keys);
        connect(a, &QAction::triggered, this, [this, command] { runCommand(command); });
        actions_[command] = a;
        return a;
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    add(file, CmdNew, QStringLiteral("&New"), QKeySequence(QStringLiteral("Ctrl+N")));
    add(file, CmdOpen, QStringLiteral("&Open"), QKeySequence(QStringLiteral("Ctrl+O")));
    add(file, CmdSave, QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")));
    add(file, CmdSaveAs, QStringLiteral("Sa&ve As..."));
    file->addSeparator();
    add(file, CmdPrint, QStringLiteral("&Print..."), QKeySequence(QStringLiteral("Ctrl+P")));
    add(file, CmdPrintAnswers, QStringLiteral("Print &Answers"));
    file->addSeparator();
    add(file, CmdMainMenu, QStringLiteral("&Main Menu"));
    file->addSeparator();
    add(file, CmdExit, QStringLiteral("&Exit "));

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    add(edit, CmdUndo, QStringLiteral("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    add(edit, CmdMake, QStringLiteral("&Make Puzzle"), QKeySequence(QStringLiteral("Ctrl+M")));
    edit->addSeparator();
    add(edit, CmdCut, QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    add(edit, CmdCopy, QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    add(edit, CmdPaste, QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    edit->addSeparator();
    add(edit, CmdCopyList, traits_.kind == ToolKind::Wordsearch ? QStringLiteral("&Copy &List") : QStringLiteral("Copy &List"));
    add(edit, CmdCopyPuzzle, QStringLiteral("Copy P&uzzle"));

    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    add(view, CmdShowInput, traits_.textTool ? QStringLiteral("&Text") : QStringLiteral("&Words"));
    add(view, CmdShowPuzzle, QStringLiteral("&Puzzle"));
    view->addSeparator();
    add(view, CmdOptions, QStringLiteral("&Options"));
    add(view, CmdHeadings, QStringLiteral("&Headings"));
    view->addSeparator();
    add(view, CmdCharPanel, QStringLiteral("&Extended Character Set"))->setCheckable(true);
    QAction* toolbarItem = add(view, CmdToolbar, traits_.textTool ? QStringLiteral("Tool&bar") : QStringLiteral("&Toolbar"));
    toolbarItem->setCheckable(true);
    toolbarItem->setChecked(true);

    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    static const ToolKind kinds[] = {ToolKind::Crossword,   ToolKind::Wordsearch,  ToolKind::WordScrambler,
                                     ToolKind::TextMaze,    ToolKind::CodeBreaker, ToolKind::TextScrambler};
    static const char* toolItems[] = {"&Crossword Maker", "&Wordsearch Maker", "Word &Scrambler",
                                      "Text &Maze",       "Code &Breaker",     "&Text Scrambler"};
    for (int i = 0; i < 6; ++i) {
        if (i == 3)
            tools->addSeparator();
        const ToolKind kind = kinds[i];
        QAction* a = tools->addAction(QString::fromLatin1(toolItems[i]));
        a->setEnabled(kind != traits_.kind && context_.hasTool(kind));
        connect(a, &QAction::triggered, this, [this, kind] { context_.switchTool(*this, kind); });
        toolsActions_[static_cast<int>(kind)] = a;
    }

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    connect(help->addAction(QStringLiteral("&General")), &QAction::triggered, this,
            [this] { context_.showHelp(HelpPage::General, this); });
    QMenu* helpTools = help->addMenu(QStringLiteral("&Tools"));
    static const HelpPage pages[] = {HelpPage::Crossword, HelpPage::Wordsearch,  HelpPage::WordScrambler,
                                     HelpPage::TextMaze,  HelpPage::CodeBreaker, HelpPage::TextScrambler};
    for (int i = 0; i < 6; ++i) {
        if (i == 3)
            helpTools->addSeparator();
        const HelpPage page = pages[i];
        connect(helpTools->addAction(QString::fromLatin1(toolItems[i])), &QAction::triggered, this,
                [this, page] { context_.showHelp(page, this); });
    }
    connect(help->addAction(QStringLiteral("&Printing")), &QAction::triggered, this,
            [this] { context_.showHelp(HelpPage::Printing, this); });
    connect(help->addAction(QStringLiteral("&About Vantrel")), &QAction::triggered, this,
            [this] { context_.showAbout(this); });

    menus_ = {file, edit, view, tools, help};
    for (QMenu* m : menus_) {
        connect(m, &QMenu::aboutToShow, this, [this] {
            if (isMaking())
                requestCancel();
        });
    }
    connect(edit, &QMenu::aboutToShow, this, &ToolWindow::editMenuOpening);
}

void ToolWindow::placeContent()
{
    if (!frame_)
        return;
    const int w = frame_->width();
    const int h = frame_->height();
    toolbar_->setFixedWidth(std::max(w, toolbar_->minimumWidth()));
    const int top = toolbar_->isVisible() ? toolbar_->height() : 0;
    const int x = std::max(0, w / 2 - twipsToPixels(4800));
    const int y = std::max(top, h / 2 - twipsToPixels(3600));
    content_->move(x, y);
    iconSave_->move(twipsToPixels(120), top + twipsToPixels(120));
    iconClip_->move(twipsToPixels(120) + iconSave_->width() + 4, top + twipsToPixels(120));
}

void ToolWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeContent();
}

void ToolWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isVisible() && !(windowState() & Qt::WindowMinimized))
        context_.shareWindowState(this, windowState());
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && (watched == frame_ || watched == content_))
        toolbar_->clearHighlight();
    if (event->type() == QEvent::Resize && watched == frame_)
        placeContent();
    return QMainWindow::eventFilter(watched, event);
}

void ToolWindow::bringUp()
{
    const Qt::WindowStates state = context_.windowState();
    if (state & Qt::WindowMaximized)
        showMaximized();
    else
        showNormal();
    raise();
    activateWindow();
    setupTimer_.start();
}

void ToolWindow::runSetUp()
{
    setupTimer_.stop();
    setUpWindow();
}

void ToolWindow::applySharedSetUp()
{
    const bool panel = settings().charPanelShown;
    charPanel_->setVisible(panel);
    actions_[CmdCharPanel]->setChecked(panel);
    toolbar_->setTip(ButtonCharPanel, panel ? kHideCharsTip : kShowCharsTip);
    toolbar_->setVisible(settings().toolbarShown);
    actions_[CmdToolbar]->setChecked(settings().toolbarShown);
    placeContent();
    enableButton(ButtonPaste, platform().clipboardHasText());
    refreshToolbar();
}

bool ToolWindow::commandEnabled(Command command) const
{
    return actions_[command]->isEnabled();
}

void ToolWindow::enableCommand(Command command, bool enabled)
{
    const int button = buttonOfCommand(command);
    if (button >= 0 && command != CmdSaveAs) {
        enableButton(button, enabled);
        return;
    }
    actions_[command]->setEnabled(enabled);
}

void ToolWindow::enableButton(int button, bool enabled)
{
    toolbar_->enableButton(button, enabled);
    const Command command = commandOfButton(button);
    if (command != CmdCount)
        actions_[command]->setEnabled(enabled);
    if (button == ButtonSave)
        actions_[CmdSaveAs]->setEnabled(enabled);
}

void ToolWindow::refreshToolbar()
{
    toolbar_->refresh();
}

void ToolWindow::trigger(Command command)
{
    if (actions_[command]->isEnabled())
        actions_[command]->trigger();
}

void ToolWindow::clickButton(int button)
{
    if (!toolbar_->isButtonEnabled(button))
        return;
    toolbar_->mousePressed(button);
    toolbar_->mouseReleased(button, true);
}

void ToolWindow::onButton(int button)
{
    if (button == ButtonHelp) {
        if (isMaking())
            requestCancel();
        context_.showHelp(traits_.helpPage, this);
        return;
    }
    runCommand(commandOfButton(button));
}

void ToolWindow::runCommand(Command command)
{
    // A command chosen while a puzzle is being made first cancels the making,
    // so that it acts on the document as it was before.
    if (isMaking())
        requestCancel();
    switch (command) {
    case CmdToolbar:
        toggleToolbar();
        return;
    case CmdCharPanel:
        toggleCharPanel();
        return;
    case CmdMainMenu:
        context_.returnToMainMenu(*this);
        return;
    case CmdExit:
        if (askSaveChanges())
            context_.endProgram();
        return;
    case CmdOpen:
        openDocument();
        return;
    case CmdSave:
        saveDocument();
        return;
    case CmdSaveAs:
        saveDocumentAs();
        return;
    case CmdHeadings: {
        HeadingsDialog dialog(context_.settings(), context_.platform(), this);
        dialog.prepare();
        context_.platform().runDialog(dialog);
        return;
    }
    default:
        runToolCommand(command);
        return;
    }
}

void ToolWindow::editMenuOpening()
{
    if (!platform().clipboardHasText())
        enableButton(ButtonPaste, false);
    else if (!puzzleShowing())
        enableButton(ButtonPaste, true);
}

void ToolWindow::toggleToolbar()
{
    const bool shown = !toolbar_->isVisible();
    toolbar_->setVisible(shown);
    actions_[CmdToolbar]->setChecked(shown);
    settings().toolbarShown = shown;
    placeContent();
}

void ToolWindow::toggleCharPanel()
{
    const bool shown = !charPanel_->isVisible();
    charPanel_->setVisible(shown);
    actions_[CmdCharPanel]->setChecked(shown);
    settings().charPanelShown = shown;
    toolbar_->setTip(ButtonCharPanel, shown ? kHideCharsTip : kShowCharsTip);
}

void ToolWindow::showCharPanelForView(bool shown)
{
    charPanel_->setVisible(shown);
    actions_[CmdCharPanel]->setChecked(shown);
}

void ToolWindow::setCaptionFromName()
{
    const std::string& name = settings().documentName;
    setWindowTitle(QStringLiteral("Vantrel - ") + traits_.title + QStringLiteral(" - ") +
                   (name.empty() ? QStringLiteral("Untitled") : QString::fromStdString(name)));
}

bool ToolWindow::askSaveChanges()
{
    AppSettings& s = settings();
    const bool remembered = s.modified;
    compareWithSaved();
    if (!s.modified || !commandEnabled(CmdSave))
        return true;
    const QString text = s.documentName.empty()
                             ? QStringLiteral("Save file?")
                             : QStringLiteral("Save changes to ") + QString::fromStdString(s.documentName) + QLatin1Char('?');
    switch (platform().message(this, text, MessageButtons::YesNoCancel, MessageIcon::None)) {
    case MessageAnswer::Yes:
        saveDocument();
        if (s.saveCancelled) {
            s.modified = remembered;
            return false;
        }
        return true;
    case MessageAnswer::No:
        return true;
    default:
        s.modified = remembered;
        return false;
    }
}

void ToolWindow::showSaveIcon()
{
    iconSave_->show();
    iconSave_->raise();
}

void ToolWindow::showClipIcon()
{
    iconClip_->show();
    iconClip_->raise();
    clipTimer_.start();
}

void ToolWindow::finishSave(bool ok, const std::optional<QString>& error)
{
    AppSettings& s = settings();
    if (!ok) {
        iconSave_->hide();
        s.saveCancelled = true;
        platform().beep();
        platform().message(this, error.value_or(QStringLiteral("Error writing file!")), MessageButtons::Ok,
                           MessageIcon::None);
        return;
    }
    s.documentName = documentNameOf(s.documentPath);
    s.modified = false;
    setCaptionFromName();
    saveTimer_.start();
}

bool ToolWindow::saveDocument()
{
    AppSettings& s = settings();
    s.saveCancelled = false;
    if (s.documentName.empty())
        return saveDocumentAs();
    s.documentPath = s.currentFolder + s.documentName + traits_.ownExtension;
    platform().setBusy(true);
    showSaveIcon();
    const std::optional<QString> error = writeFile(s.documentPath);
    finishSave(!error, error);
    platform().setBusy(false);
    return !error;
}

bool ToolWindow::saveDocumentAs()
{
    AppSettings& s = settings();
    s.saveCancelled = false;
    FileDialogRequest request;
    request.save = true;
    request.title = QStringLiteral("Save As");
    request.folder = s.currentFolder;
    request.fileName = s.documentName.empty() ? "*" + traits_.ownExtension : s.documentName;
    request.filter = traits_.saveFilter;
    request.filterIndex = 1;
    const std::optional<std::string> chosen = platform().fileDialog(this, request);
    if (!chosen) {
        s.saveCancelled = true;
        return false;
    }
    const SaveTarget target = saveAsTarget(*chosen, traits_.ownExtension);
    s.currentFolder = target.folder;
    s.documentPath = target.path;
    platform().setBusy(true);
    showSaveIcon();
    const std::optional<QString> error = writeFile(s.documentPath);
    finishSave(!error, error);
    platform().setBusy(false);
    return !error;
}

void ToolWindow::openDocument()
{
    if (!askSaveChanges())
        return;
    AppSettings& s = settings();
    const std::string rememberedName = s.documentName;
    s.documentName.clear();
    beforeOpenDialog();

    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.folder = s.currentFolder;
    request.fileName = "*" + traits_.ownExtension;
    request.filter = traits_.openFilter;
    request.filterIndex = 1;
    std::string chosen;
    for (;;) {
        const std::optional<std::string> answer = platform().fileDialog(this, request);
        if (!answer) {
            s.documentName = rememberedName;
            setCaptionFromName();
            openCancelled();
            return;
        }
        // The ending must be exactly one of the accepted ones, letter case
        // included; anything else shows the dialog again.
        bool accepted = false;
        for (const std::string& ext : traits_.acceptedExtensions)
            accepted = accepted || (answer->size() >= ext.size() && answer->compare(answer->size() - ext.size(), ext.size(), ext) == 0);
        if (accepted) {
            chosen = *answer;
            break;
        }
    }

    s.documentPath = chosen;
    const std::optional<QString> error = readFile(chosen);
    s.currentFolder = folderOf(chosen);
    const bool own = chosen.size() >= traits_.ownExtension.size() &&
                     chosen.compare(chosen.size() - traits_.ownExtension.size(), traits_.ownExtension.size(),
                                    traits_.ownExtension) == 0;
    if (error) {
        // A document read only in part stays untitled, so that Save asks for
        // a name and never writes the part over the damaged file.
        s.documentName.clear();
        s.documentPath.clear();
        platform().beep();
        platform().message(this, *error, MessageButtons::Ok, MessageIcon::None);
    } else {
        s.documentName = own ? documentNameOf(chosen) : std::string();
        if (!own)
            s.documentPath.clear();
    }
    setCaptionFromName();
    s.modified = false;
}

void ToolWindow::closeEvent(QCloseEvent* event)
{
    if (context_.ending()) {
        event->accept();
        return;
    }
    if (isMaking())
        requestCancel();
    if (!askSaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    context_.endProgram();
}

}  // namespace vantrel
