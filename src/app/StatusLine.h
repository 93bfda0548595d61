#pragma once

#include <QObject>
#include <QPointer>

class Document;
class QLabel;
class QStatusBar;

// The frame's status bar: the active document's caret line and column, its
// encoding and its line-break style, kept up to date as the caret moves
// and as the document is read or written; a note while a line too long to
// colour leaves its text uncoloured, and a warning while unsaved changes
// have no recovery copy.
class StatusLine : public QObject {
    Q_OBJECT

public:
    explicit StatusLine(QStatusBar *bar);

    // Follows this document from now on (null: none is active).
    void follow(Document *document);

    // Shown while some modified document has no recovery copy: a short
    // note, the problem in its tip. An empty problem hides it.
    void showRecoveryProblem(const QString &problem);

private:
    void refresh();

    QPointer<Document> document_;
    QLabel *caret_;
    QLabel *encoding_;
    QLabel *lineBreak_;
    QLabel *note_;
    QLabel *recovery_;
    QList<QMetaObject::Connection> connections_;
};
