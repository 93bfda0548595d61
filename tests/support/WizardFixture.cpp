#include "support/WizardFixture.h"

#include "wizards/Wizards.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DialogInput {

void StepWatchingContext::wizardStep()
{
    FakeDialogContext::wizardStep();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (watched.isEmpty() || window->objectName() != watched)
            continue;
        for (const QListWidget *list : window->findChildren<QListWidget *>())
            listsAtSteps << list->objectName() + QLatin1Char(':') + QString::number(list->count());
    }
}

WizardFixture::WizardFixture() : wizards(context, allWizards()) {}

WizardDialog *WizardFixture::open(const QString &formName)
{
    bounce_.show();
    bounce_.activateWindow();
    if (!QTest::qWaitForWindowActive(&bounce_))
        QTest::qFail("could not move the activation", __FILE__, __LINE__);
    WizardDialog *dialog = wizards.open(formName);
    if (!dialog || !QTest::qWaitForWindowActive(dialog))
        QTest::qFail("wizard did not open", __FILE__, __LINE__);
    return dialog;
}

QString WizardFixture::path(const QString &relative) const
{
    return dir.filePath(relative);
}

int WizardFixture::addSavedDocument(const QString &relative, const QString &text)
{
    const QString file = path(relative);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        QTest::qFail("could not save the document", __FILE__, __LINE__);
    return context.addDocument(file, text);
}

WizardDialog *loadedWizard(const QString &formName)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *dialog = qobject_cast<WizardDialog *>(window);
        if (dialog && dialog->objectName() == formName && !dialog->isUnloaded())
            return dialog;
    }
    return nullptr;
}

void setProgram(FakeDialogContext &context, ProgramSetting setting, const QString &program)
{
    QFile settings(ExternalPrograms::settingsFilePath(setting));
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        QTest::qFail("could not write the settings file", __FILE__, __LINE__);
    settings.write(QFile::encodeName(program) + "\r\n");
    settings.close();
    context.externalPrograms.LoadProgramPath(setting);
}

void installStandIn(FakeDialogContext &context, ProgramSetting setting, const QString &folder,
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
    setProgram(context, setting, program);
    context.scripted.launchForReal = true;
}

QStringList recorded(const QString &record)
{
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<not started>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace DialogInput
