#include "edit/TextBox.h"
#include "support/TextBoxText.h"
#include "support/TestMain.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QClipboard>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

// The editor component inside the box, which takes the keys.
QWidget *input(const TextBox &box)
{
    auto *editor = box.findChild<QWidget *>(QStringLiteral("editor"));
    if (!editor)
        qFatal("the text box has no editor");
    return editor;
}

// The first byte before `end` whose style is not the plain style of its
// kind (letters, digits and bytes outside ASCII one, the rest the other),
// or -1.
long wrongPlainStyleBefore(QsciScintilla *editor, long end)
{
    for (long at = 0; at < end; ++at) {
        const auto c = static_cast<unsigned char>(editor->SendScintilla(QsciScintillaBase::SCI_GETCHARAT, at));
        const bool word = c >= 0x80 || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
        if (editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at) != (word ? 0 : 1))
            return at;
    }
    return -1;
}

// The box on screen, that high, holding the page; false when it is not
// shown.
bool showPage(TextBox &box, const QString &page, int height = 400)
{
    box.resize(600, height);
    loadText(box, page);
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}

// What assistive technology is told of changes while the test listens
// (see Listening).
QStringList toldChanges;

void recordChange(QAccessibleEvent *event)
{
    if (event->type() == QAccessible::TextInserted) {
        const auto *inserted = static_cast<const QAccessibleTextInsertEvent *>(event);
        toldChanges << QStringLiteral("+%1:%2").arg(inserted->changePosition()).arg(inserted->textInserted());
    } else if (event->type() == QAccessible::TextRemoved) {
        const auto *removed = static_cast<const QAccessibleTextRemoveEvent *>(event);
        toldChanges << QStringLiteral("-%1:%2").arg(removed->changePosition()).arg(removed->textRemoved());
    }
}

} // namespace

// The platform's switch of assistive technology, which Qt's own tests
// use: offscreen nothing else turns it on. (Qt's private interface,
// declared here as it is exported.)
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility *accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration *platform_integration;
};

namespace {

// Assistive technology is on, and what it is told is recorded in
// toldChanges, for the guard's lifetime.
class Listening {
public:
    Listening()
    {
        toldChanges.clear();
        QAccessible::installUpdateHandler(recordChange);
        QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
    }
    ~Listening()
    {
        QGuiApplicationPrivate::platform_integration->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    Listening(const Listening &) = delete;
    Listening &operator=(const Listening &) = delete;
};

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void selectionCountsCrLfAsTwo()
    {
        TextBox box;
        loadText(box, QStringLiteral("ab\r\ncd"));
        QCOMPARE(box.length(), 6);
        box.select(1, 4);
        QCOMPARE(box.SelStart(), 1);
        QCOMPARE(box.SelLength(), 4);
        QCOMPARE(box.SelText(), QStringLiteral("b\r\nc"));
    }

    void setSelTextReplacesAndLeavesCaretAfter()
    {
        TextBox box;
        loadText(box, QStringLiteral("hello world"));
        box.select(6, 5);
        box.SetSelText(QStringLiteral("<B>world</B>"));
        QCOMPARE(box.text(), QStringLiteral("hello <B>world</B>"));
        QCOMPARE(box.SelStart(), 18);
        QCOMPARE(box.SelLength(), 0);
    }

    void nulAndNonAsciiSurvive()
    {
        TextBox box;
        const QString text = QStringLiteral("a") + QChar(0) + QStringLiteral("b\u00e9\U0001F600c");
        loadText(box, text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.length(), text.size());
        box.select(2, 4); // b, e-acute, the two halves of the emoji
        QCOMPARE(box.SelText(), text.mid(2, 4));
        box.SetSelStart(text.size());
        box.SetSelText(QString(QChar(0)));
        QCOMPARE(box.text(), text + QChar(0));
    }

    void positionsMatchTheTextAcrossManyLines()
    {
        QString text;
        for (int i = 0; i < 300; ++i)
            text += QStringLiteral("l\u00ednea %1 \u20ac\u4e2d\n").arg(i);
        TextBox box;
        loadText(box, text);
        QCOMPARE(box.length(), text.size());
        for (int p = 0; p + 5 <= text.size(); p += 37) {
            box.select(p, 5);
            QCOMPARE(box.SelStart(), p);
            QCOMPARE(box.SelText(), text.mid(p, 5));
        }
    }

