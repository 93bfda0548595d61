#include "wizards/builders/TagFields.h"

#include <QStringList>

#include <utility>

namespace {

// What a field holds for an attribute: its value as written, with the
// quote's reference that the builders write for '"' turned back.
QString fieldText(const TagAttribute &a)
{
    QString text = a.writtenValue;
    if (a.quote == u'"')
        text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return text;
}

// Hands the tag's attributes out to fields, each at most once and none of
// the names kept as written; what is left over is kept.
class Attributes {
public:
    Attributes(const StartTag &tag, const QStringList &asWritten)
        : tag_(tag), asWritten_(asWritten), taken_(tag.attributes.size(), false)
    {
    }

    bool has(QStringView name) const { return find(name) >= 0; }

    // The written value of the attribute without taking it; empty when
    // there is none.
    QString peek(QStringView name) const
    {
        const qsizetype at = find(name);
        return at < 0 ? QString() : fieldText(tag_.attributes[at]);
    }

    // For a field the builder always writes: the value, also an empty one.
    QString take(QStringView name)
    {
        const qsizetype at = find(name);
        if (at < 0)
            return QString();
        taken_[at] = true;
        return fieldText(tag_.attributes[at]);
    }

    // For a field the builder writes only when filled: an attribute with
    // an empty value stays where it is.
    QString takeFilled(QStringView name)
    {
        const qsizetype at = find(name);
        if (at < 0 || tag_.attributes[at].writtenValue.isEmpty())
            return QString();
        taken_[at] = true;
        return fieldText(tag_.attributes[at]);
    }

    // For a tick box the builder writes as a bare name: present with no
    // value, an empty one or its own name (as a boolean attribute is).
    bool takeFlag(QStringView name)
    {
        const qsizetype at = find(name);
        if (at < 0)
            return false;
        const QString &value = tag_.attributes[at].value;
        if (!value.isEmpty() && value.compare(name, Qt::CaseInsensitive) != 0)
            return false;
        taken_[at] = true;
        return true;
    }

    // For a value the builder writes after a fixed prefix (COLOR="#...").
    QString takeAfter(QStringView name, QChar prefix)
    {
        const QString value = peek(name);
        if (value.size() < 2 || value[0] != prefix)
            return QString();
        take(name);
        return value.mid(1);
    }

    QList<TagAttribute> kept() const
    {
        QList<TagAttribute> rest;
        for (qsizetype i = 0; i < tag_.attributes.size(); ++i) {
            if (!taken_[i])
                rest.append(tag_.attributes[i]);
        }
        return rest;
    }

private:
    qsizetype find(QStringView name) const
    {
        for (qsizetype i = 0; i < tag_.attributes.size(); ++i) {
            const TagAttribute &a = tag_.attributes[i];
            if (!a.duplicate && a.name == name)
                return taken_[i] || asWritten_.contains(a.name) ? -1 : i;
        }
        return -1;
    }

    const StartTag &tag_;
    const QStringList &asWritten_;
    QList<bool> taken_;
};

// Splits a list the builder joined with ", " (a blank after each comma).
QStringList joinedParts(const QString &list)
{
    QStringList parts = list.split(QLatin1Char(','));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].startsWith(QLatin1Char(' ')))
            parts[i].remove(0, 1);
    }
    return parts;
}

// The sizes of a frame set list as frameSizeList() writes them, each with
// its '%': nothing for a list it would not write.
std::optional<FrameSetFields::SizeList> frameSizes(const QString &list)
{
    FrameSetFields::SizeList sizes;
    if (list.isEmpty())
        return sizes;
    const QStringList parts = joinedParts(list);
    if (parts.size() > FrameSetFields::Sizes)
        return std::nullopt;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].size() < 2 || !parts[i].endsWith(QLatin1Char('%')))
            return std::nullopt;
        sizes[size_t(i)] = parts[i].chopped(1);
    }
    return sizes;
}

HyperLinkFields readHyperLink(Attributes &a)
{
    HyperLinkFields f;
    f.address = a.take(u"href");
    f.title = a.takeFilled(u"title");
    f.name = a.takeFilled(u"name");
    f.target = a.takeFilled(u"target");
    f.rel = a.takeFilled(u"rel");
    f.rev = a.takeFilled(u"rev");
    return f;
}

