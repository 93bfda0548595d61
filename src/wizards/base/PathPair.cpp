#include "wizards/base/PathPair.h"

#include "edit/TextBox.h"
#include "services/RelativePath.h"
#include "wizards/base/DialogContext.h"
#include "wizards/base/FilePicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>

namespace {

bool endsAFile(QChar c)
{
    return c == u'#' || c == u'?';
}

// The address of the path box's text from the document. A '#' or '?' in
// a file's name is escaped as a part of the address; but a text that
// names no file may be a file's path with a fragment or a query typed
// after it ("/site/b.htm#part"): the longest such file, up to a '#' or
// '?', is made relative and the rest goes after it as typed.
QString addressOf(const QString &path, const QString &document)
{
    // A web address comes back as it stands.
    const bool mayEndAFile = path.contains(QLatin1Char('#')) || path.contains(QLatin1Char('?'));
    if (mayEndAFile && !path.contains(QLatin1String("://")) && !QFileInfo::exists(path)) {
        for (qsizetype cut = path.size() - 1; cut > 0; --cut) {
            if (endsAFile(path[cut]) && QFileInfo::exists(path.left(cut)))
                return MakeRelativePath(path.left(cut), document) + path.mid(cut);
        }
    }
    return MakeRelativePath(path, document);
}

} // namespace

PathPair::PathPair(DialogContext &context, QLineEdit *pathBox, QLineEdit *relativeBox,
                   QCheckBox *useRelative)
    : QObject(relativeBox), context_(context), pathBox_(pathBox),
      relativeBox_(relativeBox), useRelative_(useRelative)
{
    connect(pathBox, &QLineEdit::textChanged, this, &PathPair::refresh);
    setUp();
}

PathPair::PathPair(DialogContext &context, QComboBox *pathBox, QLineEdit *relativeBox,
                   QCheckBox *useRelative)
    : QObject(relativeBox), context_(context), pathCombo_(pathBox),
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
    // The path box changes the relative box too, which tells.
    connect(relativeBox_, &QLineEdit::textChanged, this, &PathPair::changed);
    connect(useRelative_, &QCheckBox::toggled, this, &PathPair::changed);
    if (pathBox_)
        connect(pathBox_, &QLineEdit::textChanged, this, &PathPair::changed);
    else
        connect(pathCombo_, &QComboBox::editTextChanged, this, &PathPair::changed);
    // Also while the dialog is hidden, so that it opens again with the
    // form that belongs to the page now active.
    context_.onActiveDocumentChanged(this, [this] { followActiveDocument(); });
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

void PathPair::setRelative(const QString &relative, bool useRelative)
{
    derived_ = false;
    if (relativeBox_)
        relativeBox_->setText(relative);
    if (useRelative_)
        useRelative_->setChecked(useRelative);
}

void PathPair::setPathFromRelative()
{
    const QString address = relative();
    const bool ticked = usesRelative();
    // In an address a '#' or '?' always ends the file's part (one in a
    // name is escaped): the fragment or query stays after the file, as if
    // typed after a file picked.
    qsizetype cut = 0;
    while (cut < address.size() && !endsAFile(address[cut]))
        ++cut;
    // The path box's change works the relative box out again, from the
    // path: the address goes back as it was written.
    setPath(ResolveRelativePath(address.left(cut), documentCaption()) + address.mid(cut));
    setRelative(address, ticked);
}

PathPair::State PathPair::state() const
{
    return {path(), relative(), usesRelative(), derived_, derivedText_, derivedFor_};
}

void PathPair::restore(const State &state)
{
    // The path box first: its change works out the relative box, which
    // then takes what it held.
    if (pathCombo_)
        pathCombo_->setEditText(state.path);
    else if (pathBox_)
        pathBox_->setText(state.path);
    if (relativeBox_)
        relativeBox_->setText(state.relative);
    if (useRelative_)
        useRelative_->setChecked(state.useRelative);
    derived_ = state.derived;
    derivedText_ = state.derivedText;
    derivedFor_ = state.derivedFor;
}

QString PathPair::value() const
{
    return usesRelative() ? relative() : path();
}

QString PathPair::browse()
{
    const QString picked = BrowseForFile(context_, documentCaption());
    if (!picked.isEmpty())
        setPath(picked);
    return picked;
}

void PathPair::refresh()
{
    if (!relativeBox_)
        return;
    derivedFor_ = documentCaption();
    derivedText_ = addressOf(path(), derivedFor_);
    relativeBox_->setText(derivedText_);
    derived_ = true;
}

void PathPair::followActiveDocument()
{
    if (derived_ && relativeBox_ && relativeBox_->text() == derivedText_
        && documentCaption() != derivedFor_)
        refresh();
}

void PathPair::setDocument(const TextBox *editor)
{
    document_ = editor;
    followActiveDocument();
}

QString PathPair::documentCaption() const
{
    return document_ ? context_.captionOf(document_) : context_.activeCaption();
}
