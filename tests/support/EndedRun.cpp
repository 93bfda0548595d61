/*
 * Fakes the remains of a killed run: a real frame writes a recovery copy, which is then renamed to
 * carry the number of a finished process. RestoringStart afterwards starts the program over such a
 * copy.
 */
#include "support/EndedRun.h"

#include "app/CrashRecovery.h"
#include "app/FrameWindow.h"
#include "support/FrameFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForStarted(10000);
    // Read before the wait below, because processId() is 0 once the process has finished. It is
    // also 0 if the start failed, and then the fixed number is returned.
    const qint64 pid = process.processId();
    process.waitForFinished(10000);
    return pid ? pid : 999999999;
}

QString copyNameOfEndedRun(const QString &copyName)
{
    // The '-' is kept: "120-1.x" becomes "345-1.x" for process 345.
    return QString::number(endedProcessId()) + copyName.mid(copyName.indexOf(QLatin1Char('-')));
}

bool leaveCopyOfEndedRun(const QString &text)
{
    const QDir folder(CrashRecovery::defaultFolder());
    const QStringList copyNames{QStringLiteral("*.tavelo-recovery")};
    // Copies already in the folder are noted so that they are not taken for the new one.
    const QStringList before = folder.entryList(copyNames, QDir::Files);
    QStringList written;
    {
        FrameFixture f;
        f.type(text);
        f.frame->recovery().writeAll();
        for (const QString &name : folder.entryList(copyNames, QDir::Files))
            if (!before.contains(name))
                written << name;
    }
    return written.size() == 1
           && QFile::rename(folder.filePath(written.constFirst()),
                            folder.filePath(copyNameOfEndedRun(written.constFirst())));
}

RestoringStart::RestoringStart()
{
    FrameFixture::keepProgramsFromAsking();
    // Scripted before enableFrame(), so that the answer is ready when the start asks.
    prompts.answerMessage(MessageAnswer::Yes);
    frame = startUp.enableFrame();
}

RestoringStart::~RestoringStart()
{
    // Leave without questions: the test has checked what it needed.
    prompts.allowUnscriptedMessages = true;
}

DocumentWindow *RestoringStart::restored() const
{
    return frame ? frame->activeWindow() : nullptr;
}
