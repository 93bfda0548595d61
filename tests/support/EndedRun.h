#pragma once

#include "app/StartUp.h"
#include "support/ScriptedPrompts.h"

#include <QString>

class DocumentWindow;
class FrameWindow;

// What a run that did not end normally leaves behind, and the start after
// it.

// The process number of a process that has ended.
qint64 endedProcessId();

// A recovery copy's name as a run whose process has ended would have
// written it: its process number (before the first '-') replaced.
QString copyNameOfEndedRun(const QString &copyName);

// Leaves a copy of this unsaved text in the default recovery folder as a
// run that was killed does: kept by a frame's recovery, then named for a
// process that has ended. False when no copy was kept.
bool leaveCopyOfEndedRun(const QString &text);

// The question the start after such a run asks about one document.
inline const QString kRestoreOneQuestion =
    QStringLiteral("Tavelo did not end normally. Restore the unsaved document?");

// The start after such a run, every external program already chosen and
// the restore question scripted to be answered Yes; the frame shown.
class RestoringStart {
public:
    RestoringStart();
    ~RestoringStart();
    RestoringStart(const RestoringStart &) = delete;
    RestoringStart &operator=(const RestoringStart &) = delete;

    // The active document window: the one restored last.
    DocumentWindow *restored() const;

    ScriptedPrompts prompts;
    StartUp startUp{prompts, 0};
    FrameWindow *frame = nullptr;
};
