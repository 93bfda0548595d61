/*
 * Opens wizards on a fake context, changes their controls by simulated input and reads back what
 * they show. Documents are written to a temporary folder and also registered with the context.
 * External programs are replaced by shell scripts: installStandIn writes one and points the
 * setting at it, and recorded reads the file it leaves behind.
 */
#include "support/WizardFixture.h"

#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/ProgramSetting.h"
#include "wizards/Wizards.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>

namespace DialogInput {

void StepWatchingContext::wizardStep()
{
    // The base class handles the step first, so the counts below are taken after it.
    FakeDialogContext::wizardStep();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // With no watched name nothing is noted. Hidden windows are looked at too, since
        // topLevelWidgets lists them as well.
        if (watched.isEmpty() || window->objectName() != watched)
            continue;
        for (const QListWidget *list : window->findChildren<QListWidget *>())
            listsAtSteps << list->objectName() + QLatin1Char(':') + QString::number(list->count());
    }
}

// The header declares context before wizards, so it is already constructed when it is passed on
// here.
WizardFixture::WizardFixture() : wizards(context, allWizards()) {}

WizardDialog *WizardFixture::open(const QString &formName)
{
    bounce_.show();
    bounce_.activateWindow();
    // qFail records the failure but does not leave this function, so a caller can still receive
    // null.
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
    // Opening a file for writing does not create its folders: "site/b.htm" needs "site" made
    // first.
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

QString shownMarkup(const QWidget *dialog)
{
    QCoreApplication::processEvents();
    return control<TextBox>(dialog, QStringLiteral("txtMarkup"))->text();
}

QString markupCaption(const QWidget *dialog)
{
    QCoreApplication::processEvents();
    return control<QLabel>(dialog, QStringLiteral("lblMarkup"))->text();
}

void changeEveryControl(QWidget *dialog)
{
    // Evaluated as each control is reached, so one that an earlier click enabled or showed is
    // included, and one it disabled or hid is skipped.
    const auto takesInput = [](const QWidget *w) { return w->isEnabled() && w->isVisible(); };
    for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
        if (takesInput(box) && box->objectName() != QLatin1String("chkShowMarkup"))
            QTest::mouseClick(box, Qt::LeftButton);
    }
    // Clicking every option in turn leaves the last usable one of an exclusive group chosen.
    for (QRadioButton *option : dialog->findChildren<QRadioButton *>()) {
        if (takesInput(option))
            QTest::mouseClick(option, Qt::LeftButton);
    }
    for (QListWidget *list : dialog->findChildren<QListWidget *>()) {
        if (takesInput(list) && list->count() > 0)
            pick(list, list->item(list->count() - 1)->text());
    }
    // The search is recursive, so the edit part of an editable combo box is typed into as well.
    for (QLineEdit *box : dialog->findChildren<QLineEdit *>()) {
        if (takesInput(box) && !box->isReadOnly())
            QTest::keyClicks(box, QStringLiteral("7"));
    }
    for (QPlainTextEdit *box : dialog->findChildren<QPlainTextEdit *>()) {
        if (takesInput(box)) {
            QTest::keyClicks(box, QStringLiteral("p"));
            QTest::keyClick(box, Qt::Key_Return);
            QTest::keyClicks(box, QStringLiteral("q"));
        }
    }
}

void resetMarkupViewSetting()
{
    // Removing the group's name drops every key below it. The temporary QSettings writes the
    // change out when it is destroyed at the end of the statement.
    QSettings(AppPaths::settingsFile(), QSettings::IniFormat).remove(QStringLiteral("Wizards"));
}

void setProgram(FakeDialogContext &context, ProgramSetting setting, const QString &program)
{
    writeProgramSetting(setting, program);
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
    // Called with the arguments a and "b c", the script writes 2, a and b c on three lines. It
    // fills a .part file and renames it at the end, so a reader that finds the record finds it
    // complete. The record's path stands in single quotes: it may hold spaces but no single quote.
    script.write("#!/bin/sh\n{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; "
                 "done; } > '" + out + ".part'\nmv '" + out + ".part' '" + out + "'\n");
    // Closing flushes the script, and Linux refuses to execute a file that is still open for
    // writing.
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
    // The last line end leaves one empty piece: "1\na\n" splits into 1, a and an empty string.
    // Only that piece goes, so an empty last argument is kept.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace DialogInput
