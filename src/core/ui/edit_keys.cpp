/*
 * Turns key presses into engine codes, diverts clipboard keys away from input boxes, and reports
 * pasted text the engine refused.
 */
#include "core/ui/edit_keys.h"

#include "core/ui/qt_text.h"
#include "core/ui/editor_host.h"
#include "core/ui/platform.h"

namespace vantrel {

bool takeClipboardKey(EditorHost& host, const QKeyEvent& e)
{
    if (!isClipboardEditKey(e))
        return false;
    // Records that the clipboard holds text before pasting. Every clipboard key counts as taken,
    // even when nothing is pasted.
    if (e.matches(QKeySequence::Paste) && host.platform().clipboardHasText()) {
        host.setClipboardState(true);
        host.pasteCommand();
    }
    return true;
}

int typedCode(const QKeyEvent& e)
{
    if (e.key() == Qt::Key_Backspace)
        return 8;
    if (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)
        return 13;
    // A Ctrl or Meta chord, or a key with no text, types nothing.
    if (e.text().isEmpty() || (e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        return -1;
    return typedCodeOf(e.text().front());
}

void tellRefused(Platform& platform, QWidget* parent, const QString& pasted)
{
    const TextRefusal refusal = firstRefusal(pasted);
    if (refusal == TextRefusal::None)
        return;
    platform.message(parent, QString::fromUtf8(refusalMessage(refusal)), MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace vantrel
