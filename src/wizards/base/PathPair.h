#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class DialogContext;
class TextBox;
class QCheckBox;
class QComboBox;
class QLineEdit;

// A wizard's path pair: the path box (a text box, or the edit text of a
// combo box), the grey relative box beside it and the "Use Relative"
// check box. The wizard creates the three controls with their own names
// and captions; the pair links them:
//  - every change of the path box, typed or set, sets the relative box to
//    the address relative to the document active at that moment (a
//    fragment or query typed after a file's path, "b.htm#part", stays
//    after its address as typed; a '#' or '?' in a file's name is
//    escaped);
//  - the relative box follows the document: whenever the active document
//    changes, on show or hidden, a relative box that still holds what the
//    path box gave it is worked out again against the document now
//    active, so a wizard reopened on a page in another folder writes that
//    page's address;
//  - the relative box stays editable; what the user (or the dialog) put
//    there stays until the next change of the path box;
//  - the check box is ticked at start and decides which box value() gives.
// Linking computes nothing: a path box that starts with a text leaves the
// relative box as it is until the first change. While a document is set
// (the one whose tag the wizard edits), that document stands in for the
// active one.
// The pair lives as long as the relative box.
class PathPair : public QObject {
    Q_OBJECT

public:
    PathPair(DialogContext &context, QLineEdit *pathBox, QLineEdit *relativeBox,
             QCheckBox *useRelative);
    PathPair(DialogContext &context, QComboBox *pathBox, QLineEdit *relativeBox,
             QCheckBox *useRelative);

    // The relative box's text when the check box is ticked, else the path
    // box's text.
    QString value() const;
    QString path() const;
    // Sets the path box, which refreshes the relative box.
    void setPath(const QString &path);
    QString relative() const;
    bool usesRelative() const;
    // The relative box holding relative, and the check box ticked or not;
    // the path box keeps its text.
    void setRelative(const QString &relative, bool useRelative);
    // A value as value() gives it: in the relative box, with the check box
    // ticked.
    void showValue(const QString &value) { setRelative(value, true); }
    // The path box becomes the file the relative box's address leads to
    // from the document (ResolveRelativePath: an address that is not
    // relative, or beside an untitled document, as it stands), followed by
    // the address's fragment or query, so that both boxes name one file;
    // the relative box and the check box keep what they hold.
    void setPathFromRelative();

    // Everything the pair holds, to be put back as it was.
    struct State {
        QString path;
        QString relative;
        bool useRelative = true;
        bool derived = false;
        QString derivedText;
        QString derivedFor;
    };
    State state() const;
    void restore(const State &state);

    // The document the relative box is worked out against: the editor's
    // while one is set, else the active one's; null: the active one again.
    void setDocument(const TextBox *editor);
    // Its caption, or a null string when it is closed (or none is active).
    QString documentCaption() const;

    // Find / Browse: the path box becomes the file the picker returns. A
    // refusal or a cancel leaves both boxes as they were. Returns the
    // picked file, or an empty text.
    QString browse();

signals:
    // Either box's text or the check box changed: value() may differ.
    void changed();

private:
    // Recomputes the relative box from the path box.
    void refresh();
    // Recomputes it when it holds what the path box gave it against a
    // document that is no longer the active one.
    void followActiveDocument();
    void setUp();

    DialogContext &context_;
    QPointer<QLineEdit> pathBox_;
    QPointer<QComboBox> pathCombo_;
    QPointer<QLineEdit> relativeBox_;
    QPointer<QCheckBox> useRelative_;
    QPointer<const TextBox> document_;
    // What refresh() last put in the relative box, and the caption of the
    // document it was worked out against; derived_ is false until then and
    // after setRelative().
    bool derived_ = false;
    QString derivedText_;
    QString derivedFor_;
};
