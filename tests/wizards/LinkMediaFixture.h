#pragma once

// What the link, image and media dialog tests share: a fake workspace with
// saved documents in a temporary folder, the real wizard host, access to a
// dialog's controls by name, and stand-in programs that record how they
// were started.

#include "edit/TextBox.h"
#include "services/ExternalPrograms.h"
#include "services/WizardDialog.h"
#include "support/FakeWorkspace.h"
#include "wizards/Wizards.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

struct LinkMediaFixture {
    FakeWorkspace ws;
    WizardHost host{ws};
    QTemporaryDir dir;

    LinkMediaFixture() { registerWizards(host); }

    // The full path of a file below the temporary folder.
    QString path(const QString &relative) const { return dir.filePath(relative); }

    // A document saved as that file, made the active one.
    int addSavedDocument(const QString &relative, const QString &text)
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
            QTest::qFail("could not save the document", __FILE__, __LINE__);
        return ws.addDocument(file, text);
    }

    // Opens the wizard as its menu item does and waits until its window is
    // active, so focus moves as for a user. The offscreen platform does not
    // activate a window again that was hidden while active, so another
    // window takes the activation first, as a window manager would.
    WizardDialog *open(const char *formName)
    {
        bounce.show();
        bounce.activateWindow();
        if (!QTest::qWaitForWindowActive(&bounce))
            QTest::qFail("could not move the activation", __FILE__, __LINE__);
        WizardDialog *dialog = host.open(QLatin1String(formName));
        if (!dialog || !QTest::qWaitForWindowActive(dialog))
            QTest::qFail("wizard did not open", __FILE__, __LINE__);
        return dialog;
    }

private:
    QWidget bounce;
};

// The control of that name; a missing one fails the test.
template <class Control>
Control *control(const QWidget *dialog, const QString &name)
{
    Control *found = dialog ? dialog->findChild<Control *>(name) : nullptr;
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    return found;
}

// Replaces the box's text by typing, one key at a time.
inline void retype(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A stand-in program at folder/name that writes its argument count and
// arguments, one per line, to record; the setting names it.
inline void installStandIn(FakeWorkspace &ws, ProgramSetting setting, const QString &folder,
                           const QString &name, const QString &record)
{
    const QString program = folder + QLatin1Char('/') + name;
    QFile script(program);
    if (!script.open(QIODevice::WriteOnly))
        QTest::qFail("could not write the stand-in", __FILE__, __LINE__);
    const QByteArray out = QFile::encodeName(record);
    script.write("#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                 "done; } > '" + out + ".part'\nmv '" + out + ".part' '" + out + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QFile settings(ExternalPrograms::settingsFilePath(setting));
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        QTest::qFail("could not write the settings file", __FILE__, __LINE__);
    settings.write(QFile::encodeName(program) + "\r\n");
    settings.close();
    ws.externalPrograms.LoadProgramPath(setting);
    ws.scripted.launchForReal = true;
}

// What a stand-in wrote: the argument count, then each argument.
inline QStringList recorded(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<not started>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
