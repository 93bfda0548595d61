/*
 * Checks the start tag reader against the html5lib tokenizer fixtures and against rows written by
 * hand. The fixtures cover names, attributes, the self-closing flag and where a tag ends. The
 * hand-written slots cover what a tokenizer test does not show: the text as written, quotes and
 * offsets, and which tag a caret position belongs to. readStartTag reads at a known offset, while
 * startTagAround and startTagsAt have to find the tag from a position in a whole text.
 */
#include "wizards/builders/StartTag.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>

using Attributes = QMap<QString, QString>;
// The alias is needed because the comma in QMap<QString, QString> would split the macro's argument
// in two.
Q_DECLARE_METATYPE(Attributes)

namespace {

// The html5lib tokenizer tests (their README gives the format). Where a
// test is marked doubleEscaped, its strings carry \uHHHH escapes for
// characters JSON cannot hold (lone surrogates, NUL) that are undone here.
const QString kTokenizerTests = QStringLiteral(TAVELO_HTML5LIB_TOKENIZER_TESTS);

QString unescaped(const QString &text, bool doubleEscaped)
{
    if (!doubleEscaped)
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 5 < text.size() && text[i + 1] == u'u') {
            bool ok = false;
            const ushort unit = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(unit);
                // Five steps here and one from the loop's ++i pass the six characters of the
                // escape.
                i += 5;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The reader lists repeated attributes too and flags them. They must be left out here, because
// insert() would let a later value replace the first one, which is the one the fixtures expect.
Attributes keptAttributes(const StartTag &tag)
{
    Attributes kept;
    for (const TagAttribute &a : tag.attributes) {
        if (!a.duplicate)
            kept.insert(a.name, a.value);
    }
    return kept;
}

// Sorted by name so that the rows come in the same order on each run. A directory that is not
// there gives an empty list, not an error.
QStringList testFiles()
{
    return QDir(kTokenizerTests).entryList({QStringLiteral("*.test")}, QDir::Files, QDir::Name);
}

} // namespace

class TestStartTag : public QObject {
    Q_OBJECT

private slots:
    // html5libStartTags_data loops over the same list, so without this check a wrong fixture path
    // would just add no rows.
    void theFixtureIsThere()
    {
        QVERIFY2(!testFiles().isEmpty(),
                 qPrintable("no html5lib tokenizer tests in " + kTokenizerTests));
    }

    // Every html5lib test that starts with a start tag in the data state:
    // the reader gives its name, attributes (the first of each name) and
    // self-closing flag; where the tag is the whole input, it ends there.
    // An input that ends inside its first tag gives no tag.
    void html5libStartTags_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("isTag");
        QTest::addColumn<bool>("wholeInput");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Attributes>("attributes");
        QTest::addColumn<bool>("selfClosing");

        for (const QString &file : testFiles()) {
            QFile f(kTokenizerTests + QLatin1Char('/') + file);
            // A failed check in a data slot returns from it at once, so the files after this one
            // add no rows.
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QJsonArray tests = QJsonDocument::fromJson(f.readAll()).object()["tests"].toArray();
            QVERIFY(!tests.isEmpty());
            int index = 0;
            for (const QJsonValue &value : tests) {
                const QJsonObject test = value.toObject();
                // Counted before any test is skipped, so "#3" in a row's name is the third test of
                // that file.
                ++index;
                const QJsonArray states = test["initialStates"].toArray();
                // A test that names no initial state belongs to the data state, hence only a list
                // that is there and lacks it is skipped.
                if (!states.isEmpty() && !states.contains(QStringLiteral("Data state")))
                    continue;
                const bool doubleEscaped = test["doubleEscaped"].toBool();
                const QString input = unescaped(test["input"].toString(), doubleEscaped);
                // In HTML a tag opens only where an ASCII letter follows '<'. End tags, comments
                // and plain text are left out here.
                if (input.size() < 2 || input[0] != u'<'
                    || !((input[1] >= u'a' && input[1] <= u'z') || (input[1] >= u'A' && input[1] <= u'Z')))
                    continue;
                const QJsonArray output = test["output"].toArray();
                // Each output token is an array: the kind, the name, an object of attributes, and
                // for a self-closing tag a fourth element, true.
                const QJsonArray first = output.isEmpty() ? QJsonArray() : output[0].toArray();
                const QByteArray row = QStringLiteral("%1 #%2: %3")
                                           .arg(file)
                                           .arg(index)
                                           .arg(test["description"].toString())
                                           .toUtf8();
                // The input looked like a start tag but the tokenizer's first token is something
                // else or there is none, so the reader must report no tag. The other columns are
                // only filled to complete the row.
                if (first.isEmpty() || first[0].toString() != QLatin1String("StartTag")) {
                    QTest::newRow(row.constData())
                        << input << false << false << QString() << Attributes() << false;
                    continue;
                }
                Attributes attributes;
                const QJsonObject object = first[2].toObject();
                for (auto it = object.begin(); it != object.end(); ++it)
                    attributes.insert(unescaped(it.key(), doubleEscaped),
                                      unescaped(it.value().toString(), doubleEscaped));
                // wholeInput is true when the tag is the single token of the output. Only then is
                // the tag's end known from the fixture, namely the input's length.
                QTest::newRow(row.constData())
                    << input << true << (output.size() == 1)
                    << unescaped(first[1].toString(), doubleEscaped) << attributes
                    << (first.size() > 3 && first[3].toBool());
            }
        }
    }