    // Every position on a line, as it is counted from the line's start or,
    // past its middle, from its end: one inside a character outside the
    // basic plane stands at the start of that character.
    void everyPositionOfALineFromEitherEnd()
    {
        const QString text = QStringLiteral("abcdefghij\U0001F600klmnopqrstuvwxyz\u00e9\u4e2d0123456789\U0001F600")
                             + QChar(0) + QStringLiteral("ABCDEFGHIJKLMNOPQRS\U0001F600\r\nnext \u00e9");
        TextBox box;
        loadText(box, text);
        for (int p = 0; p <= text.size(); ++p) {
            if (p > 0 && text.at(p - 1) == u'\r')
                continue; // between the CR and the LF of the line break
            const bool insidePair = p < text.size() && text.at(p).isLowSurrogate();
            const int stands = insidePair ? p - 1 : p;
            box.SetSelStart(p);
            QCOMPARE(box.SelStart(), stands);
            const int next = stands + (stands < text.size() && text.at(stands).isHighSurrogate() ? 2 : 1);
            QCOMPARE(box.textRange(stands, next - stands), text.mid(stands, next - stands));
        }
    }

    // A place given by line and column, as the page check gives it: lines
    // end at CR LF, CR or LF; columns count UTF-16 units, so a character
    // outside the basic plane takes two; a place past the end is clamped.
    void positionOfALineAndColumn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("position");
        const QString mixed = QStringLiteral("ab\r\ncd\ref\ngh");
        QTest::newRow("first line") << mixed << 0 << 1 << 1;
        QTest::newRow("after CR LF") << mixed << 1 << 0 << 4;
        QTest::newRow("after a lone CR") << mixed << 2 << 1 << 8;
        QTest::newRow("after LF") << mixed << 3 << 2 << 12;
        QTest::newRow("past the line's end") << mixed << 1 << 9 << 6;
        QTest::newRow("past the last line") << mixed << 7 << 0 << 10;
        QTest::newRow("negative") << mixed << -1 << -3 << 0;
        const QString wide = QStringLiteral("x\n\u00e9\U0001F600<") + QChar(0) + QStringLiteral("b");
        QTest::newRow("after an emoji") << wide << 1 << 3 << 5;
        QTest::newRow("after NUL") << wide << 1 << 5 << 7;
    }

