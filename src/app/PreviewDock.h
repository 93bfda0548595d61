#pragma once

#include "preview/PreviewEngine.h"
#include "preview/PreviewLoader.h"

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

class Document;
class Prompts;
class SettingsStore;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QVBoxLayout;

// What the preview pane needs of the frame.
class PreviewHost {
public:
    virtual ~PreviewHost() = default;
    // A link in the pane to a page on this computer: its window comes
    // forward, or the page opens as File > Open opens it.
    virtual void openLinkedPage(const QString &path) = 0;
    // Any other address: the configured browser, the address as one argument.
    virtual void openInBrowser(const QString &address) = 0;
    // The pane has taken room from the document windows: none is left
    // reaching out of sight.
    virtual void keepWindowsInView() = 0;
};

// The preview pane: a dock beside the document windows showing the active
// document rendered by the preview engine, from its text as it stands.
// It follows the active document, refreshes as soon as a change is made
// (while a page is loading, once more when it has loaded, so it is handed
// one text at a time), and remembers whether it is open, its side and its
// size. The
// engine is loaded the first time the pane opens. While the focus is in
// the page, the keys that edit text (see isEditingKey) go to the page:
// Ctrl+C copies what is selected there, and none of them edits the
// document out of sight.
class PreviewDock : public QDockWidget, private PreviewEvents {
    Q_OBJECT

public:
    PreviewDock(Prompts &prompts, SettingsStore &settings, PreviewHost &host, QMainWindow *frame,
                PreviewLoader loader = PreviewLoader());
    ~PreviewDock() override;

    // Window > Preview Pane (F9) and Run > Show in Preview (Shift+F9), put
    // into a document window's menus; the frame holds them too, so their
    // keys work whichever menus are showing.
    void addMenuItems(const QList<QMenu *> &menus);

    // The active document from now on (null: none): the pane shows it,
    // again after each change of its text or of its file.
    void follow(Document *document);

    // Opens or closes the pane; opening it the first time loads the engine,
    // and when that fails the pane stays closed and a message says why.
    void setPaneOpen(bool open);
    bool isPaneOpen() const { return !isHidden(); }
    // Scrolls the element at the caret into view and outlines it for a
    // moment, opening the pane first when it is closed.
    void showInPreview();

    // The state of the last run: the pane on its side at its size, opened
    // once the frame is on screen when it was open.
    void restoreState();
    void saveState() const;

    // How long a load may take before the next text is shown anyway.
    static const int kLoadPatience = 10000; // ms

protected:
    // While the focus is in the page, the editing keys are the page's.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The dock's own close button: the size it had is kept.
    void closeEvent(QCloseEvent *event) override;

private:
    // PreviewEvents
    void pageLoaded(bool ok) override;
    void openLocalPage(const QString &path) override;
    void openAddress(const QString &address) override;
    void pageSays(const QString &text) override;
    void revealed(bool found) override;

    // The pane's size across the frame while it is open, for the next
    // time it opens; nothing while it is closed.
    void saveSize() const;
    bool startEngine();
    void scheduleRefresh();
    void refreshSoon();
    void refreshNow();
    void setNotice(const QString &text);
    void showNoticeOfDocument();

    Prompts &prompts_;
    SettingsStore &settings_;
    PreviewHost &host_;
    QMainWindow *frame_;
    PreviewLoader loader_;
    PreviewView *view_ = nullptr;
    QVBoxLayout *body_;
    QLabel *notice_;
    QAction *paneItem_;
    QAction *showItem_;
    QTimer refresh_;
    QTimer stuck_;
    QPointer<Document> document_;
    QList<QMetaObject::Connection> connections_;
    int openingSize_ = 0; // applied when the pane next opens
    bool stale_ = true;   // the view does not show the document as it stands
    QString shownCaption_; // of the document last handed to the view
    bool loading_ = false;
    bool revealWanted_ = false; // Show in Preview waits for the next load
    bool markShown_ = false;    // the page loading has the element marked
};
