/*
 * Drives one seeded random "teacher" through a Qt program under test, one turn at a time. Each
 * turn first fills the scripted platform's answer queues (message boxes, file names, fonts, print
 * choices, previews, dialog handlers), then takes one random action in the current tool window or
 * the main menu, then settles any making still running. The dialog handlers call answerDialog,
 * which fills and closes the dialog and appends to dialogNotes_; menu and toolbar choices record
 * save and switch flags in the turn's ActionNotes through notes_. notes_ is only valid inside
 * takeTurn, so every helper that writes notes must run within it.
 */
#include "monkey/monkey_actor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "core/ui/heading_dialogs.h"
#include "core/ui/making_runner.h"
#include "core/ui/options_dialog.h"
#include "core/ui/picture_toolbar.h"
#include "monkey/monkey_tools.h"
#include "support/file_lines.h"

namespace fs = std::filesystem;

namespace vantrel {

namespace {

// Binary mode writes the bytes exactly as built, so the CR removal in the "line ends LF" case
// survives. Truncation lets a later damaged copy reuse the same name.
void writeContent(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// sendEvent delivers synchronously, so the widget has handled both press and release before this
// returns. Plain characters are sent with key code 0 and only their text.
void sendKey(QWidget* to, int key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(to, &release);
}

// Each character becomes its own press/release pair. A newline becomes a Return key carrying "\r",
// so multi-line texts reach an editor as Enter presses rather than as a raw LF.
void typeText(QWidget* to, const QString& text)
{
    for (QChar c : text) {
        if (c == QChar('\n'))
            sendKey(to, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else
            sendKey(to, 0, Qt::NoModifier, QString(c));
    }
}
// Only OptionsDialog and HeadingDialogBase expose their buttons. Any other dialog yields null, and
// answerDialog then closes it without filling it.
QPushButton* okOf(QDialog& d)
{
    if (auto* o = dynamic_cast<OptionsDialog*>(&d))
        return o->okButton();
    if (auto* h = dynamic_cast<HeadingDialogBase*>(&d))
        return h->okButton();
    return nullptr;
}

QPushButton* cancelOf(QDialog& d)
{
    if (auto* o = dynamic_cast<OptionsDialog*>(&d))
        return o->cancelButton();
    if (auto* h = dynamic_cast<HeadingDialogBase*>(&d))
        return h->cancelButton();
    return nullptr;
}

// Walks up the parent chain and prepends each QMenu title, skipping non-menu parents. An action
// under submenu "Puzzle" of "&File" gives "&File/Puzzle/<text>". Titles keep their ampersands.
std::string menuPath(const QAction* a)
{
    std::string path;
    for (QObject* o = a->parent(); o; o = o->parent())
        if (auto* m = qobject_cast<QMenu*>(o))
            path = m->title().toStdString() + "/" + path;
    return path + a->text().toStdString();
}

// The enabled items of a window's menus, with the top menu of each.
void collectActions(QMenu* top, QMenu* menu, std::vector<std::pair<QMenu*, QAction*>>& out)
{
    // Separators, hidden items and disabled items are skipped. Submenus are recursed with the same
    // top menu, so menuCommand can emit aboutToShow on the menu a user would actually open.
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        if (a->menu())
            collectActions(top, a->menu(), out);
        else
            out.emplace_back(top, a);
    }
}

// Only enabled top-level menus are searched, in menu bar order. The result is empty when every
// menu or item is disabled.
std::vector<std::pair<QMenu*, QAction*>> menuItems(QMainWindow& w)
{
    std::vector<std::pair<QMenu*, QAction*>> out;
    for (QAction* a : w.menuBar()->actions())
        if (a->menu() && a->isEnabled())
            collectActions(a->menu(), a->menu(), out);
    return out;
}

}  // namespace

// notes_ must be set before scriptAnswers, because damagedCopy writes into the notes while answers
// are drawn. Answers are scripted before act so that dialogs opened by the action can consume
// them.
std::string MonkeyActor::takeTurn(ActionNotes& notes)
{
    notes_ = &notes;
    scriptAnswers();
    dialogNotes_.clear();
    std::string what = act();
    settle(what);
    // Each path chosen in an Open dialog this turn is described by its file name and by howMade.
    // Empty choices (a cancelled Open) are skipped.
    for (const std::optional<std::string>& chosen : program_.platform().openChoices)
        if (chosen)
            dialogNotes_ += " {open " + fs::path(*chosen).filename().string() + ": " +
                            howMade(*chosen, notes, program_.samples()) + "}";
    // Cleared so no helper can write into notes that belong to a finished turn.
    notes_ = nullptr;
    return what + dialogNotes_;
}

// ---- Answers to the dialogs

std::string MonkeyActor::damagedCopy()
{
    // Candidates are the program's worksheet files plus the samples. If there are none, the copy
    // starts empty with ".vnw".
    std::vector<std::string> sources = program_.worksheetFiles();
    sources.insert(sources.end(), program_.samples().begin(), program_.samples().end());
    std::string bytes;
    std::string ext = ".vnw";
    if (!sources.empty()) {
        const std::string source = pick(sources);
        bytes = wholeFile(source);
        ext = fs::path(source).extension().string();
    }
    // Sometimes read as a sibling's type.
    if (chance(20)) {
        // The extension is mapped to the tool that owns it, with Wordsearch as the fallback. One
        // of that tool's accepted extensions is then drawn, which may be the same extension again.
        const ToolKind kind = ownerOf("x" + ext).value_or(ToolKind::Wordsearch);
        ext = pick(toolEntry(kind).acceptedExtensions);
    }
    std::string how;
    // Draws 0–6. Cases 1 and 2 share one branch, so a replaced line is twice as likely as any
    // other damage; 6 reaches the default.
    switch (below(7)) {
    case 0:
        how = "cut";
        // A non-empty file is always cut shorter: 100 bytes become 0–99 bytes.
        bytes.resize(bytes.empty() ? 0 : static_cast<std::size_t>(below(static_cast<int>(bytes.size()))));
        break;
    case 1:
    case 2: {
        // A line replaced by something that does not belong there.
        static const std::vector<std::string> junk = {"",    "abc",      "\"open quote", "99999999", "-1",   ",,,",
                                                      "1e9", "\x01\x02", "-32768",       "70000",    "\"\"", "-"};
        std::vector<std::string> lines = textLines(bytes);
        if (!lines.empty())
            lines[static_cast<std::size_t>(below(static_cast<int>(lines.size())))] = pick(junk) + "\r";
        bytes.clear();
        for (const std::string& l : lines)
            bytes += l + "\n";
        how = "line replaced";
        break;
    }
    case 3: {
        // A line left out.
        std::vector<std::string> lines = textLines(bytes);
        if (!lines.empty())
            lines.erase(lines.begin() + below(static_cast<int>(lines.size())));
        bytes.clear();
        for (const std::string& l : lines)
            bytes += l + "\n";
        how = "line left out";
        break;
    }
    case 4:
        how = "empty";
        bytes.clear();
        break;
    case 5:
        how = "bytes flipped";
        // At most three positions are overwritten with any byte value 0–255. Two draws can hit the
        // same index, and an empty file is left alone.
        for (int i = 0; i < 3 && !bytes.empty(); ++i)
            bytes[static_cast<std::size_t>(below(static_cast<int>(bytes.size())))] = static_cast<char>(below(256));
        break;
    default:
        how = "line ends LF";
        std::erase(bytes, '\r');
        break;
    }
    // Only three names exist (damaged0 to damaged2), so later copies overwrite earlier ones of the
    // same extension.
    const std::string path = program_.folder() + "/damaged" + std::to_string(below(3)) + ext;
    writeContent(path, bytes);
    // The stamp and description let the checks recognise a file the monkey itself wrote and report
    // how it was damaged.
    notes_->monkeyWrites[path] = stampOf(path);
    notes_->madeFiles[path] = "damaged: " + how;
    return path;
}

std::optional<std::string> MonkeyActor::fileAnswer()
{
    const ToolWindow* w = program_.current();
    const std::string own = w ? w->traits().ownExtension : std::string(".vnw");
    // Buckets of r: 0–13 cancel, 14–33 an existing worksheet, 34–45 a damaged copy, 46–53 a
    // sample, 54–57 a missing file, 58–61 a missing folder, 62–65 an odd extension, 66–99 a Save
    // As name. Empty lists fall through: r = 20 with no worksheets returns a damaged copy, and r =
    // 50 with no samples returns a missing path.
    const int r = below(100);
    if (r < 14)
        return std::nullopt;
    if (r < 34) {
        const std::vector<std::string> files = program_.worksheetFiles();
        if (!files.empty())
            return pick(files);
    }
    if (r < 46)
        return damagedCopy();
    if (r < 54 && !program_.samples().empty())
        return pick(program_.samples());
    // In a tool window the missing file carries an extension that tool accepts. From the main menu
    // it uses ".vnw".
    if (r < 58)
        return program_.folder() + "/missing" + (w ? pick(toolEntry(w->kind()).acceptedExtensions) : own);
    if (r < 62)
        return program_.folder() + "/no folder/name" + own;
    if (r < 66) {
        static const std::vector<std::string> odd = {".VNW", ".txt", "", ".", ".TXS", ".vn"};
        return program_.folder() + "/odd" + pick(odd);
    }
    // A name for Save As, mostly with the tool's own extension.
    static const std::vector<std::string> endings = {"", ".txt", ".a.b", ".vnw", ".txm", ".vns"};
    // Half of the Save As names use the tool's own extension; the rest draw from the mixed
    // endings, some of which are wrong.
    const std::string ending = chance(50) ? own : pick(endings);
    static const std::vector<std::string> names = {"sheet", "week 3", "ab", "Quiz", "x"};
    return program_.folder() + "/" + pick(names) + ending;
}

std::optional<FontSpec> MonkeyActor::fontAnswer()
{
    // A quarter of font dialogs are cancelled. Otherwise each face and size is equally likely, and
    // bold and italic are drawn independently.
    if (chance(25))
        return std::nullopt;
    static const std::vector<std::string> faces = {"Arial",       "Times New Roman", "Courier New", "MS Sans Serif",
                                                   "DejaVu Sans", "Comic, Sans",     "Serif"};
    static const std::vector<int> sizes = {1, 6, 8, 10, 12, 14, 18, 24, 36, 48, 72};
    FontSpec f;
    f.name = pick(faces);
    f.size = static_cast<std::int16_t>(pick(sizes));
    f.bold = chance(30);
    f.italic = chance(30);
    return f;
}

ScriptedPlatform::PrintAnswer MonkeyActor::printAnswer()
{
    ScriptedPlatform::PrintAnswer answer;
    // 55% recording, 41% cancel, 4% PDF. Of the PDF answers, 80% go into the folder and the rest
    // into a folder that is not there.
    const int r = below(100);
    if (r < 55) {
        answer.kind = ScriptedPlatform::PrintAnswer::Recording;
    } else if (r < 96) {
        answer.kind = ScriptedPlatform::PrintAnswer::Cancel;
    } else {
        answer.kind = ScriptedPlatform::PrintAnswer::Pdf;
        answer.pdfPath = chance(80) ? program_.folder() + "/sheet.pdf" : program_.folder() + "/no folder/sheet.pdf";
    }
    return answer;
}

// Every answer an action may need, drawn before it.
void MonkeyActor::scriptAnswers()
{
    MonkeyPlatform& p = program_.platform();
    // Queues are cleared first, so answers left unused by the previous turn are never consumed by
    // this one.
    p.messageAnswers.clear();
    p.fileAnswers.clear();
    p.fontAnswers.clear();
    p.printAnswers.clear();
    p.previewAnswers.clear();
    p.dialogHandlers.clear();
    for (int i = 0; i < 3; ++i) {
        // 30% Yes, 45% No, 25% Cancel.
        const int r = below(100);
        p.messageAnswers.push_back(r < 30 ? MessageAnswer::Yes : r < 75 ? MessageAnswer::No : MessageAnswer::Cancel);
    }
    for (int i = 0; i < 3; ++i)
        p.fileAnswers.push_back(fileAnswer());
    for (int i = 0; i < 3; ++i)
        p.fontAnswers.push_back(fontAnswer());
    for (int i = 0; i < 2; ++i)
        p.printAnswers.push_back(printAnswer());
    // The print preview: Print (on to the print dialog) or Back.
    for (int i = 0; i < 3; ++i)
        p.previewAnswers.push_back(chance(60));
    for (int i = 0; i < 6; ++i)
        p.dialogHandlers.push_back([this](QDialog& d) { return answerDialog(d); });
}

// Changes one control of a dialog as a user would.
void MonkeyActor::changeControl(QDialog& d, std::string& what)
{
    // Only controls visible within the dialog and enabled are candidates. Labels are included
    // because some act as clickable pictures.
    std::vector<QWidget*> controls;
    for (QWidget* c : d.findChildren<QWidget*>()) {
        if (!c->isVisibleTo(&d) || !c->isEnabled())
            continue;
        if (qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c) || qobject_cast<QPlainTextEdit*>(c) ||
            qobject_cast<QComboBox*>(c) || qobject_cast<QLabel*>(c))
            controls.push_back(c);
    }
    if (controls.empty())
        return;
    QWidget* c = pick(controls);
    static const std::vector<QString> values = {"",   "0",  "1",  "2", "5", "8",  "12", "15",    "20", "25", "26", "30",
                                                "40", "99", "-1", "x", "é", "\"", "5a", "65536", " 7", "*",  "#",  "3"};
    static const std::vector<QString> texts = {
        "Name:", "Find the words", "", "Line one\nLine two", "\"Quoted\"", QString(120, 'w'), "Ünï é", "Ωmega", "a,b"};
    if (auto* edit = qobject_cast<QLineEdit*>(c)) {
        // Line edits get 70% short values and 30% longer texts. Selecting all first (80%) makes
        // the typing replace the content; otherwise it is inserted at the cursor.
        const QString v = chance(70) ? pick(values) : pick(texts);
        edit->setFocus();
        if (chance(80))
            edit->selectAll();
        typeText(edit, v);
        what += " type(" + printable(v) + ")";
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(c)) {
        const QString v = pick(texts);
        plain->setFocus();
        if (chance(70))
            plain->selectAll();
        typeText(plain, v);
        what += " text(" + printable(v) + ")";
    } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
        if (combo->count() > 0) {
            const int i = below(combo->count());
            combo->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, which Qt emits only for user interaction.
            // It is emitted here so that handlers connected to it run as if a user had picked the
            // entry.
            emit combo->activated(i);
            what += " list(" + std::to_string(i) + ")";
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        const QString text = button->text();
        // OK and Cancel are pressed below; Help and the print preview
        // open a window of their own, now and then.
        if (text == QStringLiteral("&OK") || text == QStringLiteral("OK") || text.contains("Cancel"))
            return;
        // Help and Preview buttons are pressed only 25% of the time they are drawn, because each
        // opens a window of its own.
        if ((text.contains("Help") || text.contains("Preview")) && !chance(25))
            return;
        button->click();
        what += " click(" + printable(text) + ")";
    } else if (auto* label = qobject_cast<QLabel*>(c)) {
        // A picture that toggles its box when clicked (the arrows).
        QTest::mouseClick(label, Qt::LeftButton);
        what += " label";
    }
}

// Fills a dialog with random valid and invalid values and closes it with
// OK, Cancel, Enter or Escape. Help pages and the About box are closed.
int MonkeyActor::answerDialog(QDialog& d)
{
    // Dialogs without known OK and Cancel buttons, such as help pages and the About box, are
    // rejected at once and logged as "closed".
    ++tally_.counts["dialogs"];
    std::string what = " {dialog '" + d.windowTitle().toStdString() + "':";
    QPushButton* ok = okOf(d);
    QPushButton* cancel = cancelOf(d);
    if (!ok || !cancel) {
        d.reject();
        dialogNotes_ += what + " closed}";
        return d.result();
    }
    bool finished = false;
    // finished is set however the dialog ends, including a click made inside changeControl. The
    // lambda refers to a local, so it is disconnected before returning.
    const QMetaObject::Connection watch = QObject::connect(&d, &QDialog::finished, [&finished] { finished = true; });
    // At most three rounds. Each round makes 0–4 changes and then ends: r 0–44 OK, 45–64 Cancel,
    // 65–79 Enter, 80–89 Escape, 90–99 nothing.
    for (int round = 0; round < 3 && !finished; ++round) {
        const int changes = below(5);
        for (int i = 0; i < changes && !finished; ++i)
            changeControl(d, what);
        if (finished)
            break;
        const int r = below(100);
        if (r < 45) {
            ok->click();
            what += " OK";
        } else if (r < 65) {
            cancel->click();
            what += " Cancel";
        } else if (r < 80) {
            // Enter and Escape go to the focused control when there is one, so a focused line edit
            // or button handles them first.
            QWidget* target = d.focusWidget() ? d.focusWidget() : ok;
            sendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            what += " Enter";
        } else if (r < 90) {
            QWidget* target = d.focusWidget() ? d.focusWidget() : cancel;
            sendKey(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            what += " Escape";
        }
        // An OK that did not finish the dialog is marked "refused", for example when the dialog
        // does not accept a value typed into it.
        if (!finished && r < 45)
            what += "(refused)";
    }
    // After three rounds an open dialog gets Cancel, and then a direct reject if Cancel also left
    // it open. The handler therefore returns only once the dialog is closed.
    if (!finished) {
        cancel->click();
        what += " Cancel";
    }
    if (!finished) {
        d.reject();
        what += " reject";
    }
    QObject::disconnect(watch);
    dialogNotes_ += what + "}";
    return d.result();
}

// ---- Actions

// A menu command as a teacher reaches it: the menu opens, the item is chosen.
std::string MonkeyActor::menuCommand(QMainWindow& w)
{
    std::vector<std::pair<QMenu*, QAction*>> items = menuItems(w);
    if (items.empty())
        return "no menu item enabled";
    // Every enabled item is equally likely. Exit is redrawn 95% of the time, and the redraw may
    // land on Exit again.
    auto [top, item] = pick(items);
    // Leaving the program is rarer than the other items.
    if (item->text().startsWith("E&xit") && chance(95))
        std::tie(top, item) = pick(items);
    // Emitting aboutToShow lets the window refresh its items as when the menu really opens. That
    // refresh may disable the drawn item, which is why isEnabled is checked again before
    // triggering.
    emit top->aboutToShow();
    const std::string what = "menu " + menuPath(item);
    // Noted before triggering, so openComing_ sees the window as it stands before Open runs.
    noteCommand(w, item);
    if (item->isEnabled())
        item->trigger();
    return what;
}

void MonkeyActor::noteCommand(QMainWindow& w, QAction* item)
{
    // Only tool windows are noted. directSave is assigned on every command, so it is true only for
    // Save or Save As. switchAttempt is only ever set here; act clears it.
    if (auto* t = dynamic_cast<ToolWindow*>(&w)) {
        if (item == t->action(ToolWindow::CmdOpen))
            openComing_(*t);
        notes_->directSave = item == t->action(ToolWindow::CmdSave) || item == t->action(ToolWindow::CmdSaveAs);
        for (int k = 0; k < 6; ++k)
            if (t->toolsAction(static_cast<ToolKind>(k)) == item)
                notes_->switchAttempt = true;
        if (item == t->action(ToolWindow::CmdMainMenu))
            notes_->switchAttempt = true;
    }
}

std::string MonkeyActor::toolbarButton(ToolWindow& w)
{
    // A hidden toolbar falls back to a menu command.
    if (!w.toolbar()->isVisible())
        return menuCommand(w);
    std::vector<int> enabled;
    for (int b = 0; b < PictureToolbar::kCount; ++b)
        if (w.toolbar()->isButtonEnabled(b))
            enabled.push_back(b);
    if (enabled.empty())
        return "no button enabled";
    const int b = pick(enabled);
    if (b == ToolWindow::ButtonOpen)
        openComing_(w);
    // Only the Save button counts as a direct save here; both flags are reassigned on each button
    // press.
    notes_->directSave = b == ToolWindow::ButtonSave;
    notes_->switchAttempt = b == ToolWindow::ButtonMainMenu;
    w.clickButton(b);
    return "button " + std::to_string(b);
}

MonkeyActor::Key MonkeyActor::randomKey()
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    static const QString others = QStringLiteral("éèêëàâäöüñçÀÉÖÜßÿ¿¡\"'\"'0123456789  -.*,;:!?()ΩāйЖ€");
    static const std::vector<Key> specials = {
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), "<BS>"},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), "<BS>"},
        {Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), "<Del>"},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), "<Enter>"},
        {Qt::Key_D, Qt::ControlModifier, QStringLiteral("\x04"), "<Ctrl-D>"},
        {Qt::Key_Left, Qt::NoModifier, QString(), "<Left>"},
        {Qt::Key_Right, Qt::NoModifier, QString(), "<Right>"},
        {Qt::Key_Up, Qt::NoModifier, QString(), "<Up>"},
        {Qt::Key_Down, Qt::NoModifier, QString(), "<Down>"},
        {Qt::Key_Home, Qt::NoModifier, QString(), "<Home>"},
        {Qt::Key_End, Qt::NoModifier, QString(), "<End>"},
        {Qt::Key_Left, Qt::ShiftModifier, QString(), "<S-Left>"},
        {Qt::Key_Home, Qt::ShiftModifier, QString(), "<S-Home>"},
        {Qt::Key_End, Qt::ShiftModifier, QString(), "<S-End>"},
        {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), "<Tab>"},
    };
    // 55% a plain letter, 17% an accented letter, digit, punctuation or other script character,
    // 28% a special key. Backspace is listed twice, so it is drawn twice as often as the other
    // specials.
    const int r = below(100);
    if (r < 55)
        return {0, Qt::NoModifier, QString(letters[below(letters.size())]), nullptr};
    if (r < 72)
        return {0, Qt::NoModifier, QString(others[below(others.size())]), nullptr};
    return pick(specials);
}

