#pragma once

#include <QString>
#include <functional>
#include <string>

#include "core/app_settings.h"
#include "core/file_result.h"
#include "core/ui/tool_catalogue.h"

class QWidget;

namespace vantrel {

class Platform;

// What the Open and Save flow asks of the window it runs in.
class FileFlowHost {
public:
    virtual ~FileFlowHost() = default;

    // The parent of the flow's dialogs and messages.
    virtual QWidget* dialogParent() = 0;
    // Sets `modified` when the document differs from its saved state.
    virtual void checkModified() = 0;
    // True when Save is offered now (the save prompt asks only then).
    virtual bool saveOffered() const = 0;
    // The document's save and open (each gives the document its place).
    virtual FileResult writeDocument(const std::string& path) = 0;
    virtual FileResult readDocument(const std::string& path) = 0;
    // Open: before the dialog, and after a cancelled dialog.
    virtual void openStarting() = 0;
    virtual void openAbandoned() = 0;
    // Before an open: what puts the window (its document, view, undo record
    // and commands) back as it is now after a failed read, or nothing when
    // the window keeps what its reader took in.
    virtual std::function<void()> keepForFailedOpen() = 0;
    // The save icon: a write begins, and it ended well or not.
    virtual void savingStarted() = 0;
    virtual void savingEnded(bool ok) = 0;
    // The document's name changed (the caption follows it).
    virtual void nameChanged() = 0;
    // Runs the set-up still due after the window was brought up.
    virtual void finishPendingSetUp() = 0;
};

// The file commands of a tool window: the save prompt, Save, Save As and
// Open (from its dialog or from a path named when the program starts). It
// keeps nothing between commands: the document's place lives in the
// AppSettings (document_file's rules), the document in the window, which it
// reaches through FileFlowHost. A failed write or read is reported here, once
// for every tool, with a beep and the document's own words.
class FileFlow {
public:
    FileFlow(FileFlowHost& host, const ToolWindowTraits& traits, AppSettings& settings, Platform& platform);

    // The save prompt; true to go on.
    bool askSaveChanges();
    // Save and Save As; true when the file was written.
    bool save();
    bool saveAs();
    void open();
    // Open without the dialog: the steps of Open after its dialog, for a
    // path that ends in one of the tool's accepted extensions (false, doing
    // nothing, for another).
    bool openPath(const std::string& path);

private:
    bool writeAndReport(const std::string& path);
    bool accepted(const std::string& path) const;
    // What Open keeps to put back after a failed read.
    struct BeforeOpen {
        AppSettings settings;
        std::function<void()> restoreWindow;
    };
    BeforeOpen keepBeforeOpen();
    void readChosen(const std::string& chosen, const BeforeOpen& before);
    // The beep and the message of a failed read: the reader's message, then
    // the file.
    void reportReadFailure(const std::string& path, const QString& error);

    FileFlowHost& host_;
    const ToolWindowTraits& traits_;
    AppSettings& settings_;
    Platform& platform_;
};

}  // namespace vantrel