ImageFields readImage(Attributes &a)
{
    ImageFields f;
    f.source = a.take(u"src");
    if (a.peek(u"usemap").startsWith(QLatin1Char('#'))) {
        f.imageMap = f.clientSide = true;
        f.mapName = a.take(u"usemap");
    }
    f.width = a.takeFilled(u"width");
    f.height = a.takeFilled(u"height");
    f.vspace = a.takeFilled(u"vspace");
    f.hspace = a.takeFilled(u"hspace");
    f.alt = a.takeFilled(u"alt");
    // No BORDER is "Yes" with no width; BORDER=0 is "No".
    f.border = true;
    const QString border = a.takeFilled(u"border");
    if (border == QLatin1String("0"))
        f.border = false;
    else
        f.borderWidth = border;
    f.align = a.takeFilled(u"align");
    if (a.takeFlag(u"ismap"))
        f.imageMap = f.serverSide = true;
    return f;
}

std::optional<AreaMapFields> readAreaMap(Attributes &a)
{
    // The wizard writes four coordinates: an area without them (a default
    // shape's) is not its own.
    AreaMapFields f;
    const QStringList parts = joinedParts(a.peek(u"coords"));
    if (!a.has(u"coords") || parts.size() != int(f.coords.size()))
        return std::nullopt;
    a.take(u"coords");
    std::copy(parts.begin(), parts.end(), f.coords.begin());
    f.address = a.take(u"href");
    f.target = a.takeFilled(u"target");
    return f;
}

DynamicImageFields readDynamicImage(Attributes &a)
{
    DynamicImageFields f;
    f.still = a.takeFilled(u"src");
    f.alt = a.takeFilled(u"alt");
    f.clip = a.takeFilled(u"dynsrc");
    f.start = a.takeFilled(u"start");
    f.loop = a.takeFilled(u"loop");
    f.loopDelay = a.takeFilled(u"loopdelay");
    f.controls = a.takeFlag(u"controls");
    return f;
}

FigureFields readFigure(Attributes &a)
{
    FigureFields f;
    f.source = a.takeFilled(u"src");
    f.height = a.takeFilled(u"height");
    f.width = a.takeFilled(u"width");
    f.align = a.takeFilled(u"align");
    f.units = a.takeFilled(u"units");
    f.className = a.takeFilled(u"class");
    f.id = a.takeFilled(u"id");
    f.noWrap = a.takeFlag(u"noflow");
    f.imageMap = a.takeFilled(u"imagemap");
    return f;
}

BackgroundSoundFields readBackgroundSound(Attributes &a)
{
    BackgroundSoundFields f;
    f.source = a.take(u"src");
    f.loop = a.takeFilled(u"loop");
    f.bgsound = true;
    f.embed = false; // an EMBED is an element of its own
    return f;
}

AppletFields readApplet(Attributes &a)
{
    AppletFields f;
    f.code = a.take(u"code");
    f.width = a.takeFilled(u"width");
    f.height = a.takeFilled(u"height");
    return f;
}

FontFields readFont(Attributes &a)
{
    FontFields f;
    const QString size = a.takeFilled(u"size");
    if (size.size() > 1 && (size[0] == u'+' || size[0] == u'-')) {
        f.sizeMode = size[0] == u'+' ? QStringLiteral("REL+") : QStringLiteral("REL-");
        f.size = size.mid(1);
    } else if (!size.isEmpty()) {
        f.sizeMode = QStringLiteral("ABS");
        f.size = size;
    }
    f.color = a.takeAfter(u"color", u'#');
    f.face = a.takeFilled(u"face");
    return f;
}

MarqueeFields readMarquee(Attributes &a)
{
    MarqueeFields f;
    f.text.clear(); // the element's content
    f.align = a.takeFilled(u"align");
    f.behavior = a.takeFilled(u"behavior");
    f.bgColor = a.takeFilled(u"bgcolor");
    f.direction = a.takeFilled(u"direction");
    f.height = a.takeFilled(u"height");
    f.hspace = a.takeFilled(u"hspace");
    f.loop = a.takeFilled(u"loop");
    f.scrollAmount = a.takeFilled(u"scrollamount");
    f.scrollDelay = a.takeFilled(u"scrolldelay");
    f.vspace = a.takeFilled(u"vspace");
    f.width = a.takeFilled(u"width");
    return f;
}

