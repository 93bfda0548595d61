/*
 * Checks the way from a written tag to a wizard's fields and back. readTagFields picks the wizard
 * from the tag's name and attributes, fills that wizard's fields and returns the attributes no
 * field can hold in a separate list, kept. rewriteStartTag takes the original tag, that list and
 * the fields, and writes the tag again. The tests look at each step alone, at the whole way
 * without a change, and at fields changed in between. Nothing the tag said may be lost unless a
 * field replaces it or it is a repeat of a name the builder writes.
 */
#include "wizards/builders/TagFields.h"

#include <QTest>

namespace {

// Stops the whole run on a bad literal. QVERIFY is no help here, since on failure it returns
// without a value and this function must return a tag.
StartTag tagOf(const QString &text)
{
    const std::optional<StartTag> tag = readStartTag(text, 0);
    if (!tag)
        qFatal("not a start tag: %s", qPrintable(text));
    return *tag;
}

// The fields read back from a tag that must be one its wizard reads.
template <typename Fields>
Fields fieldsOf(const QString &text, QStringList *kept = nullptr)
{
    // Checked before std::get below, so a tag read for another wizard ends with its text in the
    // message and not with an exception.
    const std::optional<TagReading> reading = readTagFields(tagOf(text));
    if (!reading || !std::holds_alternative<Fields>(reading->fields))
        qFatal("not read for the expected wizard: %s", qPrintable(text));
    if (kept) {
        // Names are appended in the tag's own spelling. The list is not cleared first, so a caller
        // that reuses it has to clear it between calls.
        for (const TagAttribute &a : reading->kept)
            *kept << a.writtenName;
    }
    return std::get<Fields>(reading->fields);
}

// Indexed by WizardFields::index(), so the names must stand in the order of the variant's
// alternatives.
const char *const kWizardNames[] = {
    "hyperlink", "anchor", "image", "area map", "dynamic image", "figure", "background sound",
    "applet", "font", "base font", "marquee", "body", "form", "input item", "select list",
    "text area", "frame set", "frame", "tab set", "tab to",
};
// Guards the count only. Two names in the wrong order would still compile and show up as failing
// rows.
static_assert(std::size(kWizardNames) == std::variant_size_v<WizardFields>);

// Attributes of `original` (the ones the standard keeps) that `rewritten`
// does not have with the same value; lists (coordinates, frame sizes)
// compare without their blanks.
QStringList lostAttributes(const StartTag &original, const StartTag &rewritten)
{
    QStringList lost;
    for (const TagAttribute &a : original.attributes) {
        // A repeat has no effect in HTML, so dropping it loses nothing.
        if (a.duplicate)
            continue;
        const TagAttribute *now = rewritten.attribute(a.name);
        QString was = a.value;
        QString is = now ? now->value : QString();
        // The builder writes these lists with a blank after each comma, so "1,2,3,4" comes back as
        // "1, 2, 3, 4" and must count as equal.
        if (a.name == QLatin1String("coords") || a.name == QLatin1String("rows")
            || a.name == QLatin1String("cols")) {
            was.remove(QLatin1Char(' '));
            is.remove(QLatin1Char(' '));
        }
        // A flag may be written bare or with its own name as the value. noflow=noflow comes back
        // as a bare NOFLOW with an empty value, which is no loss. A missing attribute is reported
        // even if it was a flag.
        const bool flag = a.value.isEmpty() || a.value.compare(a.name, Qt::CaseInsensitive) == 0;
        if (!now || (is != was && !(flag && is.isEmpty())))
            lost << a.writtenName;
    }
    return lost;
}

// A change the user makes in the dialog to the fields read from a tag.
using FieldsChange = void (*)(WizardFields &fields);

} // namespace

// A plain function pointer fits into a test data column once it is registered. This is why the
// lambdas in the rows below capture nothing.
Q_DECLARE_METATYPE(FieldsChange)

class TestTagFields : public QObject {
    Q_OBJECT

private slots:
    // Which wizard writes a tag; and, for each one read, that writing it
    // again unchanged keeps every attribute with its value.
    void wizardOfATag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("wizard"); // empty: none

