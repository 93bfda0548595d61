/*
 * Reacts to a character the box reports as typed, when it is already in the text with the caret
 * after it. A TagFinder made for that one keystroke tells what surrounds the caret; typed then
 * either shows names from the vocabulary or writes the rest of an end tag and sets the box's
 * type-over.
 */
#include "edit/TagCompletion.h"

#include "edit/TagFinder.h"
#include "edit/TextBox.h"

namespace {

QStringList inCase(QStringList names, bool lower)
{
    if (lower) {
        for (QString &name : names)
            name = name.toLower();
    }
    return names;
}

bool isLowerCase(const QString &name)
{
    // The second test leaves out names without letters that have case, which equal both forms.
    return name == name.toLower() && name != name.toUpper();
}

} // namespace

TagCompletion::TagCompletion(TextBox *box, std::shared_ptr<VocabularySource> vocabulary)
    : QObject(box), box_(box), vocabulary_(std::move(vocabulary))
{
    connect(box, &TextBox::characterTyped, this, &TagCompletion::typed);
}

void TagCompletion::typed(QChar character)
{
    if (!enabled_ || (character != u'<' && character != u'/' && character != u' '))
        return;
    const TagFinder finder(*box_);
    const int caret = box_->SelStart();
    if (character == u'<') {
        const int lt = caret - 1;
        if (finder.regionAt(lt).region == TagRegion::Text)
            box_->showCompletionList(inCase(vocabulary_->vocabulary().elements, finder.nearestTagIsLowerCase(lt)));
        return;
    }
    if (character == u'/') {
        const int lt = caret - 2;
        if (lt < 0 || box_->textRange(lt, 1) != QLatin1String("<"))
            return;
        // The '/' has turned a start tag there into an end tag, which has
        // its name already.
        if (const std::optional<HtmlTag> here = finder.tagAt(lt); here && here->start == lt && here->closing)
            return;
        const TagRegion region = finder.regionAt(lt).region;
        // Raw text counts too, so that "</" can close a block such as a script.
        if (region != TagRegion::Text && region != TagRegion::RawText)
            return;
        const std::optional<HtmlTag> open = finder.openElementBefore(lt);
        if (!open)
            return;
        box_->hideCompletionList();
        const QString completed = open->name + QLatin1Char('>');
        // The insertion comes before setTypeOver, since a change to the text ends a waiting
        // type-over, and setTypeOver takes the caret's place, now after the '>', as its own.
        box_->SetSelText(completed);
        // Typing on as if nothing had been completed gives the tag once.
        box_->setTypeOver(completed);
        return;
    }
    const RegionAt at = finder.regionAt(caret);
    if (at.region != TagRegion::StartTag)
        return;
    // The keys are upper case. An element not listed gives an empty list, for which
    // showCompletionList shows nothing.
    QStringList offered = vocabulary_->vocabulary().attributes.value(at.tag.name.toUpper());
    const QStringList written = attributesWritten(finder.textFrom(at.tag));
    offered.removeIf([&written](const QString &name) { return written.contains(name); });
    box_->showCompletionList(inCase(offered, isLowerCase(at.tag.name)));
}