    void html5libStartTags()
    {
        QFETCH(QString, input);
        QFETCH(bool, isTag);
        QFETCH(bool, wholeInput);
        QFETCH(QString, name);
        QFETCH(Attributes, attributes);
        QFETCH(bool, selfClosing);

        const std::optional<StartTag> tag = readStartTag(input, 0);
        QCOMPARE(tag.has_value(), isTag);
        // The comparison above has already failed if a tag was expected, so a missing tag is the
        // right result here.
        if (!tag)
            return;
        QCOMPARE(tag->name, name);
        QCOMPARE(keptAttributes(*tag), attributes);
        QCOMPARE(tag->selfClosing, selfClosing);
        QCOMPARE(tag->start, qsizetype(0));
        if (wholeInput) {
            QCOMPARE(tag->end, input.size());
            // The caret anywhere inside finds the same tag.
            const std::optional<StartTag> around = startTagAround(input, input.size() - 1);
            // The position used is the one just before the last character, the '>', which is the
            // last position still inside the tag.
            QVERIFY(around.has_value());
            QCOMPARE(around->end, tag->end);
            QCOMPARE(keptAttributes(*around), attributes);
        }
    }

    // What each attribute keeps of its text, and where it stands.
    void writtenForms()
    {
        // One tag holds each written form: blanks around '=', single quotes, double quotes, a bare
        // name, an unquoted value, a repeated name and a line break inside a value. The leading "x
        // " makes the offsets differ from those of a tag at 0.
        const QString text = "x <IMG SRC = 'a&amp;b.gif' Alt=\"say &quot;hi&quot;\" ISMAP width=5\"\r\n"
                             "src=dup title=\"a\r\nb\">";
        const std::optional<StartTag> tag = readStartTag(text, 2);
        QVERIFY(tag);
        QCOMPARE(tag->name, QString("img"));
        QCOMPARE(tag->start, qsizetype(2));
        // The first position after the name: '<' is at 2 and "IMG" fills 3 to 5.
        QCOMPARE(tag->nameEnd, qsizetype(6));
        QCOMPARE(tag->end, text.size());
        // The repeated src is counted, since duplicates stay in the list with a flag.
        QCOMPARE(tag->attributes.size(), 6);

        const TagAttribute &src = tag->attributes[0];
        QCOMPARE(src.name, QString("src"));
        QCOMPARE(src.writtenName, QString("SRC"));
        QCOMPARE(src.value, QString("a&b.gif"));
        QCOMPARE(src.writtenValue, QString("a&amp;b.gif"));
        QCOMPARE(src.quote, QChar('\''));
        QVERIFY(src.hasValue);
        // An attribute's end lies just behind its closing quote. The 19 characters before it are
        // the whole attribute, with the blanks around '='.
        QCOMPARE(text.mid(src.end - 19, 19), QString("SRC = 'a&amp;b.gif'"));

        const TagAttribute &alt = tag->attributes[1];
        QCOMPARE(alt.value, QString("say \"hi\""));
        QCOMPARE(alt.writtenValue, QString("say &quot;hi&quot;"));
        QCOMPARE(alt.quote, QChar('"'));

        const TagAttribute &ismap = tag->attributes[2];
        QCOMPARE(ismap.writtenName, QString("ISMAP"));
        QVERIFY(!ismap.hasValue);
        QCOMPARE(ismap.writtenValue, QString());
        // For a name without a value, end lies right behind the name, before the blank that
        // follows it.
        QCOMPARE(text.mid(ismap.end - 6, 6), QString(" ISMAP"));

        const TagAttribute &width = tag->attributes[3];
        // Inside an unquoted value a '"' is an ordinary character. The value runs up to the line
        // break, so it is 5".
        QCOMPARE(width.writtenValue, QString("5\""));
        QVERIFY(width.quote.isNull());

        QVERIFY(tag->attributes[4].duplicate);
        QCOMPARE(tag->attribute(u"src")->value, QString("a&b.gif")); // the first one wins
        // The value has the line break reduced to LF, while writtenValue keeps CR LF, so only the
        // latter can be put back into the document unchanged.
        QCOMPARE(tag->attributes[5].value, QString("a\nb"));
        QCOMPARE(tag->attributes[5].writtenValue, QString("a\r\nb"));
        QCOMPARE(tag->attribute(u"none"), nullptr);
    }