std::string MonkeyActor::typeBurst(QWidget& w)
{
    QWidget* target = w.focusWidget();
    // Keys go to the focused widget, or to the window itself if nothing visible holds focus.
    if (!target || !target->isVisible())
        target = &w;
    // below(2) chooses the range: 1 gives 1–4 keys, 0 gives 1–12 keys.
    const int n = 1 + below(below(2) ? 4 : 12);
    std::string keys;
    for (int i = 0; i < n; ++i) {
        const Key k = randomKey();
        sendKey(target, k.key, k.mods, k.text);
        keys += k.name ? k.name : printable(k.text);
    }
    return "type \"" + keys + "\" into " + nameOf(target);
}

// A visible widget of the content area, found by walking down from a
// random child of it.
QWidget* MonkeyActor::randomWidget(QWidget* root)
{
    QWidget* at = root;
    // At most four levels down. Only visible children with a nonzero size count. After the first
    // step, each level stops with 40% chance, so the root is returned only when it has no such
    // child.
    for (int depth = 0; depth < 4; ++depth) {
        std::vector<QWidget*> children;
        for (QObject* o : at->children())
            if (auto* c = qobject_cast<QWidget*>(o); c && c->isVisible() && c->width() > 0 && c->height() > 0)
                children.push_back(c);
        if (children.empty() || (at != root && chance(40)))
            break;
        at = pick(children);
    }
    return at;
}

