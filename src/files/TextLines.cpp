/*
 * Cuts text into lines at carriage returns, and builds the printed lines, the print's byte count
 * and the imported text. Printing and import share one splitter, so both agree on where a line
 * ends.
 */
#include "files/TextLines.h"

QStringList splitLinesAtCarriageReturns(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        const qsizetype cr = text.indexOf(QLatin1Char('\r'), start);
        if (cr < 0) {
            lines << text.mid(start);
            break;
        }
        lines << text.mid(start, cr - start);
        // In "a\r\nb" the CR is at 1, so start becomes 2 and then, past the LF, 3.
        start = cr + 1;
        if (start < size && text.at(start) == QLatin1Char('\n'))
            ++start;
    }
    return lines;
}

QStringList printedLines(const QString &documentText, const QString &lineBreak)
{
    QString text = documentText;
    // This comes before the CR LF is appended, or that pair would turn into two breaks.
    if (lineBreak == QLatin1String("\n") && !text.contains(QLatin1Char('\r')))
        text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return splitLinesAtCarriageReturns(text + QStringLiteral("\r\n"));
}

qsizetype printedLength(const QString &documentText, TextEncoding encoding)
{
    // The CR LF is written as the rest of the text is: four bytes in UTF-16.
    return encodeDocument(documentText + QStringLiteral("\r\n"), encoding).size();
}

QString importedText(const QString &fileText)
{
    QString text;
    text.reserve(fileText.size() + fileText.size() / 16 + 2);
    for (const QString &line : splitLinesAtCarriageReturns(fileText))
        text += line + QStringLiteral("\r\n");
    return text;
}