BodyAttributesFields readBody(Attributes &a)
{
    BodyAttributesFields f;
    // The address goes in the relative box, "Use Relative" ticked, as the
    // other wizards show theirs; the path box holds it as it stands until
    // the dialog works out the file it leads to.
    f.relativePath = f.imagePath = a.takeFilled(u"background");
    f.useRelative = true;
    // The builder writes the margins only with a fixed background image.
    if (!f.imagePath.isEmpty() && a.peek(u"bgproperties") == QLatin1String("fixed")) {
        a.take(u"bgproperties");
        f.fixedBackground = true;
        f.leftMargin = a.takeFilled(u"leftmargin");
        f.topMargin = a.takeFilled(u"topmargin");
    }
    static const char16_t *const kColors[kBodyColorCount] = {u"bgcolor", u"text", u"alink",
                                                              u"vlink", u"link"};
    // The builder writes '#' and a row's text without a '#' of its own in
    // front, so "##1" is what it writes of the text "##1".
    for (int row = 0; row < kBodyColorCount; ++row) {
        f.colors[size_t(row)] = a.peek(kColors[row]).startsWith(QLatin1String("##"))
                                    ? a.take(kColors[row])
                                    : a.takeAfter(kColors[row], u'#');
    }
    return f;
}

FormFields readForm(Attributes &a)
{
    FormFields f;
    f.action = a.takeFilled(u"action");
    f.method = a.takeFilled(u"method");
    f.encodeType = a.takeFilled(u"enctype");
    return f;
}

InputItemFields readInputItem(Attributes &a)
{
    InputItemFields f;
    // Each type has its own extras; the builder writes no other. A type
    // means the same in any case: one with extras is read in the small
    // letters the builder matches.
    f.type = a.takeFilled(u"type");
    const QString type = f.type.toLower();
    for (const char16_t *withExtras : {u"checkbox", u"radio", u"image", u"password", u"text"})
        if (type == QStringView(withExtras))
            f.type = type;
    if (type == QLatin1String("checkbox")) {
        f.checkboxChecked = a.takeFlag(u"checked");
    } else if (type == QLatin1String("radio")) {
        f.radioDefaultOn = a.takeFlag(u"checked");
    } else if (type == QLatin1String("image")) {
        f.imageSource = a.takeFilled(u"src");
        f.imageAlign = a.takeFilled(u"align");
    } else if (type == QLatin1String("password") || type == QLatin1String("text")) {
        f.size = a.takeFilled(u"size");
        f.maxLength = a.takeFilled(u"maxlength");
    }
    f.name = a.takeFilled(u"name");
    f.value = a.takeFilled(u"value");
    return f;
}

SelectListFields readSelectList(Attributes &a)
{
    SelectListFields f;
    f.options = {}; // the options are the element's content
    f.name = a.takeFilled(u"name");
    f.size = a.takeFilled(u"size");
    f.multiple = a.takeFlag(u"multiple");
    return f;
}

TextAreaFields readTextArea(Attributes &a)
{
    TextAreaFields f;
    f.name = a.takeFilled(u"name");
    f.columns = a.takeFilled(u"cols");
    f.rows = a.takeFilled(u"rows");
    f.wrap = a.takeFilled(u"wrap");
    f.text.clear(); // the element's content
    return f;
}

FrameSetFields readFrameSet(Attributes &a)
{
    FrameSetFields f;
    f.noFramesText.clear(); // the element's content
    f.writeRows = f.writeColumns = false;
    f.rows = f.columns = {};
    if (a.has(u"rows")) {
        if (const auto sizes = frameSizes(a.peek(u"rows"))) {
            a.take(u"rows");
            f.writeRows = true;
            f.rows = *sizes;
        }
    }
    if (a.has(u"cols")) {
        if (const auto sizes = frameSizes(a.peek(u"cols"))) {
            a.take(u"cols");
            f.writeColumns = true;
            f.columns = *sizes;
        }
    }
    return f;
}

FrameSourceFields readFrameSource(Attributes &a)
{
    FrameSourceFields f;
    f.source = a.take(u"src");
    f.scrolling = a.takeFilled(u"scrolling");
    f.noResize = a.takeFlag(u"noresize");
    f.marginWidth = a.takeFilled(u"marginwidth");
    f.marginHeight = a.takeFilled(u"marginheight");
    f.name = a.takeFilled(u"name");
    return f;
}

