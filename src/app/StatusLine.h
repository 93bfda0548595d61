#pragma once

#include <QObject>
#include <QPointer>

class DocumentWindow;
class QLabel;
class QStatusBar;

// The frame's status bar: the active document's caret line and column, its
// encoding and its line-break style, and a note while a line too long to
// colour leaves its text uncoloured.
class StatusLine : public QObject {
    Q_OBJECT

public:
    explicit StatusLine(QStatusBar *bar);

    // Follows this document from now on (null: none is active).
    void follow(DocumentWindow *document);
    void refresh();

    QString caretText() const;
    QString encodingText() const;
    QString lineBreakText() const;
    QString noteText() const;

private:
    QPointer<DocumentWindow> document_;
    QLabel *caret_;
    QLabel *encoding_;
    QLabel *lineBreak_;
    QLabel *note_;
    QMetaObject::Connection caretConnection_;
    QMetaObject::Connection colouringConnection_;
};
