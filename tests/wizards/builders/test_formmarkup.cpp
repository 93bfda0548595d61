/*
 * Checks the four form builders: the form itself, input items, selection lists and text areas.
 * They place their text differently: the form puts its tags around the selection, the input item
 * goes entirely into the closing, and the list and the text area go entirely into the opening.
 * Each slot compares both parts and then calls verifyRoundTrip, which searches the opening and the
 * closing for the element's start tag. Many rows fill fields that must not show in the result, so
 * the expected text also proves what is left out.
 */
#include "wizards/builders/FormMarkup.h"

#include "RoundTrip.h"

#include <QTest>

// Lets the table columns below carry each of these structs as one value.
Q_DECLARE_METATYPE(FormFields)
Q_DECLARE_METATYPE(InputItemFields)
Q_DECLARE_METATYPE(SelectListFields)
Q_DECLARE_METATYPE(TextAreaFields)

namespace {

// An input item with every type's extras filled, so a case shows which of
// them its type writes.
InputItemFields everyExtra(const QString &type)
{
    // Description, name and value keep their defaults, which are empty, so only the type and its
    // extras can appear in the tag.
    InputItemFields f;
    f.type = type;
    f.checkboxChecked = true;
    f.radioDefaultOn = true;
    f.size = "20";
    f.maxLength = "40";
    f.imageSource = "go.gif";
    f.imageAlign = "top";
    return f;
}

} // namespace

class TestFormMarkup : public QObject {
    Q_OBJECT

private slots:
    void forms_data()
    {
        QTest::addColumn<FormFields>("fields");
        QTest::addColumn<QString>("opening");

        QTest::newRow("worked example") << FormFields{"", "Post", ""}
                                        << "\r\n<FORM method=\"Post\">\r\n\r\n";
        QTest::newRow("nothing filled") << FormFields{"", "", ""} << "\r\n<FORM>\r\n\r\n";
        QTest::newRow("untouched") << FormFields{} << "\r\n<FORM action=\"http://\">\r\n\r\n";
        // Quotes in the address are escaped, but an ampersand entity already typed there is kept
        // as it is.
        QTest::newRow("all, a quote as &quot;")
            << FormFields{"/cgi-bin/a?x=\"1\"&amp;y", "Get", "multipart/form-data"}
            << "\r\n<FORM action=\"/cgi-bin/a?x=&quot;1&quot;&amp;y\" method=\"Get\" "
               "enctype=\"multipart/form-data\">\r\n\r\n";
    }

    void forms()
    {
        QFETCH(FormFields, fields);
        QFETCH(QString, opening);
        const Markup markup = buildFormMarkup(fields);
        QCOMPARE(markup.opening, opening);
        QCOMPARE(markup.closing, QString("</FORM>\r\n"));
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        // A failed check inside the helper returns from the helper only, although the row is still
        // marked as failed. Calling it last means nothing runs on after such a failure.
        verifyRoundTrip(fields, "form");
    }

