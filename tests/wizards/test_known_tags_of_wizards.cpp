/*
 * Collects markup from the wizards' builder functions, without opening a dialog, and checks it
 * against the known tags. One helper fills the field structs and gathers the results; the test
 * then searches the opening and closing text for start tags and looks up each element and its
 * attributes in the vocabulary. A failure prints the element or attribute that is missing.
 * Coverage is kept by hand: a new builder, field or choice is tested once the helper sets it.
 */
#include "edit/HtmlTags.h"
#include "markup/KnownTags.h"
#include "support/TestMain.h"
#include "wizards/builders/AnchorRangeScriptMarkup.h"
#include "wizards/builders/AppletMarkup.h"
#include "wizards/builders/AreaMapMarkup.h"
#include "wizards/builders/BackgroundSoundMarkup.h"
#include "wizards/builders/BodyAttributesMarkup.h"
#include "wizards/builders/DynamicImageMarkup.h"
#include "wizards/builders/FigureMarkup.h"
#include "wizards/builders/FontMarkup.h"
#include "wizards/builders/FormMarkup.h"
#include "wizards/builders/FrameMarkup.h"
#include "wizards/builders/HeadMarkup.h"
#include "wizards/builders/HeadingAndBaseFontMarkup.h"
#include "wizards/builders/HyperLinkMarkup.h"
#include "wizards/builders/ImageMarkup.h"
#include "wizards/builders/MarqueeMarkup.h"
#include "wizards/builders/TabStopMarkup.h"
#include "wizards/builders/TableMarkup.h"

#include <QRegularExpression>

// Tag completion offers every element and attribute a wizard writes: each
// wizard's markup, with every field filled and every choice made, holds no
// start tag and no attribute that the known tags lack.

namespace {

// One non-empty value serves for the free texts, since an empty field may leave its attribute out
// of the markup and so out of the check.
const QString x = QStringLiteral("x");

// Returns one Markup for each builder call. The braced lists fill a struct in the order of its
// members, so a new member in the middle shifts the values after it.
QList<Markup> everyWizardFilledIn()
{
    QList<Markup> markup;
    markup << buildAnchorMarkup({x}) << buildRangeMarkup({x, x, x, x}) << buildScriptBlockMarkup({x});

    AppletFields applet;
    applet.code = x;
    applet.parameters = {{true, x, x}};
    markup << buildAppletMarkup(applet);
    markup << buildAreaMapMarkup({{x, x, x, x}, x, x});
    markup << buildBackgroundSoundMarkup({});

    BodyAttributesFields body;
    body.imagePath = body.relativePath = x;
    body.fixedBackground = true;
    body.leftMargin = body.topMargin = x;
    markup << buildBodyAttributesMarkup(body);

    DynamicImageFields clip;
    clip.clip = clip.start = clip.loopDelay = clip.still = clip.alt = x;
    clip.controls = true;
    markup << buildDynamicImageMarkup(clip);

    FigureFields figure;
    figure.source = figure.height = figure.width = figure.align = figure.units = x;
    figure.className = figure.id = figure.imageMap = figure.caption = figure.description = figure.credit = x;
    figure.noWrap = true;
    markup << buildFigureMarkup(figure);
    markup << buildFontMarkup({x, QStringLiteral("REL+"), x, x});

    markup << buildFormMarkup({x, x, x});
    // An input has one type at a time, so the same full set of fields is built once for each of
    // the four. An attribute that belongs to one type gets its turn in this way.
    for (const char *type : {"checkbox", "radio", "image", "text"}) {
        InputItemFields input;
        input.type = QLatin1String(type);
        input.checkboxChecked = input.radioDefaultOn = true;
        input.size = input.maxLength = input.imageSource = input.imageAlign = input.name = input.value = x;
        markup << buildInputItemMarkup(input);
    }
    SelectListFields select;
    select.name = select.size = x;
    select.multiple = true;
    select.options[0] = {x, x, true, true};
    markup << buildSelectListMarkup(select);
    TextAreaFields textArea;
    textArea.wrap = x;
    markup << buildTextAreaMarkup(textArea);

    FrameSetFields frames;
    frames.writeColumns = true;
    markup << buildFrameSetMarkup(frames);
    FrameSourceFields frame;
    frame.source = frame.scrolling = frame.marginWidth = frame.marginHeight = frame.name = x;
    frame.noResize = true;
    markup << buildFrameSourceMarkup(frame);

    HeadFields head;
    head.title = head.keywords = head.description = head.creationDate = head.baseUrl = head.target = x;
    head.isIndex = true;
    markup << buildHeadMarkup(head);
    HeadingsFields headings;
    for (HeadingRow &row : headings.rows)
        row.ticked = true;
    markup << buildHeadingsMarkup(headings) << buildBaseFontMarkup({});

    markup << buildHyperLinkMarkup({x, x, x, x, x, x});
    ImageFields image;
    image.source = image.alt = image.borderWidth = image.align = image.width = image.height = x;
    image.vspace = image.hspace = image.mapName = image.serverMapFile = x;
    // The map switches are all on at once, so that the markup holds the server-side link with
    // ISMAP as well as the client-side MAP block.
    image.center = image.border = image.imageMap = image.clientSide = image.serverSide = true;
    markup << buildImageMarkup(image);

    MarqueeFields marquee;
    marquee.align = marquee.behavior = marquee.bgColor = marquee.direction = marquee.height = x;
    marquee.hspace = marquee.scrollAmount = marquee.scrollDelay = marquee.vspace = marquee.width = x;
    markup << buildMarqueeMarkup(marquee);

    TabSetFields tabs;
    tabs.rows[0] = {true, x, x};
    markup << buildTabSetMarkup(tabs) << buildTabToMarkup({x, x});

    TableFields table;
    table.rows.fill(true);
    table.columns.fill(true);
    for (auto &row : table.cells)
        for (TableCell &cell : row)
            cell = {x, x, x};
    table.includeCaption = true;
    table.border = table.cellPadding = table.cellSpacing = table.width = x;
    markup << buildTableMarkup(table);
    return markup;
}

} // namespace

