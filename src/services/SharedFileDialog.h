#pragma once

#include <QString>

#include <optional>

class Prompts;

// The one common file dialog of the frame. Callers set what they need
// (title, filter, file name) just before showing it; whatever one caller
// sets stays for the next caller that does not set it.
class SharedFileDialog {
public:
    explicit SharedFileDialog(Prompts &prompts) : prompts_(prompts) {}

    // Filter in the "Description|patterns|Description|patterns" form.
    void setFilter(const QString &filter) { filter_ = filter; }
    void setFilterIndex(int oneBased) { filterIndex_ = oneBased; }
    void setTitle(const QString &title) { title_ = title; }
    void setFileName(const QString &name) { fileName_ = name; }

    QString fileName() const { return fileName_; }

    // Show as open or save dialog. On a choice the file name becomes the
    // chosen full path and true is returned; a cancel returns false.
    bool showOpen();
    bool showSave();

    // "A|*.a;*.b|All|*.*" -> {"A (*.a *.b)", "All (*)"}
    static QStringList toNameFilters(const QString &filter);

private:
    bool show(bool save);

    Prompts &prompts_;
    QString title_;
    QString filter_ = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    int filterIndex_ = 1;
    QString fileName_;
    const QString defaultExt_ = QStringLiteral("TXT");
};
