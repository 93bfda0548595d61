/*
 * Runs the wizards' generated HTML through the preview engine and checks the DOM that results, not
 * the markup text itself. A test fills a wizard's field struct, passes it to a builder, turns the
 * result into text with inserted(), renders that at one fixed page path, and then queries the page
 * with JavaScript. Structured answers go through compareJson, and single values through QCOMPARE.
 * The tests share one engine and one temporary site, both set up in initTestCase, so a test must
 * render its own page before it asks anything.
 */
#include "markup/Insertion.h"
#include "support/EnginePage.h"
#include "support/TestMain.h"
#include "wizards/builders/AnchorRangeScriptMarkup.h"
#include "wizards/builders/AppletMarkup.h"
#include "wizards/builders/AreaMapMarkup.h"
#include "wizards/builders/BackgroundSoundMarkup.h"
#include "wizards/builders/BodyAttributesMarkup.h"
#include "wizards/builders/DocTypeMarkup.h"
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

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// What a selection of elements is in the page: each one's tag and
// attributes, as the engine built them.
const char kFacts[] = R"((function (selector) {
    return Array.from(document.querySelectorAll(selector)).map(function (element) {
        var attributes = {};
        for (var i = 0; i < element.attributes.length; ++i)
            attributes[element.attributes[i].name] = element.attributes[i].value;
        return {tag: element.tagName.toLowerCase(), attributes: attributes};
    });
}))";

// Wraps the text in brackets because fromJson has long accepted only an array or object at the top
// level; the first element is then the value, whatever its kind. Text that fails to parse leaves
// an empty array, and at(0) gives an undefined value instead of an error.
QJsonValue parsed(const char *json)
{
    // For example, the text true becomes [true], and element 0 is the boolean.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray("[") + json + "]");
    return document.array().at(0);
}

// Gives a canonical text for comparing. QJsonObject keeps its keys sorted, so the order in which
// attributes were written makes no difference, while the order of array elements still counts. The
// array wrapper lets a plain string or number be printed too.
QString printed(const QJsonValue &value)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
}

// The markup as the wizard puts it into a document round a selection.
QString inserted(const Markup &markup, const QString &selection = QStringLiteral("chosen text"))
{
    // Line breaks go in as CRLF. The HTML parser turns them into a single LF, which is why
    // expected texts read back from the page contain \n alone.
    return insertedText(markup, QStringLiteral("\r\n")).around(selection);
}

} // namespace

// The page's answer against the expected JSON text; a mismatch fails the
// test and stops it (QTEST_RETURN_IF_FAILED in the caller).
void compareJson(const QJsonValue &actual, const char *expected, int line)
{
    // The expected text is parsed and printed again, so spacing and key order in the literal need
    // not match what the engine returns.
    const QString want = printed(parsed(expected));
    // qFail only records the failure, at the caller's line, and then returns normally. The caller
    // has to look at currentTestFailed() itself, or the test would carry on after a mismatch.
    if (printed(actual) != want)
        QTest::qFail(qPrintable(QStringLiteral("page says %1\n   expected %2").arg(printed(actual), want)),
                     __FILE__, line);
}