class TestKnownTagsOfWizards : public QObject {
    Q_OBJECT

private slots:
    void everyTagAWizardWritesIsKnown()
    {
        const TagVocabulary known = knownTags();
        // A letter must follow the bracket directly, so closing tags do not match; digits may come
        // after it, as in H1.
        static const QRegularExpression startTag(QStringLiteral("<([A-Za-z][A-Za-z0-9]*)"));
        int tags = 0;
        int attributes = 0;
        for (const Markup &markup : everyWizardFilledIn()) {
            // A wizard's markup is split around the selection, and either half can hold start
            // tags, so both are searched.
            const QString text = markup.opening + markup.closing;
            for (const QRegularExpressionMatch &match : startTag.globalMatch(text)) {
                const QString element = match.captured(1).toUpper();
                QVERIFY2(known.elements.contains(element), qPrintable(element));
                // An element without an entry yields an empty list, so any attribute written on it
                // fails the check below.
                const QStringList offered = known.attributes.value(element);
                // The text is passed from the start of this tag onward, so the attributes read are
                // those of the matched element. The element was put in upper case above, but
                // attributes are compared as returned, so they must come in the same case as the
                // vocabulary has them.
                for (const QString &attribute : attributesWritten(QStringView(text).mid(match.capturedStart()))) {
                    QVERIFY2(offered.contains(attribute), qPrintable(element + QLatin1Char(' ') + attribute));
                    ++attributes;
                }
                ++tags;
            }
        }
        // The markup and its attributes were read: reading nothing would
        // pass anything.
        QVERIFY(tags > 40);
        // Both counts are lower limits, so the wizards may write more without a change here.
        QVERIFY(attributes > 100);
    }
};

TAVELO_TEST_MAIN(TestKnownTagsOfWizards)
#include "test_known_tags_of_wizards.moc"
