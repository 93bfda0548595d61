/*
 * Compares the flat list from scriptToolboxEntries with a copy typed out here group by group. The
 * flat list marks the border between two groups with one empty entry, and the walk through both
 * lists depends on that. The copy's own group sizes are checked in a separate slot, so a slip in
 * the expected data shows up as such.
 */
#include "wizards/builders/ScriptToolboxEntries.h"

#include <QTest>

namespace {
// The toolbox's list as it must be shown, group by group.
const QList<QStringList> kGroups = {
    {"Dim", "ReDim", "IsArray", "Erase", "LBound", "UBound", "Like", "=", "Set", "Rem"},
    {"+", "Empty", "Nothing", "Null", "True", "False"},
    {"Do..Loop", "Loop", "Do", "For..Next", "For", "Next", "If", "Then", "Else", "Select Case",
     "While..Wend"},
    {"Abs", "Asc", "AscB", "AscW", "Chr", "NL=Chr(13)+Chr(10)", "ChrB", "ChrW", "CBool", "CByte",
     "CDate", "CDbl", "CInt", "CLng", "CSng", "CStr", "DateSerial", "DateValue", "Hex", "Oct",
     "Fix", "Int", "Sgn", "TimeSerial", "TimeValue"},
    {"Date", "Time", "DateSerial", "DateValue", "Day", "Month", "Weekday", "Year", "Hour",
     "Minute", "Second", "Now", "TimeSerial", "TimeValue"},
    {"Dim", "ReDim", "Function", "Sub"},
    {"OnError", "Err"},
    {"InputBox", "MsgBox"},
    {"Atn", "Cos", "Sin", "Tan", "Exp", "Log", "Sqr", "Randomize", "Rnd", "+", "-", "^", "Mod",
     "*", "/", "\\", "&", "=", "<>", "<", "<=", ">", ">=", "Is", "And", "Or", "Xor", "Eqv", "Imp"},
    {"CreateObject", "IsObject"},
    {"Option Explicit"},
    {"Call"},
    {"Asc", "AscB", "AscW", "Chr", "ChrB", "ChrW", "InStr", "InStrB", "Len", "LenB", "LCase",
     "UCase", "Left", "LeftB", "Mid", "MidB", "Right", "RightB", "Space", "StrComp", "String",
     "LTrim", "RTrim", "Trim"},
    {"IsArray", "IsDate", "IsEmpty", "IsNull", "IsNumeric", "IsObject", "VarType"},
};
} // namespace

class TestScriptToolboxEntries : public QObject {
    Q_OBJECT

private slots:
    void groupsAsListed()
    {
        // This looks at the expected table alone and never calls the code under test.
        QList<int> sizes;
        for (const QStringList &group : kGroups)
            sizes << int(group.size());
        QCOMPARE(sizes, QList<int>({10, 6, 11, 25, 14, 4, 2, 2, 29, 2, 1, 1, 24, 7}));
    }

    // Entry by entry: the 14 groups in order, one empty entry between two
    // groups, nothing before the first or after the last.
    void everyEntryInOrder()
    {
        const QStringList &entries = scriptToolboxEntries();
        // The sizes above add up to 138 words, and 14 groups need 13 separators: 138 + 13 = 151. A
        // failed QCOMPARE leaves the slot, so the at() calls below cannot run past the end.
        QCOMPARE(entries.size(), 151);
        qsizetype at = 0;
        for (qsizetype g = 0; g < kGroups.size(); ++g) {
            if (g > 0) {
                // The message gives the index, since isEmpty() alone would not say where the two
                // lists drifted apart.
                QVERIFY2(entries.at(at).isEmpty(), qPrintable(QString("separator at %1").arg(at)));
                ++at;
            }
            for (const QString &word : kGroups.at(g)) {
                QCOMPARE(entries.at(at), word);
                ++at;
            }
        }
        QCOMPARE(at, entries.size());
        // No word is empty, so the count of empty entries is the count of separators.
        QCOMPARE(entries.count(QString()), 13);
    }

    void literalEntries()
    {
        const QStringList &entries = scriptToolboxEntries();
        // The C++ literal "\\" is a single backslash. This check must come before the next one,
        // because indexOf gives -1 for a missing entry and the lookup would then quietly test
        // entry 0.
        QVERIFY(entries.contains(QStringLiteral("\\")));
        QCOMPARE(entries.at(entries.indexOf(QStringLiteral("\\")) + 1), QStringLiteral("&"));
        // "Dim" is in the first and sixth groups, "=" in the first and ninth, so each must be
        // there twice.
        QCOMPARE(entries.count(QStringLiteral("Dim")), 2); // duplicates are kept
        QCOMPARE(entries.count(QStringLiteral("=")), 2);
        QVERIFY(entries.contains(QStringLiteral("NL=Chr(13)+Chr(10)")));
    }
};

QTEST_APPLESS_MAIN(TestScriptToolboxEntries)
#include "test_scripttoolboxentries.moc"