TabSetFields readTabSet(Attributes &a)
{
    // One row: the tag's own; the rows the dialog starts with are not in it.
    TabSetFields f;
    f.rows.fill(TabSetRow());
    f.rows[0].ticked = true;
    f.rows[0].indent = a.takeFilled(u"indent");
    f.rows[0].name = a.take(u"id");
    return f;
}

TabToFields readTabTo(Attributes &a)
{
    TabToFields f;
    f.name = a.take(u"to");
    f.align = a.takeFilled(u"align");
    return f;
}

std::optional<WizardFields> readFields(const StartTag &tag, Attributes &a)
{
    const QString &e = tag.name;
    if (e == QLatin1String("a")) {
        if (a.has(u"href"))
            return readHyperLink(a);
        if (a.has(u"name"))
            return AnchorFields{a.take(u"name")};
        return std::nullopt;
    }
    if (e == QLatin1String("img")) {
        // The clip's own attributes make it a dynamic image, also without
        // a DYNSRC yet.
        const bool clip = a.has(u"dynsrc") || a.has(u"start") || a.has(u"loop")
                          || a.has(u"loopdelay") || a.has(u"controls");
        return clip ? WizardFields(readDynamicImage(a)) : WizardFields(readImage(a));
    }
    if (e == QLatin1String("area")) {
        if (auto f = readAreaMap(a))
            return *f;
        return std::nullopt;
    }
    if (e == QLatin1String("fig"))
        return readFigure(a);
    if (e == QLatin1String("bgsound"))
        return readBackgroundSound(a);
    if (e == QLatin1String("applet"))
        return readApplet(a);
    if (e == QLatin1String("font"))
        return readFont(a);
    if (e == QLatin1String("basefont"))
        return BaseFontFields{a.takeFilled(u"size")};
    if (e == QLatin1String("marquee"))
        return readMarquee(a);
    if (e == QLatin1String("body"))
        return readBody(a);
    if (e == QLatin1String("form"))
        return readForm(a);
    if (e == QLatin1String("input"))
        return readInputItem(a);
    if (e == QLatin1String("select"))
        return readSelectList(a);
    if (e == QLatin1String("textarea"))
        return readTextArea(a);
    if (e == QLatin1String("frameset"))
        return readFrameSet(a);
    if (e == QLatin1String("frame"))
        return readFrameSource(a);
    if (e == QLatin1String("tab"))
        return a.has(u"to") ? WizardFields(readTabTo(a)) : WizardFields(readTabSet(a));
    return std::nullopt;
}

// A kept attribute as it goes back into a tag: its name as written, and
// its value in its own quotes (an empty unquoted one between double
// quotes, so that it cannot take what follows as its value).
QString keptText(const TagAttribute &a)
{
    if (!a.hasValue)
        return a.writtenName;
    if (!a.quote.isNull())
        return a.writtenName + QLatin1Char('=') + a.quote + a.writtenValue + a.quote;
    if (a.writtenValue.isEmpty())
        return a.writtenName + QLatin1String("=\"\"");
    return a.writtenName + QLatin1Char('=') + a.writtenValue;
}

template <typename... Builders>
struct Overloaded : Builders... {
    using Builders::operator()...;
};
template <typename... Builders>
Overloaded(Builders...) -> Overloaded<Builders...>;

} // namespace

std::optional<TagReading> readTagFields(const StartTag &tag, const QStringList &asWritten)
{
    Attributes attributes(tag, asWritten);
    std::optional<WizardFields> fields = readFields(tag, attributes);
    if (!fields)
        return std::nullopt;
    TagReading reading{std::move(*fields), attributes.kept()};
    if (!rewriteStartTag(tag, reading.kept, reading.fields))
        return std::nullopt;
    return reading;
}

