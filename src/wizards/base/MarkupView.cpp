#include "wizards/base/MarkupView.h"

#include "edit/TextBox.h"
#include "markup/Insertion.h"
#include "services/SettingsStore.h"
#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

const QString kSettingKey = QStringLiteral("Wizards/ShowMarkup");

// How many lines the view shows; more scroll.
constexpr int kViewLines = 5;
// A text longer than this is shown by its first and last kShownEnd
// characters.
constexpr int kLongest = 2000;
constexpr int kShownEnd = 600;

// Where characters are left out: a line of its own.
QString gap(qsizetype left)
{
    return QStringLiteral("\n\u2026 %1 characters not shown \u2026\n").arg(left);
}

QString shortened(const QString &text)
{
    if (text.size() <= kLongest)
        return text;
    return text.left(kShownEnd) + gap(text.size() - 2 * kShownEnd) + text.right(kShownEnd);
}

bool keptSetting(const SettingsStore &settings)
{
    return QSettings(settings.file(), QSettings::IniFormat)
        .value(kSettingKey, true)
        .toBool();
}

} // namespace

MarkupView::MarkupView(QWidget *dialog, SettingsStore &settings)
    : QWidget(dialog),
      settings_(settings),
      switch_(Controls::checkBox(dialog, QStringLiteral("chkShowMarkup"),
                                 QStringLiteral("Show Markup"), keptSetting(settings))),
      caption_(Controls::label(this, QStringLiteral("lblMarkup"), QString())),
      view_(new TextBox(this))
{
    view_->setObjectName(QStringLiteral("txtMarkup"));
    view_->setReadOnlyView(kViewLines);
    caption_->setBuddy(view_);

    // The widths of what it shows take no part in the dialog's size; the
    // view is wide enough for about 40 characters, and the caption for the
    // longest of its texts.
    view_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    view_->setMinimumWidth(
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::FixedFont)).averageCharWidth() * 40);
    caption_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    int captionWidth = 0;
    for (const char *caption : {"The selection becomes:", "In place of the selection:",
                                "At the caret:", "Nothing to insert", "No document open",
                                "The tag becomes:", "This tag has changed in its document."})
        captionWidth = qMax(captionWidth, caption_->fontMetrics().horizontalAdvance(caption));
    caption_->setMinimumWidth(captionWidth);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(caption_);
    column->addWidget(view_);

    connect(switch_, &QCheckBox::clicked, this, [this](bool on) {
        settings_.change([on](QSettings &store) { store.setValue(kSettingKey, on); });
        emit switchClicked(on);
    });
    setOn(switch_->isChecked());
}

bool MarkupView::isOn() const
{
    return on_;
}

bool MarkupView::keptChoice() const
{
    return keptSetting(settings_);
}

void MarkupView::setOn(bool on)
{
    on_ = on;
    switch_->setChecked(on);
    setVisible(on);
}

void MarkupView::showInsertion(const QString &caption, const InsertedText &text,
                               const QString &selection)
{
    caption_->setText(caption);
    const QString before = shortened(text.before);
    const QString kept = text.keepsSelection ? selection : QString();
    show(before + kept + shortened(text.after), int(before.size()), int(kept.size()));
}

void MarkupView::showNothing(const QString &caption)
{
    caption_->setText(caption);
    show(QString(), 0, 0);
}

void MarkupView::show(const QString &text, int selectionStart, int selectionLength)
{
    // Shown afresh, from where the user had scrolled to.
    const int firstLine = view_->firstVisibleLine();
    view_->loadUtf8(text.toUtf8());
    view_->select(selectionStart, selectionLength);
    view_->setFirstVisibleLine(firstLine);
}

int MarkupView::viewHeight() const
{
    return sizeHint().height() + parentWidget()->layout()->spacing();
}

QString MarkupView::selectionExcerpt(const TextBox &editor)
{
    const int length = editor.SelLength();
    if (length <= kLongest)
        return editor.SelText();
    const int start = editor.SelStart();
    // The ends are read whole characters at a time: one that a cut would
    // split is left out, or taken whole.
    const QString head = editor.textRange(start, kShownEnd);
    const QString tail = editor.textRange(start + length - kShownEnd, kShownEnd);
    return head + gap(length - head.size() - tail.size()) + tail;
}