    void inputItems_data()
    {
        QTest::addColumn<InputItemFields>("fields");
        QTest::addColumn<QString>("item");

        InputItemFields worked;
        worked.description = "Search: ";
        worked.type = "text";
        worked.size = "20";
        worked.maxLength = "40";
        worked.name = "q";
        QTest::newRow("worked example")
            << worked << "Search: <INPUT type=\"text\" size=\"20\" MaxLength=\"40\" name=\"q\">\r\n";

        QTest::newRow("everything empty") << InputItemFields{} << "<INPUT>\r\n";

        // Extras depend on the type, so with an empty type neither the size nor the ticks are
        // written, while name and value do not depend on it.
        InputItemFields untyped = everyExtra("");
        untyped.name = "n";
        untyped.value = "v";
        QTest::newRow("no type: no extras either")
            << untyped << "<INPUT name=\"n\" value=\"v\">\r\n";

        // No blank is added between the description and the tag; the worked example has one only
        // because it was typed. A value of one blank is still content and is written.
        InputItemFields touching;
        touching.description = "Name";
        touching.value = " ";
        QTest::newRow("the description touches the tag")
            << touching << "Name<INPUT value=\" \">\r\n";

        QTest::newRow("checkbox") << everyExtra("checkbox")
                                  << "<INPUT type=\"checkbox\" CHECKED>\r\n";
        QTest::newRow("radio") << everyExtra("radio") << "<INPUT type=\"radio\" CHECKED>\r\n";
        QTest::newRow("image") << everyExtra("image")
                               << "<INPUT type=\"image\" src=\"go.gif\" align=\"top\">\r\n";
        QTest::newRow("password")
            << everyExtra("password")
            << "<INPUT type=\"password\" size=\"20\" MaxLength=\"40\">\r\n";
        QTest::newRow("text") << everyExtra("text")
                              << "<INPUT type=\"text\" size=\"20\" MaxLength=\"40\">\r\n";
        // These types have no extras, so the size, image and tick fields that everyExtra fills
        // must all be ignored.
        for (const char *bare : {"hidden", "reset", "submit", "file"})
            QTest::newRow(bare) << everyExtra(bare)
                                << QString("<INPUT type=\"%1\">\r\n").arg(bare);

        // Checkbox and radio both write CHECKED but each from its own flag. radioDefaultOn is
        // still true here and must have no effect.
        InputItemFields unticked = everyExtra("checkbox");
        unticked.checkboxChecked = false;
        QTest::newRow("checkbox unticked: a ticked radio does not count")
            << unticked << "<INPUT type=\"checkbox\">\r\n";

        InputItemFields radioOff = everyExtra("radio");
        radioOff.radioDefaultOn = false;
        QTest::newRow("radio off: a ticked checkbox does not count")
            << radioOff << "<INPUT type=\"radio\">\r\n";

        InputItemFields imageOnly;
        imageOnly.type = "image";
        imageOnly.imageAlign = "middle";
        imageOnly.name = "go";
        QTest::newRow("image with an alignment only")
            << imageOnly << "<INPUT type=\"image\" align=\"middle\" name=\"go\">\r\n";

        // Size and maximum length are written independently of each other.
        InputItemFields lengthOnly;
        lengthOnly.type = "password";
        lengthOnly.maxLength = "8";
        QTest::newRow("password with a maximum length only")
            << lengthOnly << "<INPUT type=\"password\" MaxLength=\"8\">\r\n";
    }

    void inputItems()
    {
        QFETCH(InputItemFields, fields);
        QFETCH(QString, item);
        // The item goes after the selected text.
        const Markup markup = buildInputItemMarkup(fields);
        QCOMPARE(markup.opening, QString());
        QCOMPARE(markup.closing, item);
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        verifyRoundTrip(fields, "input");
    }