// Each wizard's worked example, written into a saved page next to the
// files it names and rendered by the preview engine: the elements and
// attributes the engine builds are the ones the wizard meant.
class TestWizardMarkupInEngine : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;
    // Root folder of the test site, without a trailing slash; tests append "/..." to it to form
    // the path they expect.
    QString site_;
    // Passed to each render as the page's location, so relative addresses such as
    // pictures/logo.png resolve inside site_.
    QString pagePath_;
    // Created in initTestCase and released in cleanupTestCase; a new render replaces the page the
    // previous one showed.
    std::unique_ptr<EnginePage> engine_;

    // Renders the body text in the saved page.
    bool showBody(const QString &body, const QString &head = QString())
    {
        // Supplies the doctype, head and body, so it suits only markup that belongs inside a body.
        // Tests of frame sets, doctypes, heads and body tags call render directly because their
        // markup brings those parts itself.
        const QString text = QStringLiteral("<!DOCTYPE html><html><head>") + head + QStringLiteral("</head><body>")
                             + body + QStringLiteral("</body></html>");
        // The result has to be checked by the caller; the tests wrap it in QVERIFY so that a
        // failed render stops them before they query a page.
        return engine_->render(text.toUtf8(), pagePath_);
    }
    // Returns an array with one {tag, attributes} object per match, in document order. Comparing
    // it whole also catches an attribute that should not be there, not just a missing one.
    QJsonValue facts(const QString &selector)
    {
        // kFacts is a parenthesised function, and the appended ('...') calls it. The selector
        // lands inside a single-quoted JavaScript string, so it must not contain a single quote;
        // write input[type=text] without quotes.
        return engine_->json(QString::fromLatin1(kFacts) + QStringLiteral("('%1')").arg(selector));
    }
    // The file an address in the page resolves to; empty when it names none.
    QString fileOf(const QString &expression)
    {
        // Pass an expression that reads a DOM property such as .src or .href, which gives the
        // absolute resolved address. getAttribute would give the relative text as written, which
        // has no scheme.
        const QUrl url(engine_->evaluate(expression).toString());
        // Only the tavelo scheme counts as a local file here. Full decoding turns next%20page.htm
        // back into "next page.htm", so the result can be compared with a path on disk.
        return url.scheme() == QLatin1String("tavelo") ? url.path(QUrl::FullyDecoded) : QString();
    }

