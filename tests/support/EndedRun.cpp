#include "support/EndedRun.h"

#include "app/FrameWindow.h"
#include "support/FrameFixture.h"

#include <QProcess>

qint64 endedProcessId()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForStarted(10000);
    const qint64 pid = process.processId();
    process.waitForFinished(10000);
    return pid ? pid : 999999999;
}

QString copyNameOfEndedRun(const QString &copyName)
{
    return QString::number(endedProcessId()) + copyName.mid(copyName.indexOf(QLatin1Char('-')));
}

RestoringStart::RestoringStart()
{
    FrameFixture::keepProgramsFromAsking();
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