    void positionOfALineAndColumn()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(int, position);
        TextBox box;
        loadText(box, text);
        QCOMPARE(box.positionAt(line, column), position);
    }

    // An all-ASCII text counts bytes as characters until other characters
    // come in, whichever way they come.
    void positionsFollowCharactersEnteringAnAsciiText_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("set selected text") << QStringLiteral("set");
        QTest::newRow("typed") << QStringLiteral("typed");
        QTest::newRow("typed in one key press") << QStringLiteral("typed at once");
        QTest::newRow("pasted") << QStringLiteral("pasted");
        QTest::newRow("undone deletion") << QStringLiteral("undo");
    }

    void positionsFollowCharactersEnteringAnAsciiText()
    {
        QFETCH(QString, way);
        const QString added = QStringLiteral("\u00e9\u20ac\U0001F600");
        TextBox box;
        loadText(box, QStringLiteral("ab\r\ncd"));
        box.SetSelStart(2);
        if (way == QLatin1String("set")) {
            box.SetSelText(added);
        } else if (way == QLatin1String("typed")) {
            // What a keyboard layout with these characters sends: one
            // event per character.
            for (const QString &character : {added.mid(0, 1), added.mid(1, 1), added.mid(2, 2)}) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
                QApplication::sendEvent(input(box), &press);
            }
        } else if (way == QLatin1String("typed at once")) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, added);
            QApplication::sendEvent(input(box), &press);
        } else if (way == QLatin1String("pasted")) {
            QApplication::clipboard()->setText(added);
            QTest::keySequence(input(box), QKeySequence::Paste);
        } else {
            loadText(box, QStringLiteral("ab") + added + QStringLiteral("\r\ncd"));
            box.select(2, added.size());
            box.SetSelText(QString());
            QCOMPARE(box.text(), QStringLiteral("ab\r\ncd"));
            box.undo();
        }
        const QString expected = QStringLiteral("ab") + added + QStringLiteral("\r\ncd");
        QCOMPARE(box.text(), expected);
        QCOMPARE(box.length(), expected.size());
        box.select(2, added.size());
        QCOMPARE(box.SelText(), added);
        box.SetSelStart(expected.size() - 2);
        QCOMPARE(box.SelStart(), expected.size() - 2);
        QCOMPARE(box.caretColumn(), 0);
        box.SetSelStart(2 + added.size());
        QCOMPARE(box.caretColumn(), 2 + added.size());
        QCOMPARE(box.find(QStringLiteral("cd"), 0, true, Qt::CaseSensitive), expected.size() - 2);
    }

    // Random edits, selections, undo and redo on the box and on a plain
    // string side by side: texts, positions and searches must agree.
    void randomEditsMatchAPlainString_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("start");
        QTest::newRow("ascii start") << 1u << QStringLiteral("<p>plain\r\ntext</p>\r\n");
        QTest::newRow("mixed start") << 2u << QStringLiteral("caf\u00e9\r\n\u4e2d\U0001F600\n\r");
        QTest::newRow("empty start") << 3u << QString();
        QTest::newRow("ascii start again") << 4u << QStringLiteral("a\rb\nc\r\nd");
        QString lines;
        for (int i = 0; i < 60; ++i)
            lines += (i % 3 ? QStringLiteral("<td>%1</td>\r\n") : QStringLiteral("\u00e9\U0001F600 %1\n")).arg(i);
        QTest::newRow("many lines") << 5u << lines;
    }

    void randomEditsMatchAPlainString()
    {
        QFETCH(quint32, seed);
        QFETCH(QString, start);
        QRandomGenerator random(seed);
        const QStringList pieces = {
            QStringLiteral("a"), QStringLiteral("<B>"), QStringLiteral("\r\n"), QStringLiteral("\r"),
            QStringLiteral("\n"), QStringLiteral("\u00e9"), QStringLiteral("\u20ac"),
            QStringLiteral("\U0001F600"), QString(QChar(0)), QStringLiteral("xyz "), QString()};
        auto randomText = [&] {
            QString text;
            for (int n = int(random.bounded(4)); n > 0; --n)
                text += pieces.at(int(random.bounded(pieces.size())));
            return text;
        };
        // Positions a classic text box can stand at: not inside a
        // surrogate pair, not between the CR and LF of one line break.
        auto boundaries = [](const QString &text) {
            QList<int> list;
            for (int i = 0; i <= text.size(); ++i) {
                const bool insidePair = i > 0 && i < text.size() && text.at(i).isLowSurrogate();
                const bool insideBreak = i > 0 && i < text.size() && text.at(i - 1) == u'\r' && text.at(i) == u'\n';
                if (!insidePair && !insideBreak)
                    list << i;
            }
            return list;
        };

        TextBox box;
        loadText(box, start);
        QString model = start;
        QStringList undoTexts, redoTexts;
        for (int step = 0; step < 400; ++step) {
            const QList<int> at = boundaries(model);
            int from = at.at(int(random.bounded(at.size())));
            int to = at.at(int(random.bounded(at.size())));
            if (from > to)
                std::swap(from, to);
            const quint32 action = random.bounded(10);
            if (action < 5) {
                box.select(from, to - from);
                QCOMPARE(box.SelStart(), from);
                QCOMPARE(box.SelLength(), to - from);
                QCOMPARE(box.SelText(), model.mid(from, to - from));
                const QString text = randomText();
                box.SetSelText(text);
                if (from != to || !text.isEmpty()) {
                    undoTexts << model;
                    redoTexts.clear();
                    model.replace(from, to - from, text);
                }
                QCOMPARE(box.SelStart(), from + text.size());
            } else if (action < 7) {
                QCOMPARE(box.canUndo(), !undoTexts.isEmpty());
                if (!undoTexts.isEmpty()) {
                    box.undo();
                    redoTexts << model;
                    model = undoTexts.takeLast();
                }
            } else if (action < 8) {
                QCOMPARE(box.canRedo(), !redoTexts.isEmpty());
                if (!redoTexts.isEmpty()) {
                    box.redo();
                    undoTexts << model;
                    model = redoTexts.takeLast();
                }
            } else if (action < 9) {
                QCOMPARE(box.textRange(from, to - from), model.mid(from, to - from));
                // Up to three characters from `from`, ending where a
                // character ends.
                int end = from;
                for (int b : at)
                    if (b > from && b <= qMin(to, from + 3))
                        end = b;
                const QString pattern = model.mid(from, end - from);
                if (!pattern.isEmpty()) {
                    QCOMPARE(box.find(pattern, from, true, Qt::CaseInsensitive),
                             int(model.indexOf(pattern, from, Qt::CaseInsensitive)));
                    QCOMPARE(box.find(pattern, to, false, Qt::CaseSensitive),
                             int(model.lastIndexOf(pattern, to, Qt::CaseSensitive)));
                }
            } else {
                model = randomText() + randomText();
                loadText(box, model);
                undoTexts.clear();
                redoTexts.clear();
            }
            QCOMPARE(box.text(), model);
            QCOMPARE(box.length(), model.size());
        }
    }

    void leadingByteOrderMarkCharacterStays()
    {
        TextBox box;
        const QString text = QStringLiteral("\uFEFF<p>");
        loadText(box, text);
        QCOMPARE(box.text(), text);
        box.select(0, 2);
        QCOMPARE(box.SelText(), text.left(2));
        QCOMPARE(box.textRange(0, 1), text.left(1));
    }

    void findMatchesQStringSearch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("ascii") << QStringLiteral("Ab ab AB\r\nab") << QStringLiteral("aB");
        QTest::newRow("accents") << QStringLiteral("caf\u00e9 CAF\u00c9 caf\u00e9") << QStringLiteral("Caf\u00e9");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600x \U0001F600X x") << QStringLiteral("X");
        QTest::newRow("long s folds to s") << QStringLiteral("\u017F s S") << QStringLiteral("s");
        QTest::newRow("kelvin") << QStringLiteral("k \u212A K") << QStringLiteral("K");
        QTest::newRow("nul") << QString::fromLatin1("a\0b a\0B", 7) << QString::fromLatin1("\0b", 2);
        // Longer than the text: the byte search must not look before it.
        QTest::newRow("pattern longer than the text")
            << QStringLiteral("ab") << QStringLiteral("ab").repeated(2000);
    }

    void findMatchesQStringSearch()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        TextBox box;
        loadText(box, text);
        for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
            for (int from = 0; from <= text.size(); ++from) {
                QCOMPARE(box.find(pattern, from, true, cs), int(text.indexOf(pattern, from, cs)));
                QCOMPARE(box.find(pattern, from, false, cs), int(text.lastIndexOf(pattern, from, cs)));
            }
    }

    void changeNotificationOnEveryEdit()
    {
        TextBox box;
        QSignalSpy spy(&box, &TextBox::changed);
        box.SetSelText(QStringLiteral("x"));
        QVERIFY(spy.count() >= 1);
    }

    void theEndOfALongPageIsStyledInTheBackground()
    {
        // Ctrl+End draws the end at once; its colours follow once the text
        // before it has been styled, without another key or paint.
        TextBox box;
        QString page;
        for (int i = 0; i < 40000; ++i)
            page += QStringLiteral("<p class=\"x\">line %1 <b>bold</b></p>\r\n").arg(i);
        QVERIFY(showPage(box, page));
        auto *editor = box.findChild<QsciScintilla *>(QStringLiteral("editor"));
        QVERIFY(editor);
        box.setFocus();
        QTest::keyClick(input(box), Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(box.SelStart(), box.length());
        editor->viewport()->repaint();
        const long length = editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
        QTRY_VERIFY_WITH_TIMEOUT(editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED) >= length - 2, 20000);
        // A tag at the end has the lexer's tag style, not the default one.
        const long tagAt = length - 6; // inside the last "</p>"
        QVERIFY(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, tagAt) != 0);
    }

    void aPageWithoutLineBreaksTakesCtrlEndAndTyping()
    {
        // A long page on one line, as a generated page often comes: the
        // caret reaches its end and typed characters arrive there.
        TextBox box;
        QString page;
        while (page.size() < 200000)
            page += QStringLiteral("<td class=\"c\">caf\u00e9 \u4e2d</td> ");
        QVERIFY(showPage(box, page));
        box.setFocus();
        // The box follows the caret itself: the component's own handler,
        // which counts the columns from the start of the line at every
        // caret move, stays out.
        auto *editor = box.findChild<QsciScintilla *>(QStringLiteral("editor"));
        QSignalSpy componentCaret(editor, &QsciScintilla::cursorPositionChanged);
        QSignalSpy caret(&box, &TextBox::caretMoved);
        QTest::keyClick(input(box), Qt::Key_End, Qt::ControlModifier);
        QTRY_COMPARE(caret.count(), 1); // told once the editor has drawn the move
        QCOMPARE(componentCaret.count(), 0);
        QCOMPARE(box.SelStart(), page.size());
        QCOMPARE(box.caretLine(), 0);
        QCOMPARE(box.caretColumn(), page.size());
        QTest::keyClicks(input(box), QStringLiteral("<b>"));
        QCOMPARE(box.length(), page.size() + 3);
        QCOMPARE(box.textRange(page.size(), 3), QStringLiteral("<b>"));
        QCOMPARE(box.SelStart(), page.size() + 3);
        QTest::keyClick(input(box), Qt::Key_Home);
        QCOMPARE(box.SelStart(), 0);
        QCOMPARE(box.text(), page + QStringLiteral("<b>"));
    }

    // A line too long to colour at typing speed, however it comes, leaves
    // the text uncoloured: every style in use looks like plain text. A
    // text read in without one is coloured again.
    void aLineTooLongToColourTurnsTheColoursOff_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("read in") << QStringLiteral("read");
        QTest::newRow("pasted") << QStringLiteral("pasted");
        QTest::newRow("pasted after a short line") << QStringLiteral("pasted after");
        QTest::newRow("two lines joined") << QStringLiteral("joined");
    }

    void aLineTooLongToColourTurnsTheColoursOff()
    {
        QFETCH(QString, way);
        QString half;
        while (half.size() < 20000)
            half += QStringLiteral("<td class=\"c\">caf\u00e9</td> ");
        const QString shortPage = QStringLiteral("<td>a</td>\r\n<b>x</b>\r\n");
        TextBox box;
        auto *editor = box.findChild<QsciScintilla *>(QStringLiteral("editor"));
        QSignalSpy changes(&box, &TextBox::colouringChanged);
        QVERIFY(showPage(box, shortPage));
        editor->viewport()->repaint();
        auto looksPlain = [editor](long at) {
            const long style = editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at);
            return editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style)
                   == editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::STYLE_DEFAULT);
        };
        QVERIFY(box.colouring());
        QVERIFY(!looksPlain(1)); // the tag name in "<td"
        QCOMPARE(changes.count(), 0);

        if (way == QLatin1String("read")) {
            loadText(box, half + half);
        } else if (way == QLatin1String("pasted")) {
            box.SetSelStart(0);
            box.SetSelText(half + half);
        } else if (way == QLatin1String("pasted after")) {
            // A whole page on one line, copied with the line before it.
            box.SetSelStart(0);
            box.SetSelText(QStringLiteral("<!DOCTYPE html>\r\n") + half + half);
        } else {
            loadText(box, half + QStringLiteral("\r\n") + half);
            QVERIFY(box.colouring());
            box.select(half.size(), 2);
            box.SetSelText(QString());
        }
        editor->viewport()->repaint();
        QVERIFY(!box.colouring());
        QCOMPARE(changes.count(), 1);
        QVERIFY(looksPlain(1));
        QVERIFY(looksPlain(box.length() - 3)); // inside the last "</td>"
        // Typing goes on as before.
        const QString before = box.text();
        box.SetSelStart(box.length());
        QTest::keyClicks(input(box), QStringLiteral("<i>"));
        QCOMPARE(box.text(), before + QStringLiteral("<i>"));

        loadText(box, shortPage);
        editor->viewport()->repaint();
        QVERIFY(box.colouring());
        QCOMPARE(changes.count(), 2);
        QVERIFY(!looksPlain(1));
    }

    // Without the colours each byte has the plain style of its kind, however
    // the text was edited: letters, digits and bytes outside ASCII one,
    // everything else the other.
    void plainStylesFollowEveryEdit()
    {
        QString page;
        while (page.size() < 40000)
            page += QStringLiteral("<td class=\"c\">caf\u00e9 42</td> ");
        TextBox box;
        auto *editor = box.findChild<QsciScintilla *>(QStringLiteral("editor"));
        QVERIFY(showPage(box, page));
        QVERIFY(!box.colouring());
        const auto wrongStyle = [editor] {
            editor->viewport()->repaint();
            return wrongPlainStyleBefore(editor, editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
        };
        QCOMPARE(wrongStyle(), -1L);
        const std::vector<std::pair<const char *, std::function<void()>>> edits = {
            {"typed at the end", [&] {
                 QTest::keyClick(input(box), Qt::Key_End, Qt::ControlModifier);
                 QTest::keyClicks(input(box), QStringLiteral("a<b> 7!"));
             }},
            {"typed at the start", [&] {
                 QTest::keyClick(input(box), Qt::Key_Home, Qt::ControlModifier);
                 QTest::keyClicks(input(box), QStringLiteral("<x=1>"));
             }},
            {"a selection replaced", [&] {
                 box.select(100, 30);
                 box.SetSelText(QStringLiteral("<<>>z\r\n9\u00e9."));
             }},
            {"deleted", [&] {
                 box.select(200, 500);
                 QTest::keyClick(input(box), Qt::Key_Delete);
             }},
            {"undone", [&] { box.undo(); }},
            {"redone", [&] { box.redo(); }},
            {"two pieces in one step", [&] {
                 box.beginEdit();
                 box.select(10, 0);
                 box.SetSelText(QStringLiteral("//"));
                 box.select(5000, 3);
                 box.SetSelText(QStringLiteral("-="));
                 box.endEdit();
             }},
        };
        for (const auto &[name, edit] : edits) {
            edit();
            QVERIFY2(wrongStyle() == -1, name);
        }
    }

    // Only what has been drawn is styled: edits beyond it, across its end
    // and on both sides of it in one step leave what counts as styled
    // right, and the rest is styled right when it is drawn.
    void plainStylesBeyondWhatWasDrawn()
    {
        QString page;
        while (page.size() < 35000)
            page += QStringLiteral("<td>caf\u00e9</td> ");
        page += QStringLiteral("\r\n");
        for (int i = 0; i < 2000; ++i)
            page += QStringLiteral("<p>%1, x</p>\r\n").arg(i);
        TextBox box;
        auto *editor = box.findChild<QsciScintilla *>(QStringLiteral("editor"));
        QVERIFY(showPage(box, page, 200));
        editor->viewport()->repaint();
        QVERIFY(!box.colouring());
        const auto styledEnd = [editor] { return long(editor->SendScintilla(QsciScintillaBase::SCI_GETENDSTYLED)); };
        const auto wrongStyleBefore = [editor](long end) { return wrongPlainStyleBefore(editor, end); };
        const long drawn = styledEnd();
        QVERIFY(drawn > 35000 && drawn < 60000);
        const std::vector<std::pair<const char *, std::function<void()>>> edits = {
            {"inserted beyond", [&] {
                 box.select(box.positionAt(1500, 3), 0);
                 box.SetSelText(QStringLiteral("<i>!</i>"));
             }},
            {"deleted across the end", [&] {
                 const int end = box.positionAt(int(editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                                                          styledEnd())), 0);
                 box.select(end - 7, 14);
                 box.SetSelText(QString());
             }},
            {"both sides in one step", [&] {
                 const int line = int(editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, styledEnd()));
                 box.beginEdit();
                 box.select(box.positionAt(line - 1, 2), 0);
                 box.SetSelText(QStringLiteral(";;"));
                 box.select(box.positionAt(line + 3, 2), 0);
                 box.SetSelText(QStringLiteral("==\u00e9"));
                 box.endEdit();
             }},
            {"undone", [&] { box.undo(); }},
            {"redone", [&] { box.redo(); }},
        };
        for (const auto &[name, edit] : edits) {
            edit();
            QVERIFY2(styledEnd() <= editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH), name);
            QVERIFY2(wrongStyleBefore(styledEnd()) == -1, name);
        }
        QTest::keyClick(input(box), Qt::Key_End, Qt::ControlModifier);
        editor->viewport()->repaint();
        QCOMPARE(wrongStyleBefore(editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH)), -1L);
    }

    // Assistive technology reads the text, caret and selection in the box's
    // own positions (a character outside the basic plane counts as two, a
    // CR LF as two) and edits it through the same interface.
    void assistiveTechnologyReadsAndEditsTheText()
    {
        TextBox box;
        box.resize(400, 300);
        const QString text = QStringLiteral("one \U0001F600 two\r\nthree four\r\n");
        loadText(box, text);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(input(box));
        QVERIFY(face);
        QAccessibleTextInterface *read = face->textInterface();
        QAccessibleEditableTextInterface *edit = face->editableTextInterface();
        QVERIFY(read && edit);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QVERIFY(face->state().multiLine);

        QCOMPARE(read->characterCount(), text.size());
        QCOMPARE(read->text(4, 6), QStringLiteral("\U0001F600"));
        box.SetSelStart(7);
        QCOMPARE(read->cursorPosition(), 7);
        QCOMPARE(read->selectionCount(), 0);
        read->setSelection(0, 12, 17);
        QCOMPARE(box.SelStart(), 12);
        QCOMPARE(box.SelText(), QStringLiteral("three"));
        int start = -1, end = -1;
        read->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(12, 17));

        struct Piece {
            int offset;
            QAccessible::TextBoundaryType type;
            int step; // -1 before, 0 at, 1 after
            QString text;
            int start;
        };
        const Piece pieces[] = {
            {13, QAccessible::LineBoundary, 0, QStringLiteral("three four\r\n"), 12},
            {13, QAccessible::LineBoundary, -1, QStringLiteral("one \U0001F600 two\r\n"), 0},
            {2, QAccessible::LineBoundary, 1, QStringLiteral("three four\r\n"), 12},
            {19, QAccessible::WordBoundary, 0, QStringLiteral("four"), 18},
            {8, QAccessible::WordBoundary, 0, QStringLiteral("two"), 7},
            {4, QAccessible::CharBoundary, 0, QStringLiteral("\U0001F600"), 4},
            {3, QAccessible::NoBoundary, 0, text, 0},
        };
        for (const Piece &piece : pieces) {
            start = end = -1;
            const QString got = piece.step < 0   ? read->textBeforeOffset(piece.offset, piece.type, &start, &end)
                                : piece.step > 0 ? read->textAfterOffset(piece.offset, piece.type, &start, &end)
                                                 : read->textAtOffset(piece.offset, piece.type, &start, &end);
            QCOMPARE(got, piece.text);
            QCOMPARE(start, piece.start);
            QCOMPARE(end, piece.start + int(piece.text.size()));
        }

        // A character's place on the screen leads back to it.
        const QRect place = read->characterRect(13);
        QVERIFY(place.width() > 0 && place.height() > 0);
        QCOMPARE(read->offsetAtPoint(place.center()), 13);

        edit->replaceText(12, 17, QStringLiteral("3"));
        edit->insertText(0, QStringLiteral("\u00e9"));
        edit->deleteText(1, 5);
        QCOMPARE(box.text(), QStringLiteral("\u00e9\U0001F600 two\r\n3 four\r\n"));
        box.undo();
        box.undo();
        box.undo();
        QCOMPARE(box.text(), text);

        // In a long line a word is found in the text near the offset.
        QString line;
        while (line.size() < 40000)
            line += QStringLiteral("w\u00e9rd \U0001F600 ");
        loadText(box, line);
        const int middle = int(line.indexOf(QStringLiteral("w\u00e9rd"), 20000));
        start = end = -1;
        QCOMPARE(read->textAtOffset(middle + 2, QAccessible::WordBoundary, &start, &end), QStringLiteral("w\u00e9rd"));
        QCOMPARE(std::make_pair(start, end), std::make_pair(middle, middle + 4));
    }

    // Assistive technology is told of each change at the box's own offsets,
    // a character outside the basic plane counting two, once, whether or
    // not something follows the pieces of the change; a follower is told
    // the same, each piece before the box raises anything else.
    void changesAreToldAtTheBoxsOffsets_data()
    {
        QTest::addColumn<bool>("followed");
        QTest::newRow("nothing follows the edits") << false;
        QTest::newRow("the edits followed") << true;
    }
    void changesAreToldAtTheBoxsOffsets()
    {
        QFETCH(bool, followed);
        TextBox box;
        QVERIFY(showPage(box, QStringLiteral("\U0001F600\r\nab")));
        QStringList pieces;
        if (followed) {
            connect(&box, &TextBox::textEdited, &box, [&pieces](int position, int removed, int added) {
                pieces << QStringLiteral("%1 -%2 +%3").arg(position).arg(removed).arg(added);
            });
            // A typed character is followed before anything hears of it.
            connect(&box, &TextBox::characterTyped, &box, [&pieces](QChar c) { pieces << QString(c); });
        }
        box.SetSelStart(box.length());
        input(box)->setFocus();
        {
            Listening listening;
            QTest::keyClicks(input(box), QStringLiteral("xy"));
            QTest::keyClick(input(box), Qt::Key_Backspace);
            box.undo();
            QCoreApplication::processEvents();
            QCOMPARE(toldChanges, (QStringList{"+6:x", "+7:y", "-7:y", "+7:y"}));
        }
        QCOMPARE(box.text(), QStringLiteral("\U0001F600\r\nabxy"));
        if (followed)
            QCOMPARE(pieces, (QStringList{"6 -0 +1", "x", "7 -0 +1", "y", "7 -1 +0", "7 -0 +1"}));
    }

    void aReleasedKeyComesBackWhenNoLongerReleased()
    {
        TextBox box;
        loadText(box, QStringLiteral("page"));
        box.SetSelStart(4);
        box.SetSelText(QStringLiteral("!"));
        box.undo();
        const QKeySequence redo(Qt::CTRL | Qt::Key_Y);
        box.releaseKeys({redo});
        QTest::keyClick(input(box), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("page"));
        // The next release names other keys: Ctrl+Y is the editor's redo again.
        box.releaseKeys({QKeySequence(Qt::CTRL | Qt::Key_Z)});
        QTest::keyClick(input(box), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("page!"));
        QTest::keyClick(input(box), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box.text(), QStringLiteral("page!"));
    }

    // A selection that grows from where the caret already stands (Select
    // All with the caret at the end) moves no caret but is a change of the
    // selection; a caret moved along with it is both.
    void selectionChangesAreReported()
    {
        TextBox box;
        loadText(box, QStringLiteral("one two"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.SetSelStart(7);
        QSignalSpy selected(&box, &TextBox::selectionChanged);
        QSignalSpy moved(&box, &TextBox::caretMoved);
        QTest::keyClick(input(box), Qt::Key_A, Qt::ControlModifier);
        QTRY_COMPARE(selected.count(), 1);
        QCOMPARE(box.SelLength(), 7);
        QCOMPARE(moved.count(), 0);
        box.select(0, 3);
        QTRY_COMPARE(selected.count(), 2);
        QCOMPARE(moved.count(), 1);
    }

    // A box only to read: keys change nothing, Tab moves the focus on and
    // Enter and Esc go to its window; it is as high as the lines asked for.
    void aReadOnlyViewLeavesTheKeysToItsWindow()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *view = new TextBox(&window);
        auto *after = new QLineEdit(&window);
        layout->addWidget(view);
        layout->addWidget(after);
        view->setReadOnlyView(3);
        loadText(*view, QStringLiteral("<B>kept</B>"));
        QStringList passedOn;
        struct KeyWatcher : QObject {
            QStringList *seen;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::KeyPress)
                    *seen << QKeySequence(static_cast<QKeyEvent *>(event)->key()).toString();
                return false;
            }
        } watcher;
        watcher.seen = &passedOn;
        window.installEventFilter(&watcher);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QVERIFY(!(input(*view)->focusPolicy() & Qt::TabFocus));
        QTest::mouseClick(input(*view)->findChild<QWidget *>("qt_scrollarea_viewport"),
                          Qt::LeftButton);
        QTRY_VERIFY(input(*view)->hasFocus());
        QTest::keyClicks(input(*view), "typed");
        QTest::keyClick(input(*view), Qt::Key_Delete);
        QCOMPARE(view->text(), QStringLiteral("<B>kept</B>"));
        QTest::keyClick(input(*view), Qt::Key_Return);
        QTest::keyClick(input(*view), Qt::Key_Escape);
        QCOMPARE(passedOn, QStringList({"Return", "Esc"}));
        QTest::keyClick(input(*view), Qt::Key_Tab);
        QVERIFY(after->hasFocus());

        const int line = view->fontMetrics().height();
        QVERIFY2(view->height() >= 3 * line && view->height() < 5 * line,
                 qPrintable(QString::number(view->height())));
    }

    void theHorizontalScrollBarReachesTheWidestLine()
    {
        TextBox box;
        QVERIFY(showPage(box, QStringLiteral("<P>short</P>\r\n<P>lines</P>")));
        auto *editor = qobject_cast<QsciScintilla *>(input(box));
        QVERIFY(editor);
        // Nothing to scroll to while every line fits.
        QTRY_COMPARE(editor->horizontalScrollBar()->maximum(), 0);
        box.SetSelStart(box.length());
        box.SetSelText(QStringLiteral("\r\n") + QString(400, QLatin1Char('x')));
        QTRY_VERIFY(editor->horizontalScrollBar()->maximum() > 0);
    }

    void loadedTextHasNoUndoHistory()
    {
        TextBox box;
        loadText(box, QStringLiteral("page"));
        QVERIFY(!box.canUndo());
        box.SetSelText(QStringLiteral("x"));
        QVERIFY(box.canUndo());
        box.undo();
        QCOMPARE(box.text(), QStringLiteral("page"));
    }
};

TAVELO_TEST_MAIN(TestTextBox)
#include "test_textbox.moc"
