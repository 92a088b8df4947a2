/*
 * Drives a stepper through three one-shot timers: startTimer_ arms the first turn, turnTimer_
 * chains turns, and finishTimer_ holds back the report after the last step. While running_ is
 * true, steps_ holds the stepper's callbacks, the box is shown and the busy pointer is set. end()
 * is the one exit: it stops every timer, empties steps_, hides the box and calls ended_. turn()
 * and cancel() return at once before start().
 */
#include "core/ui/making_runner.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "core/ui/platform.h"
#include "core/ui/qt_text.h"
#include "core/ui/twips.h"

namespace vantrel {

namespace {

// The longest stretch of steps in one event-loop turn.
constexpr qint64 kTurnBudgetNs = 8'000'000;

}  // namespace

// The runner, the box and its children all have content as parent, so Qt deletes them with it.
MakingRunner::MakingRunner(QWidget* content, Platform& platform, std::function<void(StepStatus)> ended)
    : QObject(content), platform_(platform), ended_(std::move(ended))
{
    cancelBox_ = new QFrame(content);
    cancelBox_->setObjectName(QStringLiteral("CancelBox"));
    cancelBox_->setFrameShape(QFrame::Panel);
    cancelBox_->setFrameShadow(QFrame::Raised);
    cancelBox_->setAutoFillBackground(true);
    cancelBox_->setFixedSize(twipsSize(kBoxWidth, kBoxHeight));
    titleLabel_ = new QLabel(cancelBox_);
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setGeometry(twipsRect(0, 120, kBoxWidth, 300));
    progressLabel_ = new QLabel(cancelBox_);
    progressLabel_->setAlignment(Qt::AlignCenter);
    progressLabel_->setGeometry(twipsRect(0, 450, kBoxWidth, 300));
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), cancelBox_);
    // The geometry is in twips; the 1095-twip button is centred at (2775 - 1095) / 2 = 840 twips
    // from the left.
    cancelButton_->setGeometry(twipsRect((kBoxWidth - 1095) / 2, 810, 1095, 375));
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        // This only flags the stepper, and the run goes on until a later step() returns something
        // other than Running. The running_ check keeps a click after end(), when steps_ is empty,
        // from calling anything.
        if (running_ && steps_.requestCancel)
            steps_.requestCancel();
    });
    cancelBox_->hide();

    startTimer_.setSingleShot(true);
    // The start delay only arms the turn timer, so the first turn also waits its 1 ms.
    connect(&startTimer_, &QTimer::timeout, this, [this] { turnTimer_.start(); });
    turnTimer_.setSingleShot(true);
    turnTimer_.setInterval(1);
    connect(&turnTimer_, &QTimer::timeout, this, &MakingRunner::turn);
    finishTimer_.setSingleShot(true);
    connect(&finishTimer_, &QTimer::timeout, this, [this] { end(StepStatus::Finished); });
}

void MakingRunner::start(MakingSteps steps, const MakingPlan& plan)
{
    steps_ = std::move(steps);
    running_ = true;
    last_ = StepStatus::Running;
    titleLabel_->setText(plan.title);
    progressLabel_->setText(plan.progress);
    cancelBox_->move(twipsPoint(plan.cancelBoxAt.x(), plan.cancelBoxAt.y()));
    cancelBox_->show();
    cancelBox_->raise();
    longestTurnMs_ = 0;
    finishTimer_.setInterval(plan.finishDelayMs);
    platform_.setBusy(true);
    startTimer_.start(plan.startDelayMs);
}

void MakingRunner::turn()
{
    if (!running_)
        return;
    QElapsedTimer clock;
    clock.start();
    StepStatus status = StepStatus::Running;
    // At least one step runs per turn. For example, 3 ms steps give three steps and a 9 ms turn,
    // since the check comes after each step.
    do {
        status = steps_.step();
    } while (status == StepStatus::Running && clock.nsecsElapsed() < kTurnBudgetNs);
    longestTurnMs_ = std::max(longestTurnMs_, clock.nsecsElapsed() / 1e6);
    last_ = status;
    if (steps_.progressText)
        progressLabel_->setText(toQString(steps_.progressText()));
    // Running chains another 1 ms turn, Finished waits finishDelayMs before end(), and Failed or
    // Cancelled end at once.
    if (status == StepStatus::Running)
        turnTimer_.start();
    else if (status == StepStatus::Finished)
        finishTimer_.start();
    else
        end(status);
}

void MakingRunner::cancel()
{
    if (!running_)
        return;
    if (last_ == StepStatus::Finished) {
        // Only the report was left: give it at once.
        end(StepStatus::Finished);
        return;
    }
    startTimer_.stop();
    turnTimer_.stop();
    steps_.requestCancel();
    // One more step lets the stepper act on the request; if it still answers Running, the run is
    // reported as Cancelled.
    const StepStatus status = steps_.step();
    end(status == StepStatus::Running ? StepStatus::Cancelled : status);
}

void MakingRunner::end(StepStatus status)
{
    // end() takes effect once per run, so a late timer or a second cancel() does nothing.
    if (!running_)
        return;
    startTimer_.stop();
    turnTimer_.stop();
    finishTimer_.stop();
    running_ = false;
    steps_ = {};
    cancelBox_->hide();
    platform_.setBusy(false);
    if (ended_)
        ended_(status);
}

}  // namespace vantrel
