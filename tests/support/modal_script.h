#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace vantrel {

// Answers the real modal windows (Qt's own file, font and message dialogs,
// the program's dialogs and help pages) as a teacher does, from inside their
// event loops. Each step waits until the window on top
// (QApplication::activeModalWidget) is of the class it names, then acts on
// it. A step is never given the window the step before acted on while that
// window stays on show: a key the window ignored leaves the script waiting
// rather than acting twice. A window on top that no step expects is noted in
// `unexpected` and closed after a few seconds, so that a test never hangs.
class ModalScript : public QObject {
public:
    ModalScript()
    {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &ModalScript::tick);
        timer_.start();
    }

    template <class W>
    ModalScript& on(const QString& what, std::function<void(W*)> act)
    {
        steps_.push_back({what, [](QWidget* w) { return qobject_cast<W*>(w) != nullptr; },
                          [act = std::move(act)](QWidget* w) { act(qobject_cast<W*>(w)); }});
        return *this;
    }

    // The steps no window came for.
    QStringList left() const
    {
        QStringList out;
        for (const Step& s : steps_)
            out << s.what;
        return out;
    }

    QStringList unexpected;

private:
    struct Step {
        QString what;
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    void tick()
    {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible()) {
            stale_ = nullptr;
            return;
        }
        const bool actedOn = top == lastActed_;
        if (!actedOn && !steps_.empty() && steps_.front().matches(top)) {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            lastActed_ = top;
            stale_ = nullptr;
            // The act may open a window above and run its event loop, in
            // which this timer must go on ticking: Qt does not fire a timer
            // again while its own handler runs, so the act runs apart.
            QPointer<QWidget> target(top);
            QTimer::singleShot(0, this, [act = std::move(step.act), target] {
                if (target)
                    act(target);
            });
            return;
        }
        if (stale_ != top) {
            stale_ = top;
            staleFor_.start();
            return;
        }
        if (staleFor_.elapsed() > 3000) {
            unexpected << QStringLiteral("%1 \"%2\"")
                              .arg(QString::fromLatin1(top->metaObject()->className()), top->windowTitle());
            stale_ = nullptr;
            if (auto* dialog = qobject_cast<QDialog*>(top))
                dialog->reject();
            else
                top->close();
        }
    }

    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> lastActed_;
    QPointer<QWidget> stale_;
    QElapsedTimer staleFor_;
};

// A key as the teacher presses it: to the control that has the focus in
// `window` (or to the window when none has).
inline void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

}  // namespace vantrel