private slots:
    // Qt Test calls this once before the test slots, and a failed check here keeps them from
    // running.
    void initTestCase()
    {
        // The space in the folder name means a resolved address holds %20 even before the file
        // name, so paths match only if they are decoded properly.
        site_ = folder_.filePath(QStringLiteral("my site"));
        // mkpath creates the missing parents too, so this one call makes both the site folder and
        // pictures.
        QVERIFY(QDir().mkpath(site_ + QStringLiteral("/pictures")));
        // The 12 pixel width is checked later through naturalWidth, so a change here must be made
        // there as well.
        QImage picture(12, 8, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(site_ + QStringLiteral("/pictures/logo.png"), "PNG"));
        // Each page carries its own file name in the element with id "own", which lets the frame
        // test tell which file a frame really loaded. The QFile goes out of scope on each pass,
        // which closes it and flushes the bytes to disk.
        for (const char *name : {"next page.htm", "left.htm", "main.htm"}) {
            QFile file(site_ + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("<p id=own>") + name + "</p>");
        }
        pagePath_ = site_ + QStringLiteral("/page.htm");
        engine_ = std::make_unique<EnginePage>();
        // Stops the whole run early if the engine did not come up, rather than letting the tests
        // fail one by one.
        QVERIFY(engine_->ready());
    }

    // Ends the engine while the temporary folder still exists; folder_ deletes its files only when
    // the test object is destroyed.
    void cleanupTestCase() { engine_.reset(); }

    // Covers a 3 by 3 grid in which only six cells are given text. The blank ones, at row 0 column
    // 2, row 2 column 0 and row 2 column 2, do not appear, so the rows hold two, three and one
    // cells.
    void tableRowsAndHeaderCellsWithTheirSpans()
    {
        TableFields f;
        // The flags choose which rows and columns of the grid are used; the cells are then
        // addressed as [row][column] from zero.
        f.rows[0] = f.rows[1] = f.rows[2] = true;
        f.columns[0] = f.columns[1] = f.columns[2] = true;
        f.cells[0][0].text = "Name";
        f.cells[0][1].text = "Price";
        // Price spans columns 1 and 2, which leaves no room for a separate cell at [0][2].
        f.cells[0][1].colSpan = "2";
        f.cells[1][0].text = "Tea";
        // Tea spans rows 1 and 2, so the last row starts directly with the 3 from column 1.
        f.cells[1][0].rowSpan = "2";
        f.cells[1][1].text = "1";
        f.cells[1][2].text = "2";
        f.cells[2][1].text = "3";
        f.includeCaption = true;
        f.caption = "Prices";
        f.width = "80%";
        QVERIFY(showBody(inserted(buildTableMarkup(f))));
        // rowSpan and colSpan are DOM properties, which report 1 when the attribute is absent; the
        // plain cells therefore show 1,1. The first row comes back as TH and the others as TD.
        compareJson(engine_->json(QStringLiteral(
                         "Array.from(document.querySelector('table').rows).map(function (row) {"
                         " return Array.from(row.cells).map(function (cell) {"
                         " return [cell.tagName, cell.textContent, cell.rowSpan, cell.colSpan]; }); })")),
                     "[[[\"TH\",\"Name\",1,1],[\"TH\",\"Price\",1,2]],[[\"TD\",\"Tea\",2,1],[\"TD\",\"1\",1,1],[\"TD\",\"2\",1,1]],[[\"TD\",\"3\",1,1]]]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        // Only the width is set by this test. The border, cellpadding and cellspacing of 1 are
        // what results when those fields are left alone.
        compareJson(facts(QStringLiteral("table")),
                     "[{\"tag\":\"table\",\"attributes\":{\"border\":\"1\",\"cellpadding\":\"1\",\"cellspacing\":\"1\",\"width\":\"80%\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('table').caption.textContent")).toString(),
                 QStringLiteral("Prices"));
        // The selected text follows the table, outside it.
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('table').nextSibling.textContent.trim()")).toString(),
                 QStringLiteral("chosen text"));
    }

    // Builds seven inputs, a select list and a text area, and nests them all in one form, so that
    // the form's own element list shows what would be submitted and in which order.
    void theFormsInputsWithTheirTypesAndNames()
    {
        FormFields form;
        form.action = "http://example.org/order";
        // Expected back as "post", since the DOM's method property reports the lower-case keyword.
        form.method = "Post";
        QString inputs;
        // Appends one input's markup to inputs, so the order of the calls below is the order of
        // the fields in the page.
        auto input = [&](const QString &type, const QString &name, const QString &value) {
            InputItemFields f;
            f.type = type;
            f.name = name;
            f.value = value;
            f.size = type == "text" ? "20" : "";
            f.maxLength = type == "text" ? "40" : "";
            // Both flags are set for all the types on purpose of comparison: the expected list
            // shows checked as true only for the checkbox and the radio button, so the flags must
            // have no effect on the others.
            f.checkboxChecked = f.radioDefaultOn = true;
            f.imageSource = type == "image" ? "pictures/logo.png" : "";
            inputs += inserted(buildInputItemMarkup(f), QString());
        };
        input("text", "who", "");
        input("password", "secret", "");
        input("checkbox", "milk", "yes");
        input("radio", "size", "large");
        input("hidden", "id", "7");
        input("image", "go", "");
        input("submit", "", "Order");
        // An image input is a field of its form but not one of its elements.
        SelectListFields list;
        list.description = "Tea:";
        list.name = "tea";
        list.size = "3";
        // Makes the element's type select-multiple and lets Green and Earl Grey be selected
        // together. The value of such a list is that of its first selected option, here "g".
        list.multiple = true;
        // The members are, in order, the text, the value, selected and disabled, as the comparison
        // of the options below bears out.
        list.options[0] = {"Green", "g", true, false};
        // With an empty value the DOM falls back to the option's text, so this one reports "Black"
        // for both.
        list.options[1] = {"Black", "", false, false};
        list.options[2] = {"Earl Grey", "eg", true, true};
        // An option without text is dropped even though it has a value; five entries therefore
        // give four options.
        list.options[3] = {"", "left out", false, false};
        list.options[4] = {"Mint", "m", false, false};

        TextAreaFields area;
        area.name = "notes";
        area.columns = "30";
        area.rows = "4";
        area.text = "No sugar";

        // The fields go in as the selection that the form markup is wrapped around, which is what
        // places them inside the form element.
        QVERIFY(showBody(inserted(buildFormMarkup(form), inputs + inserted(buildSelectListMarkup(list), QString())
                                                          + inserted(buildTextAreaMarkup(area), QString()))));
        // The !! turns the missing checked property of the select and the text area into false, so
        // the rows have the same shape. The action is read with getAttribute to see it as written
        // rather than resolved.
        compareJson(engine_->json(QStringLiteral(
                         "(function (f) { return {action: f.getAttribute('action'), method: f.method,"
                         " fields: Array.from(f.elements).map(function (e) {"
                         " return [e.tagName, e.type, e.name, e.value, !!e.checked]; }) }; })(document.forms[0])")),
                     "{\"action\":\"http://example.org/order\",\"method\":\"post\",\"fields\":[[\"INPUT\",\"text\",\"who\",\"\",false],[\"INPUT\",\"password\",\"secret\",\"\",false],[\"INPUT\",\"checkbox\",\"milk\",\"yes\",true],[\"INPUT\",\"radio\",\"size\",\"large\",true],[\"INPUT\",\"hidden\",\"id\",\"7\",false],[\"INPUT\",\"submit\",\"\",\"Order\",false],[\"SELECT\",\"select-multiple\",\"tea\",\"g\",false],[\"TEXTAREA\",\"textarea\",\"notes\",\"No sugar\\n\",false]]}", __LINE__);
        if (QTest::currentTestFailed())
            return;
        // An empty value leaves no value attribute at all, and no checked attribute appears
        // either, although the flag was set.
        compareJson(facts(QStringLiteral("input[type=text]")),
                     "[{\"tag\":\"input\",\"attributes\":{\"type\":\"text\",\"size\":\"20\",\"maxlength\":\"40\",\"name\":\"who\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fileOf(QStringLiteral("document.querySelector('input[type=image]').src")),
                 site_ + QStringLiteral("/pictures/logo.png"));
        // The text area's text ends with the line break the wizard writes
        // before its end tag.
        // The select list's options, in order, with the empty one left out.
        compareJson(engine_->json(QStringLiteral(
                         "(function (s) { return {size: s.size, options: Array.from(s.options).map(function (o) {"
                         " return [o.text, o.value, o.selected, o.disabled]; }) }; })(document.querySelector('select'))")),
                     "{\"size\":3,\"options\":[[\"Green\",\"g\",true,false],[\"Black\",\"Black\",false,false],[\"Earl Grey\",\"eg\",true,true],[\"Mint\",\"m\",false,false]]}", __LINE__);
        if (QTest::currentTestFailed())
            return;
        compareJson(facts(QStringLiteral("textarea")),
                     "[{\"tag\":\"textarea\",\"attributes\":{\"name\":\"notes\",\"cols\":\"30\",\"rows\":\"4\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
    }

    // Follows an address from the wizard's field through the href attribute to a file on disk,
    // then checks an anchor that has a name but no href.
    void aLinkResolvesToTheFileNextToTheSavedDocument()
    {
        HyperLinkFields f;
        // Already percent-encoded. The href must keep it as it is; encoding it again would give
        // next%2520page.htm, which decodes to a file that does not exist.
        f.address = "next%20page.htm";
        f.title = "Next";
        f.target = "_top";
        f.rel = "next";
        QVERIFY(showBody(inserted(buildHyperLinkMarkup(f), QStringLiteral("on"))));
        compareJson(facts(QStringLiteral("a")),
                     "[{\"tag\":\"a\",\"attributes\":{\"href\":\"next%20page.htm\",\"title\":\"Next\",\"target\":\"_top\",\"rel\":\"next\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        const QString file = fileOf(QStringLiteral("document.querySelector('a').href"));
        QCOMPARE(file, site_ + QStringLiteral("/next page.htm"));
        QVERIFY(QFileInfo(file).isFile());
        // Compared without trimming, so the wizard must add no line break or space between the
        // tags and the selected text.
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('a').textContent")).toString(), QStringLiteral("on"));

        AnchorFields anchor;
        anchor.name = "part2";
        // Replaces the page with the link, so the selector "a" now finds only the anchor.
        QVERIFY(showBody(inserted(buildAnchorMarkup(anchor))));
        compareJson(facts(QStringLiteral("a")), "[{\"tag\":\"a\",\"attributes\":{\"name\":\"part2\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
    }

    void anImagesSourceResolvesToAnExistingPicture()
    {
        ImageFields f;
        f.source = "pictures/logo.png";
        f.alt = "Logo";
        f.border = true;
        f.borderWidth = "2";
        f.align = "middle";
        f.width = "24";
        f.height = "16";
        // Together with clientSide and mapName this gives usemap="#nav". The # is added by the
        // builder, and the exact attribute list shows that no ismap is written.
        f.imageMap = true;
        f.clientSide = true;
        f.mapName = "nav";
        AreaMapFields area;
        // The four numbers are joined with a comma and a space, giving "0, 0, 6, 8".
        area.coords = {"0", "0", "6", "8"};
        area.address = "next%20page.htm";
        area.target = "_top";
        // The area builder writes just the AREA element, so the test supplies the surrounding MAP,
        // whose name must match mapName.
        QVERIFY(showBody(inserted(buildImageMarkup(f), QString()) + QStringLiteral("<MAP NAME=\"nav\">")
                         + inserted(buildAreaMapMarkup(area), QString()) + QStringLiteral("</MAP>")));
        // Images load asynchronously, and naturalWidth is 0 until the data has arrived. complete
        // also turns true when loading fails, so the width check that follows is still needed to
        // prove the picture was read.
        QVERIFY(spinUntil([&] { return engine_->evaluate(QStringLiteral("document.images[0].complete")).toBool(); }));
        // 12 is the width of the file itself; the width attribute of 24 does not affect it.
        QCOMPARE(engine_->evaluate(QStringLiteral("document.images[0].naturalWidth")).toInt(), 12);
        QCOMPARE(fileOf(QStringLiteral("document.images[0].src")), site_ + QStringLiteral("/pictures/logo.png"));
        compareJson(facts(QStringLiteral("img")),
                     "[{\"tag\":\"img\",\"attributes\":{\"src\":\"pictures/logo.png\",\"alt\":\"Logo\",\"border\":\"2\",\"align\":\"middle\",\"width\":\"24\",\"height\":\"16\",\"usemap\":\"#nav\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        compareJson(facts(QStringLiteral("area")),
                     "[{\"tag\":\"area\",\"attributes\":{\"coords\":\"0, 0, 6, 8\",\"href\":\"next%20page.htm\",\"target\":\"_top\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(fileOf(QStringLiteral("document.querySelector('area').href")), site_ + QStringLiteral("/next page.htm"));
    }

    // Checks the frame set's column list and that each frame ends up showing its own file.
    void theFrameSetsFramesLoadTheirPages()
    {
        FrameSetFields set;
        set.writeRows = false;
        set.writeColumns = true;
        // Empty slots are skipped and a percent sign is added to the others, so 25, blank, 75
        // becomes "25%, 75%".
        set.columns = {"25", "", "75", "", ""};
        QString frames;
        for (const char *source : {"left.htm", "main.htm"}) {
            FrameSourceFields f;
            f.source = source;
            f.scrolling = "auto";
            f.noResize = true;
            // Takes the part before the first dot, so left.htm gives the frame name "left".
            f.name = QString::fromLatin1(source).section('.', 0, 0);
            frames += inserted(buildFrameSourceMarkup(f), QString());
        }
        // A frameset stands in place of the body, and the parser would ignore one placed inside
        // the body that showBody writes.
        const QString text = QStringLiteral("<HTML><HEAD></HEAD>") + inserted(buildFrameSetMarkup(set), frames)
                             + QStringLiteral("</HTML>");
        QVERIFY(engine_->render(text.toUtf8(), pagePath_));
        compareJson(facts(QStringLiteral("frameset")), "[{\"tag\":\"frameset\",\"attributes\":{\"cols\":\"25%, 75%\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        // Reading contentDocument needs the frame to be loaded and of the same origin as the page.
        // The text of "own" then shows that the right file arrived, not just that src was written.
        compareJson(engine_->json(QStringLiteral(
                         "Array.from(document.querySelectorAll('frame')).map(function (f) {"
                         " return [f.name, f.getAttribute('src'), f.scrolling, f.noResize,"
                         " f.contentDocument.getElementById('own').textContent]; })")),
                     "[[\"left\",\"left.htm\",\"auto\",true,\"left.htm\"],[\"main\",\"main.htm\",\"auto\",true,\"main.htm\"]]", __LINE__);
        if (QTest::currentTestFailed())
            return;
    }

    void aQuoteTypedIntoAValueArrivesWhole()
    {
        InputItemFields input;
        input.type = "text";
        input.name = "q";
        // The quotes are the real test here: an unescaped one would end the attribute early and
        // cut the value to "say ". An ampersand followed by a space reads as itself whether or not
        // it is encoded.
        input.value = "say \"hi\" & go";
        HyperLinkFields link;
        link.address = "next%20page.htm";
        link.title = "the \"next\" page";
        QVERIFY(showBody(inserted(buildInputItemMarkup(input), QString()) + inserted(buildHyperLinkMarkup(link))));
        // A double quote inside a double-quoted value is written &quot;.
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('input').value")).toString(),
                 QStringLiteral("say \"hi\" & go"));
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('a').title")).toString(),
                 QStringLiteral("the \"next\" page"));
    }

    // Renders three pages in turn, for the doctype, the head and the body tag, each replacing the
    // one before.
    void theDocumentsHeadAndBody()
    {
        DocTypeFields type;
        type.docType = "HTML 3.0";
        // The markup has no html, head or body of its own; the parser creates them, which is why
        // both document.head and document.body are expected to exist.
        QVERIFY(engine_->render(inserted(buildDocTypeMarkup(type)).toUtf8(), pagePath_));
        // The parser lower-cases the doctype's name, while the public identifier keeps its case.
        compareJson(engine_->json(QStringLiteral(
                         "[document.doctype.name, document.doctype.publicId, !!document.head, !!document.body]")),
                     "[\"html\",\"-//IETF//DTD HTML 3.0//EN\",true,true]", __LINE__);
        if (QTest::currentTestFailed())
            return;

        HeadFields head;
        head.title = "My page";
        head.keywords = "tea, cups";
        head.description = "About tea";
        head.baseUrl = "http://example.org/";
        head.target = "main";
        QVERIFY(engine_->render((inserted(buildHeadMarkup(head)) + QStringLiteral("<BODY><a href=x.htm>x</a></BODY>")).toUtf8(),
                                pagePath_));
        compareJson(engine_->json(QStringLiteral(
                         "[document.title, document.baseURI, document.querySelector('a').href,"
                         " document.querySelector('meta[name=keywords]').content,"
                         " document.querySelector('meta[name=description]').content,"
                         " document.querySelector('base').target]")),
                     "[\"My page\",\"http://example.org/\",\"http://example.org/x.htm\",\"tea, cups\",\"About tea\",\"main\"]", __LINE__);
        if (QTest::currentTestFailed())
            return;

        BodyAttributesFields body;
        // The field takes the full path on disk, but the background attribute is expected to hold
        // relativePath.
        body.imagePath = site_ + "/pictures/logo.png";
        body.relativePath = "pictures/logo.png";
        body.fixedBackground = true;
        body.leftMargin = "10";
        // Colours are given as bare hex digits and indexed by BodyColor; the builder adds the #,
        // so FFFFCC is read back as #FFFFCC.
        body.colors[int(BodyColor::Background)] = "FFFFCC";
        body.colors[int(BodyColor::Text)] = "000080";
        body.colors[int(BodyColor::Link)] = "0000FF";
        QVERIFY(engine_->render(inserted(buildBodyAttributesMarkup(body)).toUtf8(), pagePath_));
        // The computed image starts with url(, so a match is found at a position above 0, and a
        // missing one gives -1. This shows that the engine took up the attribute as a background.
        compareJson(engine_->json(QStringLiteral(
                         "[document.body.getAttribute('background'), document.body.bgColor, document.body.text,"
                         " document.body.link, document.body.getAttribute('leftmargin'),"
                         " getComputedStyle(document.body).backgroundImage.indexOf('/pictures/logo.png') > 0]")),
                     "[\"pictures/logo.png\",\"#FFFFCC\",\"#000080\",\"#0000FF\",\"10\",true]", __LINE__);
        if (QTest::currentTestFailed())
            return;
    }

    void textWizards()
    {
        HeadingsFields headings;
        // Row 1 is left untouched between the two that are ticked. The query includes h2, so a
        // heading written for that row would show up.
        headings.rows[0] = {true, "1", "Tea"};
        headings.rows[2] = {true, "3", "Green tea"};
        BaseFontFields base;
        base.size = "5";
        FontFields font;
        font.size = "2";
        // The mode supplies the sign: size 2 with REL+ is written as "+2".
        font.sizeMode = "REL+";
        font.color = "FF0000";
        font.face = "Arial";
        MarqueeFields marquee;
        marquee.text = "News";
        marquee.behavior = "alternate";
        marquee.direction = "right";
        marquee.loop = "3";
        // A colour name passes through without a #, unlike the hex digits given to the font above.
        marquee.bgColor = "Yellow";
        RangeFields range;
        range.id = "r1";
        range.className = "note";
        range.from = "a";
        range.to = "b";
        TabSetFields tabs;
        tabs.rows[0] = {true, "t1", "4"};
        // Unticked explicitly, so the tab set yields one TAB; the second tab in the expected list
        // comes from tabTo.
        tabs.rows[1].ticked = false;
        TabToFields tabTo;
        tabTo.name = "t1";
        // The order of these pieces is the order of the expected list below, since
        // querySelectorAll returns matches in document order even when elements nest.
        QVERIFY(showBody(inserted(buildHeadingsMarkup(headings), QString()) + inserted(buildBaseFontMarkup(base), QString())
                         + inserted(buildFontMarkup(font), QStringLiteral("big")) + inserted(buildMarqueeMarkup(marquee), QString())
                         + inserted(buildRangeMarkup(range), QString()) + inserted(buildTabSetMarkup(tabs), QString())
                         + inserted(buildTabToMarkup(tabTo), QString())));
        compareJson(engine_->json(QStringLiteral(
                         "Array.from(document.querySelectorAll('h1, h2, h3')).map(function (h) {"
                         " return [h.tagName, h.textContent]; })")),
                     "[[\"H1\",\"Tea\"],[\"H3\",\"Green tea\"]]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        // range and tab are not elements the HTML standard defines, but the parser still keeps
        // them in the DOM with their attributes, so they can be checked in the same way.
        compareJson(facts(QStringLiteral("basefont, font, marquee, range, tab")),
                     "[{\"tag\":\"basefont\",\"attributes\":{\"size\":\"5\"}},{\"tag\":\"font\",\"attributes\":{\"size\":\"+2\",\"color\":\"#FF0000\",\"face\":\"Arial\"}},{\"tag\":\"marquee\",\"attributes\":{\"behavior\":\"alternate\",\"bgcolor\":\"Yellow\",\"direction\":\"right\",\"loop\":\"3\"}},{\"tag\":\"range\",\"attributes\":{\"id\":\"r1\",\"class\":\"note\",\"from\":\"a\",\"to\":\"b\"}},{\"tag\":\"tab\",\"attributes\":{\"id\":\"t1\",\"indent\":\"4\"}},{\"tag\":\"tab\",\"attributes\":{\"to\":\"t1\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('font').textContent")).toString(), QStringLiteral("big"));
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('marquee').textContent")).toString(),
                 QStringLiteral("News"));
    }

    void mediaWizardsAndScripts()
    {
        AppletFields applet;
        applet.code = "clock.class";
        applet.width = "100";
        applet.height = "50";
        // The first member says whether the parameter is written; the unticked one must leave no
        // PARAM behind.
        applet.parameters = {{true, "speed", "fast"}, {false, "unused", "x"}};
        BackgroundSoundFields sound;
        // One set of fields gives two elements, an EMBED and a BGSOUND, both with this source.
        // Only the BGSOUND is expected to carry the loop count.
        sound.source = "tune.mid";
        sound.loop = "2";
        DynamicImageFields dynamic;
        dynamic.clip = "clip.avi";
        dynamic.start = "fileopen";
        dynamic.still = "pictures/logo.png";
        dynamic.alt = "Clip";
        FigureFields figure;
        figure.source = "pictures/logo.png";
        figure.align = "left";
        figure.caption = "A logo";
        ScriptBlockFields script;
        script.language = "JavaScript";
        // The script text is passed as the selection, so the script markup must wrap it without
        // altering it for the title change to take effect.
        QVERIFY(showBody(inserted(buildAppletMarkup(applet), QString()) + inserted(buildBackgroundSoundMarkup(sound), QString())
                         + inserted(buildDynamicImageMarkup(dynamic), QString()) + inserted(buildFigureMarkup(figure), QString())
                         + inserted(buildScriptBlockMarkup(script), QStringLiteral("document.title = 'ran';"))));
        compareJson(facts(QStringLiteral("applet, applet param, embed")),
                     "[{\"tag\":\"applet\",\"attributes\":{\"code\":\"clock.class\",\"width\":\"100\",\"height\":\"50\"}},{\"tag\":\"param\",\"attributes\":{\"name\":\"speed\",\"value\":\"fast\"}},{\"tag\":\"embed\",\"attributes\":{\"src\":\"tune.mid\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        // The sound's BGSOUND goes where the parser puts it, the head.
        compareJson(facts(QStringLiteral("bgsound")), "[{\"tag\":\"bgsound\",\"attributes\":{\"src\":\"tune.mid\",\"loop\":\"2\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        // The loop of -1 was not set above; it is what the wizard writes when that field is left
        // alone. The still picture becomes the ordinary src.
        compareJson(facts(QStringLiteral("img[dynsrc]")),
                     "[{\"tag\":\"img\",\"attributes\":{\"dynsrc\":\"clip.avi\",\"start\":\"fileopen\",\"loop\":\"-1\",\"src\":\"pictures/logo.png\",\"alt\":\"Clip\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        compareJson(facts(QStringLiteral("fig")), "[{\"tag\":\"fig\",\"attributes\":{\"src\":\"pictures/logo.png\",\"align\":\"left\"}}]", __LINE__);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(engine_->evaluate(QStringLiteral("document.querySelector('fig').textContent.trim()")).toString(),
                 QStringLiteral("A logo"));
        // The script block runs in the page.
        QCOMPARE(engine_->evaluate(QStringLiteral("document.title")).toString(), QStringLiteral("ran"));
    }
};

// The class is declared in this source file with Q_OBJECT, so the .moc file has to be included
// after it for its meta-object code to be compiled in.
TAVELO_ENGINE_TEST_MAIN(TestWizardMarkupInEngine)
#include "test_wizard_markup_in_engine.moc"
