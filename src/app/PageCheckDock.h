#pragma once

#include "services/PageCheckRunner.h"

#include <QDockWidget>
#include <QPointer>
#include <QSet>

#include <vector>

class Document;
class PageCheckModel;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QModelIndex;
class QToolButton;
class QTreeView;
class SettingsStore;

// What the page check panel needs of the frame.
class PageCheckHost {
public:
    virtual ~PageCheckHost() = default;
    // The document's window becomes the active one, its editor with the focus.
    virtual void showDocument(Document &document) = 0;
    // The panel has taken room from the document windows: none is left
    // reaching out of sight.
    virtual void keepWindowsInView() = 0;
};

// Tools > Check Page and the panel that lists what it finds. A check runs
// off the user-interface thread on the text as it stands; a newer one
// supersedes it. The panel says which document its list belongs to, and
// that the list is out of date once that text changes; choosing a finding
// (double-click or Enter) puts the caret at its place in the document,
// followed through the edits made since the list arrived.
//
// The kinds the user hides stay hidden across runs, but the first check of
// each document in a run lists every kind: the hidden ones ticked, their
// findings shown this once. Later checks of the same document leave their
// findings out; unticking a kind lists it again.
class PageCheckDock : public QDockWidget {
    Q_OBJECT

public:
    PageCheckDock(PageCheckHost &host, SettingsStore &settings, QMainWindow *frame);
    ~PageCheckDock() override;

    // Tools > Check Page (F4) and Window > Page Check List in a document
    // window's menus; the frame holds the first too, so its key works
    // whichever menus are showing.
    void addMenuItems(const QList<QMenu *> &menus);

    // The active document from now on (null: none), which Check Page checks.
    void follow(Document *document);
    // A document window has closed.
    void forget(Document *document);

    // Checks the active document.
    void checkActivePage();
    // Keeps the open panel's size for the next run's first opening.
    void saveSize() const;

protected:
    // Its close button: the size is kept as at the program's end.
    void closeEvent(QCloseEvent *event) override;

private:
    // The panel's controls; made by the first open().
    QWidget *buildBody();
    void buildList(QWidget *body);
    void open();
    // Opens the panel with the focus in its list.
    void showList();
    void check(Document *document);
    void showResult(const PageCheckResult &result);
    void showHeader();
    void goToFinding(const QModelIndex &index);
    void setKindHidden(const QString &kind, bool hidden);
    void spanKindRows();
    void watch(Document *document);
    // The places of the findings in the text as the list arrives, and
    // each piece of a later edit of it (as TextBox::textEdited gives it).
    void anchorFindings(const PageCheckResult &result);
    void followEdit(int position, int removed, int added);
    QString documentName() const;

    PageCheckHost &host_;
    SettingsStore &settings_;
    PageCheckRunner runner_;
    PageCheckModel *model_;
    QTreeView *view_ = nullptr;
    QLabel *header_ = nullptr;
    QLabel *failure_ = nullptr;
    QLabel *notice_ = nullptr;
    QLabel *hint_ = nullptr;
    QToolButton *again_ = nullptr;
    QAction *checkItem_;
    QAction *listItem_;
    QPointer<Document> active_;
    // The document of the check under way, or of the list.
    QPointer<Document> document_;
    QString caption_; // its caption, kept for when it has closed
    bool checking_ = false;
    bool outOfDate_ = false;
    bool closed_ = false;
    bool checked_ = false; // the list holds a result
    bool stopped_ = false; // before the end of the page
    bool sized_ = false;   // the panel has had its first size
    QList<QMetaObject::Connection> watching_;
    // Where each line and column of the list stands in the document now,
    // by line, then column; -1 once the text there has been removed.
    struct Anchor {
        int line;
        int column;
        int position;
    };
    std::vector<Anchor> anchors_;
    QSet<QString> hiddenKinds_;
    // The documents checked in this run.
    QSet<const Document *> checkedOnce_;
};