Markup buildWizardMarkup(const WizardFields &fields)
{
    return std::visit(Overloaded{
                          [](const HyperLinkFields &f) { return buildHyperLinkMarkup(f); },
                          [](const AnchorFields &f) { return buildAnchorMarkup(f); },
                          [](const ImageFields &f) { return buildImageMarkup(f); },
                          [](const AreaMapFields &f) { return buildAreaMapMarkup(f); },
                          [](const DynamicImageFields &f) { return buildDynamicImageMarkup(f); },
                          [](const FigureFields &f) { return buildFigureMarkup(f); },
                          [](const BackgroundSoundFields &f) { return buildBackgroundSoundMarkup(f); },
                          [](const AppletFields &f) { return buildAppletMarkup(f); },
                          [](const FontFields &f) { return buildFontMarkup(f); },
                          [](const BaseFontFields &f) { return buildBaseFontMarkup(f); },
                          [](const MarqueeFields &f) { return buildMarqueeMarkup(f); },
                          [](const BodyAttributesFields &f) { return buildBodyAttributesMarkup(f); },
                          [](const FormFields &f) { return buildFormMarkup(f); },
                          [](const InputItemFields &f) { return buildInputItemMarkup(f); },
                          [](const SelectListFields &f) { return buildSelectListMarkup(f); },
                          [](const TextAreaFields &f) { return buildTextAreaMarkup(f); },
                          [](const FrameSetFields &f) { return buildFrameSetMarkup(f); },
                          [](const FrameSourceFields &f) { return buildFrameSourceMarkup(f); },
                          [](const TabSetFields &f) { return buildTabSetMarkup(f); },
                          [](const TabToFields &f) { return buildTabToMarkup(f); },
                      },
                      fields);
}

std::optional<QString> rewriteStartTag(const StartTag &tag, const QList<TagAttribute> &kept,
                                       const WizardFields &fields)
{
    const Markup markup = buildWizardMarkup(fields);
    for (const QString &text : {markup.opening, markup.closing}) {
        for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
            const std::optional<StartTag> written = readStartTag(text, at);
            if (!written || written->name != tag.name)
                continue;
            // The builder's tag, less the empty attributes it writes whatever
            // its fields hold where the tag had none: an edit adds no
            // src="" or href="" (which would make an area a link).
            QString result = text.mid(written->start, written->nameEnd - written->start);
            qsizetype previousEnd = written->nameEnd;
            QStringList writtenNames;
            for (const TagAttribute &a : written->attributes) {
                if (!(a.hasValue && a.value.isEmpty() && !tag.attribute(a.name))) {
                    result += text.mid(previousEnd, a.end - previousEnd);
                    writtenNames << a.name;
                }
                previousEnd = a.end;
            }
            // The kept attributes go after the builder's last one, so that
            // whatever it writes before its '>' stays where it is.
            const qsizetype insertAt = result.size();
            result += text.mid(previousEnd, written->end - previousEnd);
            QString added;
            for (const TagAttribute &a : kept) {
                // The builder's value of a name is the one the fields give: a
                // kept one beside it (a repeat, or a form no field reads)
                // would be a second value of the name.
                if (writtenNames.contains(a.name))
                    continue;
                // A name that starts with '=' (read from "x=\"1\"=2") would be
                // taken for the value of the attribute before it after a
                // blank; after " /" it starts an attribute of its own.
                added += a.writtenName.startsWith(QLatin1Char('=')) ? QStringLiteral(" /")
                                                                     : QStringLiteral(" ");
                added += keptText(a);
            }
            result.insert(insertAt, added);
            if (tag.selfClosing && !written->selfClosing) {
                // After anything but a blank the '/' would end an unquoted value.
                const QChar before = result.size() > 1 ? result[result.size() - 2] : QChar();
                const bool blankBefore = before == u' ' || before == u'\t' || before == u'\n'
                                         || before == u'\f' || before == u'\r';
                result.insert(result.size() - 1, blankBefore ? QStringLiteral("/") : QStringLiteral(" /"));
            }
            return result;
        }
    }
    return std::nullopt;
}

QStringList attributesThatDiffer(QStringView one, QStringView other)
{
    const std::optional<StartTag> a = readStartTag(one, 0);
    const std::optional<StartTag> b = readStartTag(other, 0);
    if (!a || !b)
        return {};
    QStringList names;
    for (const auto &[from, to] : {std::pair(&*a, &*b), std::pair(&*b, &*a)}) {
        for (const TagAttribute &attribute : from->attributes) {
            if (attribute.duplicate || names.contains(attribute.name))
                continue;
            const TagAttribute *there = to->attribute(attribute.name);
            if (!there || there->value.compare(attribute.value, Qt::CaseInsensitive) != 0)
                names << attribute.name;
        }
    }
    return names;
}
