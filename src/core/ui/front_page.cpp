/*
 * Builds the main menu window and the splash window. FrontPage lays six buttons and six clickable
 * pictures on a content widget of fixed size, indexed k from 0 to 5. toolOf(k) maps each index to
 * a tool, and the Tools menu and the Help > Tools submenu follow the same order. A button click, a
 * picture double-click and a Tools item all go through open(k). updateAvailableTools enables or
 * disables the three controls of each index together. Positions and sizes are in twips and are
 * turned into pixels by the twips helpers.
 */
#include "core/ui/front_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QScreen>

#include "core/ui/app_context.h"
#include "core/ui/artwork.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// Moves the widget so that its present size sits in the middle of the primary screen's available
// area; with no primary screen it stays where it is. It reads width() and height(), so the size
// must be set before it runs.
void centreOnScreen(QWidget& w)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(area.x() + (area.width() - w.width()) / 2, area.y() + (area.height() - w.height()) / 2);
    }
}

// Top-left corners in twips of the buttons and of the pictures, by index k. The first three share
// one row and the last three a lower row. The constructor gives every button 2055 by 495 twips and
// every picture 1680 by 1215.
const int kButtonAt[6][2] = {{1020, 2340}, {3780, 2340}, {6660, 2340}, {1020, 4980}, {3780, 4980}, {6660, 4980}};
const int kPictureAt[6][2] = {{1220, 1080}, {3960, 1080}, {6840, 1080}, {1200, 3720}, {3960, 3720}, {6840, 3720}};

}  // namespace

// Only a left press on an enabled picture emits clicked, so the picture of an unavailable tool
// ignores clicks.
void ClickPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        emit clicked();
}

// Qt delivers a press before the double-click, so clicked (focus to the button) comes before
// doubleClicked (open the tool).
void ClickPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        emit doubleClicked();
}

// k is used as an index into menuOrder() with no check of its range; every caller in this file
// passes 0 to 5.
ToolKind FrontPage::toolOf(int k)
{
    return menuOrder()[k];
}

