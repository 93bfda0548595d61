/*
 * Supplies the script toolbox's words as one flat list. They are kept in groups, which joinGroups
 * flattens with an empty string at each boundary, and every call returns the same finished list.
 */
#include "wizards/builders/ScriptToolboxEntries.h"

#include <QList>

namespace {
QStringList joinGroups(const QList<QStringList> &groups)
{
    QStringList entries;
    for (const QStringList &group : groups) {
        // Added ahead of a group, not after it, so the list neither starts nor ends with a
        // separator: {a, b}, {c} gives a, b, "", c. An empty group in the middle would leave two
        // separators in a row.
        if (!entries.isEmpty())
            entries << QString(); // the separator between two groups
        entries << group;
    }
    return entries;
}
} // namespace

const QStringList &scriptToolboxEntries()
{
    // Built on the first call and kept, so the returned reference stays valid for later calls. The
    // 14 groups hold 138 words, which with 13 separators makes 151 entries.
    static const QStringList entries = joinGroups({
        {"Dim", "ReDim", "IsArray", "Erase", "LBound", "UBound", "Like", "=", "Set", "Rem"},
        {"+", "Empty", "Nothing", "Null", "True", "False"},
        {"Do..Loop", "Loop", "Do", "For..Next", "For", "Next", "If", "Then", "Else",
         "Select Case", "While..Wend"},
        {"Abs", "Asc", "AscB", "AscW", "Chr", "NL=Chr(13)+Chr(10)", "ChrB", "ChrW", "CBool",
         "CByte", "CDate", "CDbl", "CInt", "CLng", "CSng", "CStr", "DateSerial", "DateValue",
         "Hex", "Oct", "Fix", "Int", "Sgn", "TimeSerial", "TimeValue"},
        {"Date", "Time", "DateSerial", "DateValue", "Day", "Month", "Weekday", "Year", "Hour",
         "Minute", "Second", "Now", "TimeSerial", "TimeValue"},
        {"Dim", "ReDim", "Function", "Sub"},
        {"OnError", "Err"},
        {"InputBox", "MsgBox"},
        {"Atn", "Cos", "Sin", "Tan", "Exp", "Log", "Sqr", "Randomize", "Rnd", "+", "-", "^",
         "Mod", "*", "/", "\\", "&", "=", "<>", "<", "<=", ">", ">=", "Is", "And", "Or", "Xor",
         "Eqv", "Imp"},
        {"CreateObject", "IsObject"},
        {"Option Explicit"},
        {"Call"},
        {"Asc", "AscB", "AscW", "Chr", "ChrB", "ChrW", "InStr", "InStrB", "Len", "LenB", "LCase",
         "UCase", "Left", "LeftB", "Mid", "MidB", "Right", "RightB", "Space", "StrComp",
         "String", "LTrim", "RTrim", "Trim"},
        {"IsArray", "IsDate", "IsEmpty", "IsNull", "IsNumeric", "IsObject", "VarType"},
    });
    return entries;
}