        QTest::newRow("A with HREF") << "<A HREF=\"x.htm\" class=nav>" << "hyperlink";
        QTest::newRow("A with NAME") << "<a name=top>" << "anchor";
        // With both attributes present HREF decides; NAME alone gives an anchor.
        QTest::newRow("A with both") << "<A NAME=n HREF=h>" << "hyperlink";
        QTest::newRow("A with neither") << "<A title=t>" << "";
        QTest::newRow("IMG") << "<IMG src=a.gif alt='a \"b\"' data-x=1>" << "image";
        QTest::newRow("IMG with DYNSRC") << "<IMG DYNSRC=c.avi>" << "dynamic image";
        // LOOP has no place among the fields of a still image, so even without DYNSRC it makes the
        // tag a dynamic image.
        QTest::newRow("IMG with a clip's LOOP") << "<img loop=2 src=s.gif>" << "dynamic image";
        QTest::newRow("AREA") << "<AREA coords=\"1,2,3,4\" href=a.htm nohref>" << "area map";
        // The area map fields hold four coordinates. A circle's three, or none, fit no wizard.
        QTest::newRow("AREA with three coordinates") << "<AREA shape=circle coords=\"1,2,3\">" << "";
        QTest::newRow("AREA without coordinates") << "<AREA SHAPE=default HREF=a.htm>" << "";
        QTest::newRow("FIG") << "<FIG src=a.gif HEIGHT=2 noflow=noflow>" << "figure";
        QTest::newRow("BGSOUND") << "<BGSOUND SRC=a.wav LOOP=infinite>" << "background sound";
        QTest::newRow("APPLET") << "<APPLET CODE=a.class archive=a.jar>" << "applet";
        QTest::newRow("FONT") << "<FONT SIZE=+1 color=red>" << "font";
        QTest::newRow("BASEFONT") << "<BASEFONT SIZE=3 COLOR=red>" << "base font";
        // The builder writes no BASEFONT without a size, so a tag like this could not be written
        // again and is not read.
        QTest::newRow("BASEFONT without a size") << "<BASEFONT COLOR=red>" << "";
        QTest::newRow("MARQUEE") << "<MARQUEE LOOP=-1 truespeed>" << "marquee";
        QTest::newRow("BODY") << "<BODY BGCOLOR=#FFFFFF onload=\"go()\">" << "body";
        QTest::newRow("FORM") << "<FORM ACTION=/cgi name=f>" << "form";
        QTest::newRow("INPUT") << "<INPUT TYPE=radio CHECKED NAME=r id=r1>" << "input item";
        QTest::newRow("SELECT") << "<SELECT NAME=s SIZE=2 MULTIPLE disabled>" << "select list";
        QTest::newRow("TEXTAREA") << "<TEXTAREA NAME=t COLS=40 readonly>" << "text area";
        QTest::newRow("FRAMESET") << "<FRAMESET ROWS=\"20%,*\" border=0>" << "frame set";
        QTest::newRow("FRAME") << "<FRAME SRC=a.htm NORESIZE frameborder=0>" << "frame";
        // TO alone tells the two TAB wizards apart. ALIGN, INDENT and ID do not decide.
        QTest::newRow("TAB with TO") << "<TAB TO=t1 ALIGN=char>" << "tab to";
        QTest::newRow("TAB without TO") << "<TAB INDENT=5 ID=t1>" << "tab set";
        QTest::newRow("P") << "<P align=center>" << "";
        QTest::newRow("TABLE, a whole table's wizard") << "<TABLE border=1>" << "";
        QTest::newRow("EMBED") << "<EMBED src=a.wav>" << "";
    }

    void wizardOfATag()
    {
        QFETCH(QString, tag);
        QFETCH(QString, wizard);
        const StartTag read = tagOf(tag);
        const std::optional<TagReading> reading = readTagFields(read);
        // No reading becomes an empty string, which equals the empty name in the row.
        QCOMPARE(reading ? QString(kWizardNames[reading->fields.index()]) : QString(), wizard);
        if (!reading)
            return;
        const std::optional<QString> again = rewriteStartTag(read, reading->kept, reading->fields);
        QVERIFY(again);
        const std::optional<StartTag> rewritten = readStartTag(*again, 0);
        QVERIFY(rewritten);
        // The tag must end where the text ends, so the rewriting added nothing behind it.
        QCOMPARE(rewritten->end, again->size());
        QCOMPARE(lostAttributes(read, *rewritten), QStringList());
    }

    // A field holds the value as written; only a double-quoted value's
    // "&quot;" turns back into '"'. What a field cannot hold is kept.
    void fieldsHoldWhatWasTyped()
    {
        QStringList kept;
        const HyperLinkFields link = fieldsOf<HyperLinkFields>(
            "<a href='a&amp;b.htm?q=&quot;' TITLE=\"say &quot;hi&quot; &amp;c\" target=_top "
            "rel=\"\" Class=nav>",
            &kept);
        // The builder writes double quotes and turns '"' into "&quot;". In a single-quoted value
        // "&quot;" was therefore not the builder's doing and stays as it is.
        QCOMPARE(link.address, QString("a&amp;b.htm?q=&quot;")); // single quotes: as written
        QCOMPARE(link.title, QString("say \"hi\" &amp;c"));
        QCOMPARE(link.target, QString("_top"));
        QCOMPARE(link.rel, QString()); // an empty REL would not be written back
        // Kept names come in the tag's order and spelling: "Class", not "class".
        QCOMPARE(kept, QStringList({"rel", "Class"}));

        kept.clear();
        // Each of these attributes finds a field. The '#' stays part of the map name, and BORDER=0
        // is held as border switched off, not as a width of 0.
        const ImageFields image = fieldsOf<ImageFields>(
            "<IMG SRC=\"p.gif\" USEMAP=\"#m\" BORDER=0 ISMAP WIDTH=10 alt=x align=left>", &kept);
        QCOMPARE(image.source, QString("p.gif"));
        QVERIFY(image.imageMap && image.clientSide && image.serverSide);
        QCOMPARE(image.mapName, QString("#m"));
        QVERIFY(!image.border);
        QCOMPARE(image.width, QString("10"));
        QCOMPARE(image.alt, QString("x"));
        QCOMPARE(image.align, QString("left"));
        QCOMPARE(kept, QStringList());

        QVERIFY(fieldsOf<ImageFields>("<img src=a>").border);          // "Yes", no width
        QCOMPARE(fieldsOf<ImageFields>("<img border=3>").borderWidth, QString("3"));
        kept.clear();
        // A map name without '#' and a flag with some other value cannot be held by the fields, so
        // both are kept as text and the map options stay off.
        const ImageFields noHash = fieldsOf<ImageFields>("<img usemap=m ismap=no>", &kept);
        QVERIFY(!noHash.imageMap);
        QCOMPARE(kept, QStringList({"usemap", "ismap"}));
    }

    void fieldsWithTheirOwnRules()
    {
        QStringList kept;
        // A sign in SIZE goes into the mode, so "-1" is split into "REL-" and "1"; a plain "3" has
        // the mode "ABS". The '#' of a colour is dropped, because the field holds the six digits
        // alone.
        const FontFields font = fieldsOf<FontFields>("<FONT SIZE=-1 COLOR=#00FF00 face=Arial>");
        QCOMPARE(font.sizeMode, QString("REL-"));
        QCOMPARE(font.size, QString("1"));
        QCOMPARE(font.color, QString("00FF00"));
        QCOMPARE(font.face, QString("Arial"));
        QCOMPARE(fieldsOf<FontFields>("<font size=3>").sizeMode, QString("ABS"));
        // A colour given by name does not fit a field of digits. The field stays empty and the
        // attribute is kept.
        QCOMPARE(fieldsOf<FontFields>("<font color=red>", &kept).color, QString());
        QCOMPARE(kept, QStringList({"color"}));

        kept.clear();
        // The colour rule is the same as for FONT: text=#000000 goes into its field and link=blue
        // is kept.
        const BodyAttributesFields body = fieldsOf<BodyAttributesFields>(
            "<BODY background=b.gif bgproperties=fixed leftmargin=1 text=#000000 link=blue>", &kept);
        // The background as the other wizards show an address: relative,
        // and as it stands in the path box until the dialog resolves it.
        QCOMPARE(body.relativePath, QString("b.gif"));
        QVERIFY(body.useRelative);
        QCOMPARE(body.imagePath, QString("b.gif"));
        QVERIFY(body.fixedBackground);
        QCOMPARE(body.leftMargin, QString("1"));
        QCOMPARE(body.colors[size_t(BodyColor::Text)], QString("000000"));
        QCOMPARE(body.colors[size_t(BodyColor::Link)], QString());
        QCOMPARE(kept, QStringList({"link"}));
        kept.clear();
        // Only the kept list matters here, so the fields are thrown away.
        fieldsOf<BodyAttributesFields>("<BODY background=b.gif leftmargin=1>", &kept);
        QCOMPARE(kept, QStringList({"leftmargin"})); // written only with a fixed background

        kept.clear();
        // CHECKED is read for a checkbox, but for the text box below it is kept. What an attribute
        // means to the fields depends on the input type.
        QVERIFY(fieldsOf<InputItemFields>("<INPUT type=checkbox CHECKED name=a>").checkboxChecked);
        const InputItemFields text = fieldsOf<InputItemFields>("<INPUT type=text checked size=3 "
                                                               "MAXLENGTH=9 src=x.gif>", &kept);
        QCOMPARE(text.size, QString("3"));
        QCOMPARE(text.maxLength, QString("9"));
        QCOMPARE(kept, QStringList({"checked", "src"})); // not a text box's
        kept.clear();
        // A type in other capitals is the same type, in the builder's small
        // letters.
        const InputItemFields box = fieldsOf<InputItemFields>("<INPUT type=CheckBox checked>", &kept);
        QCOMPARE(box.type, QString("checkbox"));
        QVERIFY(box.checkboxChecked);
        QCOMPARE(kept, QStringList());

        kept.clear();
        // Percentages lose their '%' and fill the boxes from the first on, leaving the rest empty.
        // "*,2*" is not in '%', so the column list stays unticked and the attribute is kept whole.
        const FrameSetFields frames =
            fieldsOf<FrameSetFields>("<FRAMESET rows=\"20%,80%\" cols=\"*,2*\">", &kept);
        QVERIFY(frames.writeRows);
        QCOMPARE(frames.rows[0], QString("20"));
        QCOMPARE(frames.rows[1], QString("80"));
        QCOMPARE(frames.rows[2], QString());
        QVERIFY(!frames.writeColumns);
        QCOMPARE(kept, QStringList({"cols"}));

        // A flag counts if it is bare or repeats its own name in either case. NORESIZE=yes is
        // neither, so it is kept as text.
        QVERIFY(fieldsOf<FrameSourceFields>("<FRAME src=a noresize=NORESIZE>").noResize);
        kept.clear();
        QVERIFY(!fieldsOf<FrameSourceFields>("<FRAME src=a noresize=yes>", &kept).noResize);
        QCOMPARE(kept, QStringList({"noresize"}));

        // One blank after a comma is taken as part of the list, as the builder writes it. A
        // further blank belongs to the number, which gives " 4" for the last one.
        const AreaMapFields area = fieldsOf<AreaMapFields>("<AREA coords=\"1,2, 3,  4\" href=a>");
        QCOMPARE(QStringList(area.coords.begin(), area.coords.end()),
                 QStringList({"1", "2", "3", " 4"}));

        // One TAB tag describes one stop, so it fills the first row and the others are left
        // unticked.
        const TabSetFields tabs = fieldsOf<TabSetFields>("<TAB INDENT=5 ID=t1>");
        QVERIFY(tabs.rows[0].ticked);
        QCOMPARE(tabs.rows[0].name, QString("t1"));
        QCOMPARE(tabs.rows[0].indent, QString("5"));
        QVERIFY(!tabs.rows[1].ticked);

        // What is not in the start tag stays empty, not the dialog's defaults.
        const TextAreaFields area2 = fieldsOf<TextAreaFields>("<TEXTAREA>");
        // Joined together the four are empty only if each of them is.
        QCOMPARE(area2.name + area2.columns + area2.rows + area2.text, QString());
        QCOMPARE(fieldsOf<FrameSourceFields>("<FRAME src=a>").marginWidth, QString());
        QCOMPARE(fieldsOf<FormFields>("<FORM>").action, QString());
    }

    // The tag written again from the fields as read: the builder's own
    // attributes, then the kept ones as written.
    void rewrittenTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("rewritten");

        // onClick stood between SRC and ALT. The builder's attributes are written first as a
        // block, so it moves behind alt, still ahead of class and with its single quotes.
        QTest::newRow("kept after the builder's, in order and spelling")
            << "<IMG SRC=\"a.gif\" onClick='go(\"x\")' ALT=x class=big>"
            << "<IMG src=\"a.gif\" alt=\"x\" onClick='go(\"x\")' class=big>";
        // The builder ends an A tag with two blanks before '>'. Kept attributes go in front of
        // them, so the blanks remain at the end.
        QTest::newRow("before the builder's trailing blanks")
            << "<A HREF=x.htm NAME=top ID=n>" << "<A HREF=\"x.htm\" name=\"top\" ID=n  >";
        QTest::newRow("no attribute of the builder's")
            << "<MARQUEE data-x>" << "<MARQUEE data-x >";
        // A name the builder writes has its one value: a repeat of it goes.
        QTest::newRow("a repeated address goes") << "<A HREF=a href=b>" << "<A HREF=\"a\">";
        QTest::newRow("a repeated text in other capitals goes")
            << "<IMG src=\"a.gif\" alt=\"Logo\" ALT=\"\">" << "<IMG src=\"a.gif\" alt=\"Logo\">";
        // The first list is the one that counts and it fits the fields. The second is a repeat and
        // goes, although it would not fit.
        QTest::newRow("a repeated size list goes")
            << "<FRAMESET cols=\"20%, 80%\" cols=\"*,2*\">" << "<FRAMESET cols=\"20%, 80%\">";
        QTest::newRow("a repeated flag goes")
            << "<INPUT type=\"checkbox\" CHECKED name=\"a\" CHECKED>"
            << "<INPUT type=\"checkbox\" CHECKED name=\"a\">";
        QTest::newRow("a repeated colour goes")
            << "<BODY bgcolor=\"#FFFFFF\" bgcolor=white>" << "<BODY bgcolor=\"#FFFFFF\">";
        // CLASS=y has no effect in HTML, but no builder attribute takes its place, so both are
        // left as they were.
        QTest::newRow("a repeat of a name the builder does not write stays")
            << "<A HREF=a class=x CLASS=y>" << "<A HREF=\"a\" class=x CLASS=y>";
        // A value no field reads stays while its field is left empty.
        QTest::newRow("a colour no field reads") << "<FONT color=red>" << "<FONT color=red>";
        QTest::newRow("a flag as the builder writes it")
            << "<INPUT TYPE=checkbox checked=checked>" << "<INPUT type=\"checkbox\" CHECKED>";
        // Written as a bare "x=", the attribute would take whatever came next as its value.
        QTest::newRow("an empty unquoted value gets quotes")
            << "<BGSOUND src=a x= >" << "<BGSOUND src=\"a\" x=\"\">";
        QTest::newRow("self-closing") << "<img src=a />" << "<IMG src=\"a\" />";
        QTest::newRow("self-closing after an unquoted value")
            << "<IMG src=a width=5 />" << "<IMG src=\"a\" width=5 />";
        // Without a blank before it the '/' is part of the value "5/", and the tag is not
        // self-closing. The row above has that blank and must keep it.
        QTest::newRow("a '/' that ends an unquoted value is the value's")
            << "<IMG src=a width=5/>" << "<IMG src=\"a\" width=5/>";
        QTest::newRow("self-closing after kept") << "<TAB TO=t x='1'/>" << "<TAB TO=\"t\" x='1' />";
        // The value is the vertical tab itself. Because it does not end an unquoted value, a real
        // blank has to stand before the '/'.
        QTest::newRow("self-closing after a vertical tab, which is no blank in HTML")
            << "<TAB TO=t x=\v />" << "<TAB TO=\"t\" x=\v />";
        // Here the name is "=" and the value 2. In HTML a '=' that follows a name without a value
        // starts that value, even across blanks. After a '/' it starts a new name whatever stood
        // before.
        QTest::newRow("a name that starts with '=' stays a name")
            << "<TAB TO=t x=\"1\"==2>" << "<TAB TO=\"t\" x=\"1\" /==2>";
        // An attribute the builder always writes, empty, is not added to a
        // tag without it; one the tag had stays, empty or not.
        QTest::newRow("no empty source added") << "<IMG alt=x>" << "<IMG alt=\"x\">";
        QTest::newRow("an empty source the tag had") << "<IMG SRC=\"\" alt=x>" << "<IMG src=\"\" alt=\"x\">";
        // COORDS is rewritten with the builder's spacing, while SHAPE and NOHREF have no field and
        // follow as written. No empty href is added.
        QTest::newRow("an area without a link stays one")
            << "<AREA SHAPE=rect COORDS=\"1,2,3,4\" NOHREF>" << "<AREA coords=\"1, 2, 3, 4\" SHAPE=rect NOHREF>";
        QTest::newRow("a frame without a source") << "<FRAME name=main>" << "<FRAME name=\"main\">";
        QTest::newRow("an applet without code") << "<APPLET width=5>" << "<APPLET width=\"5\">";
        // Building a tab set from scratch writes ID="" for an empty name. Rewriting must leave it
        // out, since this tag had no ID.
        QTest::newRow("a tab set without a name") << "<TAB INDENT=5>" << "<TAB INDENT=5>";
        QTest::newRow("frame sizes in the builder's spelling")
            << "<FRAMESET ROWS=\"10%,90%\">" << "<FRAMESET rows=\"10%, 90%\">";
    }

    void rewrittenTags()
    {
        QFETCH(QString, tag);
        QFETCH(QString, rewritten);
        const StartTag read = tagOf(tag);
        const std::optional<TagReading> reading = readTagFields(read);
        QVERIFY(reading);
        // If nothing is written the comparison sees "(none)", which no row expects, so the failure
        // is readable and no empty optional is opened.
        QCOMPARE(rewriteStartTag(read, reading->kept, reading->fields).value_or("(none)"), rewritten);
    }

    // A field filled in over a value of the tag that it could not read
    // takes that value's place: the tag keeps one value for the name, and
    // the attributes no field has stay where they were.
    void aFilledFieldReplacesAValueItCouldNotRead_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<FieldsChange>("change");
        QTest::addColumn<QString>("rewritten");

        QTest::newRow("a colour without '#'")
            << "<FONT color=red>"
            << FieldsChange([](WizardFields &f) { std::get<FontFields>(f).color = "FF0000"; })
            << "<FONT COLOR=\"#FF0000\">";
        // CoLoR is matched to the colour field whatever its capitals. SIZE and COLOR come first in
        // the builder's order, then class and id in the tag's order.
        QTest::newRow("in other capitals, between other attributes")
            << "<font class=a CoLoR=red size=2 id=b>"
            << FieldsChange([](WizardFields &f) { std::get<FontFields>(f).color = "0000FF"; })
            << "<FONT SIZE=\"2\" COLOR=\"#0000FF\" class=a id=b>";
        QTest::newRow("a map name without '#'")
            << "<IMG SRC=a.gif usemap=m>"
            << FieldsChange([](WizardFields &f) {
                   // The name alone is not enough: both options that were left off when "usemap=m"
                   // could not be read are switched on with it.
                   ImageFields &image = std::get<ImageFields>(f);
                   image.imageMap = image.clientSide = true;
                   image.mapName = "#m2";
               })
            << "<IMG src=\"a.gif\" USEMAP=\"#m2\">";
        QTest::newRow("frame sizes not in '%'")
            << "<FRAMESET ROWS=\"*,2*\" border=0>"
            << FieldsChange([](WizardFields &f) {
                   FrameSetFields &frames = std::get<FrameSetFields>(f);
                   // The list is written only with writeRows on. The two values get their '%'
                   // back, and the boxes left empty add nothing.
                   frames.writeRows = true;
                   frames.rows = {QStringLiteral("30"), QStringLiteral("70")};
               })
            << "<FRAMESET rows=\"30%, 70%\" border=0>";
    }

    void aFilledFieldReplacesAValueItCouldNotRead()
    {
        QFETCH(QString, tag);
        QFETCH(FieldsChange, change);
        QFETCH(QString, rewritten);
        const StartTag read = tagOf(tag);
        std::optional<TagReading> reading = readTagFields(read);
        QVERIFY(reading);
        // Only the fields change. reading->kept still holds the old attribute, so it is up to
        // rewriteStartTag to drop it now that the field writes the same name.
        change(reading->fields);
        QCOMPARE(rewriteStartTag(read, reading->kept, reading->fields).value_or("(none)"), rewritten);
    }

    // Attributes named to be kept as written go into no field and come
    // back as they were, after the builder's own; an input type kept so
    // keeps its type's attributes too, since no type's fields read them.
    void attributesKeptAsWritten_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("asWritten");
        QTest::addColumn<QString>("rewritten");

        QTest::newRow("a face") << "<FONT FACE=Verdana SIZE=2>" << QStringList{"face"}
                                << "<FONT SIZE=\"2\" FACE=Verdana>";
        // NAME has a field and comes first. SIZE would belong to a text box, but with the type
        // kept as text no field takes it, so it follows TYPE as written.
        QTest::newRow("an input type with its size")
            << "<INPUT TYPE=text SIZE=30 NAME=a>" << QStringList{"type"}
            << "<INPUT name=\"a\" TYPE=text SIZE=30>";
        QTest::newRow("an image input's source and alignment")
            << "<INPUT TYPE=image SRC=go.gif ALIGN=top VALUE=v>" << QStringList{"type"}
            << "<INPUT value=\"v\" TYPE=image SRC=go.gif ALIGN=top>";
        // The list names behavior first, yet the output has DIRECTION first: the names only
        // select, and the order is the tag's. LOOP is still read and written by the builder.
        QTest::newRow("two, in the tag's order")
            << "<MARQUEE DIRECTION=up BEHAVIOR=bounce LOOP=2>" << QStringList{"behavior", "direction"}
            << "<MARQUEE LOOP=\"2\" DIRECTION=up BEHAVIOR=bounce >";
    }

    void attributesKeptAsWritten()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, asWritten);
        QFETCH(QString, rewritten);
        const StartTag read = tagOf(tag);
        // The names are given in small letters and match the tags' capitals.
        const std::optional<TagReading> reading = readTagFields(read, asWritten);
        QVERIFY(reading);
        QCOMPARE(rewriteStartTag(read, reading->kept, reading->fields).value_or("(none)"), rewritten);
    }

    void attributesThatDiffer_data()
    {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QStringList>("differ");

        // Quotes, order and capitals are ignored, in the names and in the values, so Arial equals
        // ARIAL.
        QTest::newRow("the same in other capitals and quotes")
            << "<FONT FACE=\"Arial\" SIZE=2>" << "<font size='2' face=ARIAL>" << QStringList();
        QTest::newRow("another value") << "<FONT FACE=Verdana SIZE=2>" << "<FONT FACE=Arial SIZE=2>"
                                       << QStringList{"face"};
        // Names come back in small letters: first those that differ in the first tag, in its
        // order, then those found only in the other.
        QTest::newRow("only in one, either one")
            << "<INPUT TYPE=button VALUE=Go>" << "<INPUT value=Go name=n>"
            << QStringList{"type", "name"};
        QTest::newRow("an empty value is a value")
            << "<A HREF=a TITLE=\"\">" << "<A HREF=a>" << QStringList{"title"};
        QTest::newRow("a repeat counts with its first value")
            << "<A HREF=a HREF=b>" << "<A HREF=a>" << QStringList();
        // Text that is no start tag gives an empty list, the same answer as for two equal tags.
        QTest::newRow("no start tag") << "<FONT FACE=Verdana>" << "FONT" << QStringList();
    }

    void attributesThatDiffer()
    {
        QFETCH(QString, one);
        QFETCH(QString, other);
        QFETCH(QStringList, differ);
        // The "::" is needed because inside the class the name means this slot, which hides the
        // free function.
        QCOMPARE(::attributesThatDiffer(one, other), differ);
    }

    // What the user changes in the dialog goes in; the rest of the tag stays.
    void editedFields()
    {
        // The address replaces a value the tag had, while the title is new to it. The class has no
        // field and must come through unchanged.
        const StartTag read = tagOf("<A HREF=\"old.htm\" class=nav>");
        std::optional<TagReading> reading = readTagFields(read);
        QVERIFY(reading);
        auto &link = std::get<HyperLinkFields>(reading->fields);
        link.address = "new.htm";
        link.title = "a \"quoted\" word";
        // The new title's quotes are escaped on the way out, and the kept class stands before the
        // two blanks that end the builder's A tag.
        QCOMPARE(rewriteStartTag(read, reading->kept, reading->fields).value_or("(none)"),
                 QString("<A HREF=\"new.htm\" title=\"a &quot;quoted&quot; word\" class=nav  >"));

        // Fields that write no such tag give nothing to put in its place.
        const StartTag sound = tagOf("<BGSOUND src=a.wav>");
        BackgroundSoundFields unticked = std::get<BackgroundSoundFields>(readTagFields(sound)->fields);
        // With bgsound off and embed on, the fields ask for an EMBED instead, so there is no
        // BGSOUND to replace the old one with.
        unticked.bgsound = false;
        unticked.embed = true;
        QVERIFY(!rewriteStartTag(sound, {}, unticked));
        // An empty size writes no BASEFONT. The result is an absent value, not an empty string, so
        // a caller can tell it from text to insert.
        QVERIFY(!rewriteStartTag(tagOf("<BASEFONT SIZE=2>"), {}, BaseFontFields{""}));
    }
};

QTEST_APPLESS_MAIN(TestTagFields)
#include "test_tagfields.moc"