FrontPage::FrontPage(AppContext& context) : context_(context)
{
    setObjectName(QStringLiteral("FrontPage"));
    setWindowTitle(QStringLiteral("Vantrel"));
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    // The frame fills the window with the background colour; content_ sits on it at a fixed size,
    // and resizeEvent keeps it centred.
    auto* frame = new QWidget(this);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
    frame->setPalette(pal);
    setCentralWidget(frame);

    content_ = new QWidget(frame);
    content_->setObjectName(QStringLiteral("Picture1"));
    content_->setFixedSize(twipsSize(9600, 6600));

    auto* title = new QLabel(QStringLiteral("Vantrel"), content_);
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPointSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette white = title->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    title->setPalette(white);
    title->setGeometry(twipsRect(0, 240, 9600, 720));

    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSizeF(8.25);
    buttonFont.setBold(true);
    // Each index wires three routes: the button opens the tool, one click on the picture only
    // moves focus to its button, and a double click opens the tool. Each lambda captures k by
    // value, so it keeps its own index.
    for (int k = 0; k < 6; ++k) {
        auto* b = new QPushButton(toolEntry(toolOf(k)).buttonCaption, content_);
        b->setObjectName(QStringLiteral("ComOption(%1)").arg(k));
        b->setFont(buttonFont);
        b->setGeometry(twipsRect(kButtonAt[k][0], kButtonAt[k][1], 2055, 495));
        connect(b, &QPushButton::clicked, this, [this, k] { open(k); });
        buttons_[k] = b;

        auto* pic = new ClickPicture(content_);
        pic->setObjectName(QStringLiteral("ClicPic(%1)").arg(k));
        pic->setPixmap(QPixmap::fromImage(vantrel::toolPicture(k)));
        pic->setScaledContents(true);
        pic->setGeometry(twipsRect(kPictureAt[k][0], kPictureAt[k][1], 1680, 1215));
        connect(pic, &ClickPicture::clicked, this, [this, k] { buttons_[k]->setFocus(); });
        connect(pic, &ClickPicture::doubleClicked, this, [this, k] { open(k); });
        pictures_[k] = pic;
    }

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    exit_ = file->addAction(QStringLiteral("E&xit "));
    connect(exit_, &QAction::triggered, this, [this] { context_.endProgram(); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(help->addAction(QStringLiteral("&General")), &QAction::triggered, this,
            [this] { context_.showHelp(HelpPage::General, this); });
    QMenu* helpTools = help->addMenu(QStringLiteral("&Tools"));
    for (int k = 0; k < 6; ++k) {
        // The separators come before the fourth entry, so both menus split into the same two
        // groups of three as the rows of buttons.
        if (k == 3) {
            tools->addSeparator();
            helpTools->addSeparator();
        }
        const ToolEntry& entry = toolEntry(toolOf(k));
        QAction* a = tools->addAction(entry.toolsMenuText);
        connect(a, &QAction::triggered, this, [this, k] { open(k); });
        toolsActions_[k] = a;
        // The help page is copied into the lambda, so the connection does not keep a reference to
        // the entry.
        const HelpPage page = entry.helpPage;
        connect(helpTools->addAction(entry.toolsMenuText), &QAction::triggered, this,
                [this, page] { context_.showHelp(page, this); });
    }
    connect(help->addAction(QStringLiteral("&Printing")), &QAction::triggered, this,
            [this] { context_.showHelp(HelpPage::Printing, this); });
    connect(help->addAction(QStringLiteral("&About Vantrel")), &QAction::triggered, this,
            [this] { context_.showAbout(this); });
    // F1 shows the general page, the one of the main menu.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { context_.showHelp(HelpPage::General, this); });

    // The size must be set before centreOnScreen, which centres by it. updateAvailableTools then
    // disables the controls of tools that do not exist yet.
    resize(twipsSize(9600, 7200));
    centreOnScreen(*this);
    updateAvailableTools();
}

// Nothing here watches for tools being added, so this must be called again whenever
// AppContext::hasTool would give a different answer.
void FrontPage::updateAvailableTools()
{
    for (int k = 0; k < 6; ++k) {
        const bool available = context_.hasTool(toolOf(k));
        buttons_[k]->setEnabled(available);
        pictures_[k]->setEnabled(available);
        toolsActions_[k]->setEnabled(available);
    }
}

// The tool is checked again here, so whichever route reaches this opens nothing for a tool that
// AppContext lacks.
void FrontPage::open(int k)
{
    if (context_.hasTool(toolOf(k)))
        context_.openTool(toolOf(k), this);
}

void FrontPage::closeEvent(QCloseEvent* event)
{
    // The main menu holds no document: closing it ends the program at once.
    event->accept();
    context_.endProgram();
}

void FrontPage::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The base class handles the event first. A change while the window is hidden, or one that
    // leaves it minimised, is not shared.
    if (event->type() == QEvent::WindowStateChange && isVisible() && !(windowState() & Qt::WindowMinimized))
        context_.shareWindowState(this, windowState());
}

void FrontPage::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const QWidget* frame = centralWidget();
    // 4800 and 3300 twips are half of the content's 9600 by 6600. Example: if twipsToPixels(4800)
    // is 320 and the frame is 1000 px wide, x = 500 - 320 = 180. When the frame is smaller than
    // the content, std::max holds the corner at 0, so the content's top-left stays in view.
    content_->move(std::max(0, frame->width() / 2 - twipsToPixels(4800)),
                   std::max(0, frame->height() / 2 - twipsToPixels(3300)));
}

// A frameless splash-screen window that stays on top, fixed at 5085 by 3885 twips, with the wait
// cursor over it only.
SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Start"));
    setFixedSize(twipsSize(5085, 3885));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(splashPicture()));
    picture->setScaledContents(true);
    picture->setGeometry(twipsRect(1920, 600, 1335, 1095));
    auto* name = new QLabel(QStringLiteral("Vantrel"), this);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(36);
    f.setBold(true);
    name->setFont(f);
    QPalette red = name->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0, 0));
    name->setPalette(red);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The label spans the full width() set above by setFixedSize, so its centred text is centred
    // in the window.
    name->setGeometry(QRect(0, twipsToPixels(2040), width(), twipsToPixels(1200)));
    centreOnScreen(*this);
    setCursor(Qt::WaitCursor);
}

}  // namespace vantrel