    void characterReferences_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("value");
        QTest::newRow("named") << "&lt;&eacute;&amp;" << QString::fromUtf8("<é&");
        QTest::newRow("two code points") << "&NotEqualTilde;" << QString::fromUtf8("\u2242\u0338");
        // Each of these needs two UTF-16 units in a QString, whether it comes from a name or from
        // a number.
        QTest::newRow("outside the BMP") << "&Afr;&#x1D538;"
                                         << QString::fromUtf8("\U0001D504\U0001D538");
        // "&notin;" must not be read as "&not" followed by "in;".
        QTest::newRow("longest name first") << "&notin;&not;" << QString::fromUtf8("∉¬");
        QTest::newRow("an old name without ';' before a blank") << "&copy 2" << QString::fromUtf8("© 2");
        // In an attribute value, an old name without ';' is left alone before a letter, digit or
        // '='. That keeps addresses such as a?b&not=1 whole.
        QTest::newRow("an old name before a letter stays") << "&copyx" << "&copyx";
        QTest::newRow("an old name before '=' stays") << "a?b&not=1" << "a?b&not=1";
        QTest::newRow("unknown name") << "&bogus;" << "&bogus;";
        // Leading zeros are allowed, and so is a missing ';' after a number: "&#066" gives 66,
        // which is 'B'.
        QTest::newRow("decimal") << "&#65;&#066" << "AB";
        QTest::newRow("hex") << "&#x41;&#X62;" << "Ab";
        QTest::newRow("no digits") << "&#;&#x;&#" << "&#;&#x;&#";
        // Each of the four gives one U+FFFD. The last number does not fit in 32 bits, so adding up
        // its digits must not wrap round into a valid code.
        QTest::newRow("zero, too large, surrogate") << "&#0;&#x110000;&#xD800;&#99999999999;"
                                                    << QString(4, QChar(0xFFFD));
        // Numbers from 128 to 159 are looked up in windows-1252: 0x80 is the euro sign and 150 the
        // en dash. 0x81 has no entry there and stays U+0081.
        QTest::newRow("windows-1252 controls") << "&#x80;&#150;&#x81;"
                                               << QString::fromUtf8("€–\u0081");
        QTest::newRow("a lone &") << "a & b &" << "a & b &";
    }

    void characterReferences()
    {
        QFETCH(QString, written);
        QFETCH(QString, value);
        // The row's text is placed between double quotes, so a row must not contain a '"' itself.
        const std::optional<StartTag> tag = readStartTag("<p title=\"" + written + "\">", 0);
        QVERIFY(tag);
        // value(0) gives a default attribute if the list is empty, so the comparison fails where
        // operator[] would be out of range.
        QCOMPARE(tag->attributes.value(0).value, value);
        QCOMPARE(tag->attributes.value(0).writtenValue, written);
    }

    void tagAroundPosition_data()
    {
        QTest::addColumn<QString>("text"); // '|' marks the position, and is taken out
        QTest::addColumn<QString>("tag");  // the tag found, or empty for none

        // Together the first four rows fix the rule start < position < end: both edges of a tag
        // count as outside.
        QTest::newRow("just after '<'") << "a <|B>x</B>" << "<B>";
        QTest::newRow("just before '>'") << "<B|>" << "<B>";
        QTest::newRow("before '<' is outside") << "a |<B>" << "";
        QTest::newRow("after '>' is outside") << "<B>|x" << "";
        QTest::newRow("in text") << "<B>x|y</B>" << "";
        QTest::newRow("in an end tag") << "<B>x</|B>" << "";
        QTest::newRow("'>' inside quotes") << "<A title=\"a>b\" hr|ef=x>" << "<A title=\"a>b\" href=x>";
        QTest::newRow("'<' inside quotes")
            << "<A title=\"a<b c=\" hr|ef=x>" << "<A title=\"a<b c=\" href=x>";
        QTest::newRow("in a quoted value") << "<IMG alt='1 > |0'>" << "<IMG alt='1 > 0'>";
        QTest::newRow("a tag in a comment is not one") << "<!-- <IMG s|rc=a> -->" << "";
        QTest::newRow("after a comment") << "<!-- <b --><I|>" << "<I>";
        // "<!-->" and "<!--->" are complete comments in HTML. If their dashes were not counted for
        // the end as well, the comment would swallow <I>.
        QTest::newRow("the shortest comments") << "<!--><!---><I|>" << "<I>";
        QTest::newRow("a comment ended by --!>") << "<!-- x --!><I|>" << "<I>";
        QTest::newRow("an unended comment") << "<!-- <I|>" << "";
        QTest::newRow("dashes inside a comment") << "<!-- a -- b ---><I|>" << "<I>";
        QTest::newRow("--!> before -->") << "<!-- a --!><B x=\"-->\"><I|>" << "<I>";
        QTest::newRow("in a script") << "<SCRIPT>if (a <b|) x = \"</SCRIPT>" << "";
        // The "<b title=" in the script opens a quote. Read as a tag, it would run past the end
        // tag and hide <I>. The blank in "</script >" must not stop it from closing the script.
        QTest::newRow("after a script")
            << "<script>s = '<b title=\"';</script ><I|>" << "<I>";
        QTest::newRow("in a textarea's text") << "<TEXTAREA>a <b|></TEXTAREA>" << "";
        // Unlike the text of a script or textarea, the content of NOFRAMES is searched for tags.
        QTest::newRow("in NOFRAMES, markup as written")
            << "<NOFRAMES><A HR|EF=\"p.htm\">Plain</A></NOFRAMES>" << "<A HREF=\"p.htm\">";
        QTest::newRow("after a document type and a processing instruction")
            << "<!DOCTYPE html><?xml x?><P|>" << "<P>";
        QTest::newRow("after an end tag with a quoted '>'") << "</a x='>'><P|>" << "<P>";
        QTest::newRow("a lone '<' is text") << "1 < 2 <P|>" << "<P>";
        QTest::newRow("unended tag") << "<A HREF=|\"x" << "";
        QTest::newRow("an unended quote swallows the rest")
            << "<A title=\"x>\n<B|>" << "";
    }

    void tagAroundPosition()
    {
        QFETCH(QString, text);
        QFETCH(QString, tag);
        // Once the mark is removed, position is the index of the character that followed it. The
        // first '|' is taken, so a row must hold exactly one.
        const qsizetype position = text.indexOf(u'|');
        text.remove(position, 1);
        const std::optional<StartTag> found = startTagAround(text, position);
        if (tag.isEmpty()) {
            // On failure the message shows the tag that was found where none should be.
            QVERIFY2(!found, found ? qPrintable(text.mid(found->start, found->end - found->start)) : "");
            return;
        }
        QVERIFY(found);
        QCOMPARE(text.mid(found->start, found->end - found->start), tag);
    }

    // The tags a caret touches: the one it is inside, else the ones beside
    // it, the one starting there first.
    void tagsAtACaret_data()
    {
        QTest::addColumn<QString>("text"); // '|' marks the caret, and is taken out
        QTest::addColumn<QStringList>("tags");

        QTest::newRow("inside") << "<I><B|></I>" << QStringList{"<B>"};
        QTest::newRow("starting, at the text's start") << "|<B>x" << QStringList{"<B>"};
        QTest::newRow("ending, at the text's end") << "x<B>|" << QStringList{"<B>"};
        // At a caret between two tags the one that starts there comes first and the one that ends
        // there second, the reverse of their order in the text.
        QTest::newRow("between two") << "<I>|<B>" << QStringList{"<B>", "<I>"};
        QTest::newRow("end tags are none") << "</I>|</B>" << QStringList();
        QTest::newRow("an end tag beside a start tag") << "</I>|<B>" << QStringList{"<B>"};
        QTest::newRow("in text") << "<I>x|y<B>" << QStringList();
        QTest::newRow("in a comment") << "<!--<I>|<B>-->" << QStringList();
        // TEXTAREA ends at the caret and counts. The "<B>" behind it is that element's text, so it
        // does not.
        QTest::newRow("a text area's text is no tag")
            << "<TEXTAREA>|<B></TEXTAREA>" << QStringList{"<TEXTAREA>"};
    }

    void tagsAtACaret()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, tags);
        const qsizetype caret = text.indexOf(u'|');
        text.remove(caret, 1);
        QStringList found;
        for (const StartTag &tag : startTagsAt(text, caret))
            found << text.mid(tag.start, tag.end - tag.start);
        QCOMPARE(found, tags);
    }
};

QTEST_APPLESS_MAIN(TestStartTag)
#include "test_starttag.moc"
