/*
 * Builds a synthetic HTML page in memory, section by section, until it reaches the size asked for.
 * One writer holds both the output and a random generator with a fixed seed, and the text of
 * headings, paragraphs, tables and lists is drawn from that one generator. Adding, removing or
 * reordering a draw therefore changes the rest of the page. Some benchmarks search this markup
 * case-sensitively, so the letter case of its tags matters too.
 */
#include "Pages.h"

#include <random>

namespace pages {
namespace {

// No word may contain either marker, as each must occur only once in a page. The last literal is
// split because a hex escape takes in every hex digit after it, and the 5 would join the escape.
const char *const kWords[] = {
    "editor", "markup", "element", "attribute", "paragraph", "table", "column", "row",
    "link", "anchor", "style", "document", "section", "header", "footer", "navigation",
    "content", "layout", "window", "buffer", "syntax", "highlight", "browser", "standard",
    "encoding", "character", "entity", "image", "list", "item", "heading", "title",
    "caption", "cell", "border", "padding", "margin", "width", "height", "font", "colour",
    "caf\xC3\xA9", "na\xC3\xAFve", "the", "a", "of", "to", "and", "in", "is", "it", "for",
    "on", "with", "as", "by", "this", "be", "are", "from", "at", "or", "an", "\xE2\x82\xAC" "5"};
constexpr int kWordCount = int(sizeof(kWords) / sizeof(kWords[0]));

class Writer {
public:
    explicit Writer(qsizetype reserve) : random_(42) { out_.reserve(reserve + 4096); }

    // Returns 0 to below - 1; below must be positive, since the remainder by zero is undefined.
    int pick(int below) { return int(random_() % unsigned(below)); }
    const char *word() { return kWords[pick(kWordCount)]; }

    QByteArray sentence(int words)
    {
        QByteArray s;
        for (int i = 0; i < words; ++i) {
            if (i)
                s += ' ';
            s += word();
        }
        // Where char is signed, the cast keeps non-ASCII bytes from reaching toupper as negative
        // values, which it does not accept.
        if (!s.isEmpty())
            s[0] = char(toupper(static_cast<unsigned char>(s[0])));
        return s + '.';
    }

    void line(const QByteArray &text) { out_ += text + "\r\n"; }

    void paragraph(int section)
    {
        QByteArray p = "    <p class=\"p" + QByteArray::number(section % 7) + "\">";
        const int sentences = 2 + pick(4);
        for (int i = 0; i < sentences; ++i) {
            QByteArray s = sentence(6 + pick(12));
            switch (pick(8)) {
            case 0:
                s = "<a href=\"https://example.org/page/" + QByteArray::number(section) + "/"
                    + QByteArray::number(pick(999)) + ".html\">" + s + "</a>";
                break;
            case 1: s = "<strong>" + s + "</strong>"; break;
            case 2: s = "<em>" + s + "</em> <code>&lt;div&gt;</code>"; break;
            default: break;
            }
            if (i)
                p += ' ';
            p += s;
        }
        line(p + "</p>");
    }

    // The lower-case td tags without attributes are what the Replace All and keystroke benchmarks
    // look for.
    void table(int section)
    {
        line("    <table border=\"1\" id=\"t" + QByteArray::number(section) + "\">");
        line("      <tr><th>#</th><th>Name</th><th>Value</th></tr>");
        const int rows = 4 + pick(8);
        for (int r = 0; r < rows; ++r)
            line("      <tr><td>" + QByteArray::number(r) + "</td><td>" + word() + "</td><td>"
                 + QByteArray::number(pick(100000)) + "</td></tr>");
        line("    </table>");
    }

    void list(int section)
    {
        line("    <ul>");
        const int items = 3 + pick(5);
        for (int k = 0; k < items; ++k)
            line("      <li><a href=\"/docs/" + QByteArray(word()) + "/" + QByteArray::number(section)
                 + "-" + QByteArray::number(k) + ".htm\">" + sentence(4) + "</a></li>");
        line("    </ul>");
    }

    QByteArray &out() { return out_; }

private:
    std::mt19937 random_;
    QByteArray out_;
};

} // namespace

QByteArray generate(qsizetype bytes)
{
    Writer w(bytes);
    w.line("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">");
    w.line("<HTML>");
    w.line("<HEAD>");
    w.line("<TITLE>Benchmark page</TITLE>");
    w.line(QByteArray("<!-- first: ") + kFirstMarker + " -->");
    w.line("</HEAD>");
    w.line("<BODY BGCOLOR=\"#FFFFFF\">");
    const QByteArray tail = QByteArray("<!-- last: ") + kLastMarker + " -->\r\n</BODY>\r\n</HTML>\r\n";
    // The tail's size is counted from the start and sections are added whole, so the page may
    // overshoot by part of a section but never falls short. If head and tail alone reach the size,
    // no section is written.
    for (int section = 0; w.out().size() + tail.size() < bytes; ++section) {
        w.line("  <H2>Section " + QByteArray::number(section) + ": " + w.sentence(3) + "</H2>");
        w.paragraph(section);
        if (section % 3 == 0)
            w.table(section);
        // Some sections get both: for section 9, 9 % 3 is 0 and 9 % 4 is 1.
        if (section % 4 == 1)
            w.list(section);
        w.paragraph(section + 1);
    }
    w.out() += tail;
    return w.out();
}

} // namespace pages
