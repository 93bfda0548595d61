#include "services/PathPair.h"

#include "services/FilePicker.h"
#include "services/RelativePath.h"
#include "services/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

PathPair::PathPair(Workspace &workspace, QLineEdit *pathBox, QLineEdit *relativeBox,
                   QCheckBox *useRelative)
    : QObject(relativeBox), workspace_(workspace), pathBox_(pathBox),
      relativeBox_(relativeBox), useRelative_(useRelative)
{
    connect(pathBox, &QLineEdit::textChanged, this, &PathPair::refresh);
    setUp();
}

PathPair::PathPair(Workspace &workspace, QComboBox *pathBox, QLineEdit *relativeBox,
                   QCheckBox *useRelative)
    : QObject(relativeBox), workspace_(workspace), pathCombo_(pathBox),
      relativeBox_(relativeBox), useRelative_(useRelative)
{
    // Every change of the edit text, a choice from the list included, so
    // the relative box always belongs to the address on show.
    connect(pathBox, &QComboBox::editTextChanged, this, &PathPair::refresh);
    // Choosing the entry already on show changes no text, but the active
    // document may have changed since.
    connect(pathBox, &QComboBox::activated, this, &PathPair::refresh);
    setUp();
}

void PathPair::setUp()
{
    QPalette grey = relativeBox_->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    relativeBox_->setPalette(grey);
    relativeBox_->setReadOnly(false);
    useRelative_->setChecked(true);
}

QString PathPair::path() const
{
    if (pathCombo_)
        return pathCombo_->currentText();
    return pathBox_ ? pathBox_->text() : QString();
}

void PathPair::setPath(const QString &path)
{
    if (pathCombo_)
        pathCombo_->setEditText(path);
    else if (pathBox_)
        pathBox_->setText(path);
    // Also when the text was already there: the active document may differ.
    refresh();
}

QString PathPair::relative() const
{
    return relativeBox_ ? relativeBox_->text() : QString();
}

bool PathPair::usesRelative() const
{
    return useRelative_ && useRelative_->isChecked();
}

QString PathPair::value() const
{
    return usesRelative() ? relative() : path();
}

QString PathPair::browse()
{
    const QString picked = BrowseForFile(workspace_);
    setPath(picked);
    return picked;
}

void PathPair::refresh()
{
    if (relativeBox_)
        relativeBox_->setText(MakeRelativePath(path(), workspace_.activeCaption()));
}