    void selectLists_data()
    {
        QTest::addColumn<SelectListFields>("fields");
        QTest::addColumn<QString>("expected");

        SelectListFields worked;
        worked.name = "c";
        // The first option is selected by default, so setting just its text already gives
        // SELECTED. The other row is an initialiser list of text, value, selected and disabled.
        worked.options[0].text = "Red";
        worked.options[1] = {"Blue", "b", false, false};
        QTest::newRow("worked example")
            << worked
            << "\r\n<SELECT name=\"c\">\r\n     <OPTION SELECTED>Red</OPTION>\r\n"
               "     <OPTION value=\"b\">Blue</OPTION>\r\n</SELECT>\r\n";

        // An option is written only if its text is not empty. Rows 0 and 4 have values, and row 4
        // both ticks, yet the list comes out without options.
        SelectListFields empty;
        empty.name = "c";
        empty.size = "3";
        empty.options[0].value = "v";
        empty.options[4] = {"", "w", true, true};
        QTest::newRow("no option text: rows with only values and ticks write nothing")
            << empty << "\r\n<SELECT name=\"c\" size=3>\r\n</SELECT>\r\n";

        // Rows 0, 5 and 11 are filled, and the empty rows between them leave no lines. The first
        // has its default selection switched off, and a text of one blank still counts as an
        // option.
        SelectListFields gaps;
        gaps.description = "Pick:";
        gaps.multiple = true;
        gaps.options[0].text = "one";
        gaps.options[0].selected = false;
        gaps.options[5] = {"six", "6", true, true};
        gaps.options[11] = {" ", "", false, true};
        QTest::newRow("rows in order, gaps skipped, description and one blank")
            << gaps
            << "\r\nPick: <SELECT MULTIPLE>\r\n     <OPTION>one</OPTION>\r\n"
               "     <OPTION SELECTED DISABLED value=\"6\">six</OPTION>\r\n"
               "     <OPTION DISABLED> </OPTION>\r\n</SELECT>\r\n";

        // One blank is added after a description that is not empty. The description here is itself
        // a blank, so two stand before the tag.
        SelectListFields all;
        all.description = " ";
        all.name = "n";
        all.size = "4";
        all.multiple = true;
        QTest::newRow("every list attribute, size unquoted")
            << all << "\r\n  <SELECT name=\"n\" size=4 MULTIPLE>\r\n</SELECT>\r\n";
    }

    void selectLists()
    {
        QFETCH(SelectListFields, fields);
        QFETCH(QString, expected);
        const Markup markup = buildSelectListMarkup(fields);
        QCOMPARE(markup.opening, expected);
        QCOMPARE(markup.closing, QString());
        // Only the SELECT start tag is read back and rewritten; the option tags after it are not
        // covered by this check.
        verifyRoundTrip(fields, "select");
    }

    void textAreas_data()
    {
        QTest::addColumn<TextAreaFields>("fields");
        QTest::addColumn<QString>("expected");

        // The defaults are not empty: name, size and a prompt text are all filled in at design.
        QTest::newRow("worked example: the design values")
            << TextAreaFields{}
            << "<TEXTAREA name=\"TextName\" cols=\"60\" rows=\"5\">"
               "Delete this text and enter your comments here.\r\n</TEXTAREA>\r\n";

        // The line break before the end tag belongs to the text, so an empty text brings none. The
        // six initialisers are description, name, cols, rows, wrap and text.
        TextAreaFields bare{"", "", "", "", "", ""};
        QTest::newRow("everything emptied: > touches </TEXTAREA>")
            << bare << "<TEXTAREA></TEXTAREA>\r\n";

        // The description gets one blank after it, as in a selection list. Breaks inside the text
        // are kept, and one more is added at its end.
        TextAreaFields spaced{"Notes", "n", "", "3", " ", "one\r\n\r\ntwo"};
        QTest::newRow("description, wrap of one blank, lines kept")
            << spaced
            << "Notes <TEXTAREA name=\"n\" rows=\"3\" wrap=\" \">one\r\n\r\ntwo\r\n</TEXTAREA>\r\n";

        // A text of one line break is not empty, so the usual break is added and two stand before
        // the end tag.
        TextAreaFields wrapped{"", "", "40", "", "physical", "\r\n"};
        QTest::newRow("a text of one line break")
            << wrapped << "<TEXTAREA cols=\"40\" wrap=\"physical\">\r\n\r\n</TEXTAREA>\r\n";
    }

    void textAreas()
    {
        QFETCH(TextAreaFields, fields);
        QFETCH(QString, expected);
        const Markup markup = buildTextAreaMarkup(fields);
        QCOMPARE(markup.opening, expected);
        QCOMPARE(markup.closing, QString());
        verifyRoundTrip(fields, "textarea");
    }
};

QTEST_APPLESS_MAIN(TestFormMarkup)
#include "test_formmarkup.moc"
