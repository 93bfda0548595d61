#include "support/DialogInput.h"

#include "wizards/Wizards.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DialogInput {

void StepWatchingWorkspace::enableFrame()
{
    FakeWorkspace::enableFrame();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (watched.isEmpty() || window->objectName() != watched)
            continue;
        for (const QListWidget *list : window->findChildren<QListWidget *>())
            listsAtSteps << list->objectName() + QLatin1Char(':') + QString::number(list->count());
    }
}

WizardFixture::WizardFixture()
{
    registerWizards(host);
}

WizardDialog *WizardFixture::open(const QString &formName)
{
    bounce_.show();
    bounce_.activateWindow();
    if (!QTest::qWaitForWindowActive(&bounce_))
        QTest::qFail("could not move the activation", __FILE__, __LINE__);
    WizardDialog *dialog = host.open(formName);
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
    return ws.addDocument(file, text);
}

void press(const QWidget *dialog, const QString &name)
{
    QTest::mouseClick(control<QAbstractButton>(dialog, name), Qt::LeftButton);
}

void toggle(const QWidget *dialog, const QString &name)
{
    QTest::keyClick(control<QAbstractButton>(dialog, name), Qt::Key_Space);
}

void type(const QWidget *dialog, const QString &name, const QString &text)
{
    QTest::keyClicks(box(dialog, name), text);
}

namespace {
template <class Box>
void retypeInto(Box *box, const QString &text)
{
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
} // namespace

void retype(QLineEdit *box, const QString &text)
{
    retypeInto(box, text);
}

void retype(QPlainTextEdit *box, const QString &text)
{
    retypeInto(box, text);
}

void pick(QListWidget *list, const QString &entry)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->text() != entry)
            continue;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        if (list->currentItem() != item)
            QTest::qFail(qPrintable(QStringLiteral("the click missed %1").arg(entry)), __FILE__,
                         __LINE__);
        return;
    }
    QTest::qFail(qPrintable(QStringLiteral("no entry %1").arg(entry)), __FILE__, __LINE__);
}

void arrowTo(QComboBox *combo, int index)
{
    combo->setFocus();
    for (int i = 0; i < combo->count() && combo->currentIndex() < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QColor swatchColor(const QWidget *dialog, const QString &name)
{
    return box(dialog, name)->palette().color(QPalette::Base);
}

namespace {
QString focusedControl()
{
    QWidget *w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}
} // namespace

QStringList tabWalk(int presses)
{
    QStringList walked{focusedControl()};
    for (int i = 0; i < presses && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusedControl();
    }
    return walked;
}

QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void setProgram(FakeWorkspace &ws, ProgramSetting setting, const QString &program)
{
    QFile settings(ExternalPrograms::settingsFilePath(setting));
    if (!settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        QTest::qFail("could not write the settings file", __FILE__, __LINE__);
    settings.write(QFile::encodeName(program) + "\r\n");
    settings.close();
    ws.externalPrograms.LoadProgramPath(setting);
}

void installStandIn(FakeWorkspace &ws, ProgramSetting setting, const QString &folder,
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
    setProgram(ws, setting, program);
    ws.scripted.launchForReal = true;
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