QPoint MonkeyActor::randomPoint(QWidget* w)
{
    // max(1, …) keeps the range non-empty; a widget 0 pixels wide gives x = 0.
    return {below(std::max(1, w->width())), below(std::max(1, w->height()))};
}

std::string MonkeyActor::clickSomewhere(ToolWindow& w)
{
    QWidget* target = randomWidget(w.content());
    // randomWidget returns the content itself only when it has no visible children, which is
    // logged as nothing to click.
    if (target == w.content())
        return "nothing to click";
    const QPoint at = randomPoint(target);
    const std::string where = nameOf(target) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
    // 15% double clicks. The sequence press, release, double click, release follows the order in
    // which a real double click arrives.
    if (chance(15)) {
        QTest::mousePress(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        QTest::mouseRelease(target, Qt::LeftButton, {}, at);
        return "double click " + where;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    return "click " + where;
}

std::string MonkeyActor::dragSelect(ToolWindow& w)
{
    QWidget* target = randomWidget(w.content());
    // When the drawn widget sits inside a QPlainTextEdit, the drag goes to that editor's viewport,
    // which is the widget that handles its mouse selection.
    if (auto* text = qobject_cast<QPlainTextEdit*>(target->parentWidget()))
        target = text->viewport();
    // Both ends are drawn inside the same widget, so the drag never leaves it.
    const QPoint from = randomPoint(target);
    const QPoint to = randomPoint(target);
    QTest::mousePress(target, Qt::LeftButton, {}, from);
    QTest::mouseMove(target, to);
    QTest::mouseRelease(target, Qt::LeftButton, {}, to);
    return "drag in " + nameOf(target);
}

std::string MonkeyActor::putOnClipboard()
{
    static const std::vector<QString> texts = {"apple",       "one two three",   "line one\nline two\r\nline three",
                                               "\"quoted\"",  "tab\there",       "Ünïcödé ÀÉ",
                                               "Ωmega",       QString(300, 'x'), "",
                                               "a,b,c\n\n\n", "* part * two *",  "café-crème",
                                               "12 34"};
    const QString text = pick(texts);
    // The text goes to the platform's clipboard, so a later paste action can use it; the log shows
    // only its first 20 characters.
    program_.platform().setClipboardText(text);
    return "clipboard \"" + printable(text.left(20)) + "\"";
}

// Print, Print Answers or Copy Puzzle, through its menu: a made
// puzzle is often gone again before the other commands reach them.
std::string MonkeyActor::outputCommand(ToolWindow& w)
{
    std::vector<std::pair<QMenu*, QAction*>> items;
    // Keeps only Print, Print Answers and Copy Puzzle among the enabled items; with none of them
    // enabled, an ordinary menu command is taken instead.
    for (const auto& [top, item] : menuItems(w))
        if (item == w.action(ToolWindow::CmdPrint) || item == w.action(ToolWindow::CmdPrintAnswers) ||
            item == w.action(ToolWindow::CmdCopyPuzzle))
            items.emplace_back(top, item);
    if (items.empty())
        return menuCommand(w);
    // noteCommand is not called here, so the flags stay as act cleared them.
    const auto [top, item] = pick(items);
    emit top->aboutToShow();
    if (item->isEnabled())
        item->trigger();
    return "menu " + menuPath(item);
}

std::string MonkeyActor::actInTool(ToolWindow& w)
{
    // When a puzzle exists, 10% of turns go straight to an output command.
    if (monkeyTool(w.kind()).puzzleExists(w) && chance(10))
        return outputCommand(w);
    // Buckets of r: 0–29 typing, 30–41 click, 42–45 drag, 46–47 clipboard, 48–82 menu, 83–98
    // toolbar. At 99, a further 30% closes the window, about 0.3% of the remaining turns.
    const int r = below(100);
    if (r < 30)
        return typeBurst(w);
    if (r < 42)
        return clickSomewhere(w);
    if (r < 46)
        return dragSelect(w);
    if (r < 48)
        return putOnClipboard();
    if (r < 83)
        return menuCommand(w);
    if (r < 99 || chance(70))
        return toolbarButton(w);
    w.close();
    return "close the window";
}

std::string MonkeyActor::actInMainMenu()
{
    const int r = below(100);
    std::vector<int> open;
    // Only tools whose buttons are enabled can be opened by a button click or a picture double
    // click.
    for (int k = 0; k < 6; ++k)
        if (program_.front().toolButton(k)->isEnabled())
            open.push_back(k);
    if (r < 60 && !open.empty()) {
        const int k = pick(open);
        QTest::mouseClick(program_.front().toolButton(k), Qt::LeftButton);
        return "main menu button " + std::to_string(k);
    }
    // With no enabled tools, r 0–71 falls through to the later buckets.
    if (r < 72 && !open.empty()) {
        const int k = pick(open);
        QTest::mouseDClick(program_.front().toolPicture(k), Qt::LeftButton);
        return "main menu picture " + std::to_string(k) + " double click";
    }
    if (r < 76) {
        // A single click on a picture may target a disabled tool, which tests that the click does
        // nothing.
        const int k = below(6);
        QTest::mouseClick(program_.front().toolPicture(k), Qt::LeftButton);
        return "main menu picture " + std::to_string(k);
    }
    if (r < 80)
        return typeBurst(program_.front());
    if (r < 99 || chance(70))
        return menuCommand(program_.front());
    program_.front().close();
    return "close the main menu";
}

std::string MonkeyActor::act()
{
    // Both flags are cleared before every action, so the notes describe only this turn's action.
    notes_->directSave = false;
    notes_->switchAttempt = false;
    if (ToolWindow* w = program_.current())
        return actInTool(*w);
    return actInMainMenu();
}

// Lets a making run to its end, or stops it the ways a teacher can.
void MonkeyActor::settle(std::string& what)
{
    // At most four rounds while the current window is making. r 0–54 waits, 55–69 presses the
    // runner's cancel button and waits, 70–79 opens a menu, 80–99 issues another command. A
    // timeout records a failure and returns, skipping the waits below.
    for (int guard = 0; guard < 4; ++guard) {
        ToolWindow* w = program_.current();
        if (!w || !w->making())
            break;
        const int r = below(100);
        if (r < 55) {
            if (!waitUntil([w] { return !w->making(); }, kMakingTimeoutMs)) {
                tally_.fail("making did not end within " + std::to_string(kMakingTimeoutMs / 1000) + " s");
                return;
            }
            what += " [made]";
            ++tally_.counts["makings run to the end"];
        } else if (r < 70) {
            // The button asks for the end; the next turn ends the making.
            w->runner().cancelButton()->click();
            what += " [CancelBox]";
            ++tally_.counts["makings cancelled"];
            if (!waitUntil([w] { return !w->making(); }, kMakingTimeoutMs)) {
                tally_.fail("the CancelBox did not end the making");
                return;
            }
        } else if (r < 80) {
            // menu(below(5)) draws one of five menu indices. The opening is counted among
            // cancelled makings, and the next round checks whether the making is still running.
            emit w->menu(below(5))->aboutToShow();
            what += " [menu opened]";
            ++tally_.counts["makings cancelled"];
        } else {
            // Another command at once: the frame cancels the making first.
            ++tally_.counts["makings cancelled"];
            what += " [then " + (chance(50) ? menuCommand(*w) : toolbarButton(*w)) + "]";
        }
    }
    // Each of the six tool windows that exists is given time to finish its own busy work before
    // the turn ends.
    for (int k = 0; k < 6; ++k) {
        ToolWindow* win = program_.window(k);
        if (win && monkeyTool(win->kind()).busy(*win) &&
            !waitUntil([win] { return !monkeyTool(win->kind()).busy(*win); }, kSetUpTimeoutMs))
            tally_.fail("the window's own timer work did not end");
    }
    if (!program_.waitForSetUp())
        tally_.fail("the window's set-up did not run");
    // Pending posted events are delivered, so the checks after the turn see the windows as they
    // have settled.
    QApplication::processEvents();
}

}  // namespace vantrel
