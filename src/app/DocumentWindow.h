#pragma once

#include "files/DocumentCodec.h"
#include "files/DocumentIo.h"
#include "markup/MarkupMenus.h"

#include <QList>
#include <QWidget>

class DocumentHost;
class QAction;
class QMdiSubWindow;
class QMenu;
class RecentFileEntries;
class TextBox;

// A document window `frmNotePad`: one text box `Text1` holding the text of
// one document, and the menu bar that the frame shows while the window is
// active. Its slot in the document table is its Tag.
class DocumentWindow : public QWidget, private MarkupCommands {
    Q_OBJECT

public:
    DocumentWindow(DocumentHost &host, int slot);

    int slot() const { return slot_; }
    QString Tag() const { return QString::number(slot_); }

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    // The caption's first eight characters are "Untitled".
    bool isUntitled() const;

    TextBox *Text1() const { return text_; }
    // The modified mark follows the editor's save point: undoing back to
    // the text as last read or written clears it, any change after that
    // sets it again. Marking a window modified (a text restored after a
    // crash) keeps the mark until the text is written; marking it
    // unmodified makes the text as it stands the save point.
    bool isModified() const;
    void setModified(bool modified);

    // How the text was read from its file, so that writing gives the same
    // bytes back.
    TextEncoding encoding() const { return encoding_; }
    void setEncoding(TextEncoding encoding) { encoding_ = encoding; }
    // A file read without a final line break is written without one.
    bool keepsMissingFinalBreak() const { return keepMissingFinalBreak_; }
    void setKeepsMissingFinalBreak(bool keep) { keepMissingFinalBreak_ = keep; }

    // The file as it was when this window last read or wrote it.
    const DiskStamp &diskStamp() const { return diskStamp_; }
    void setDiskStamp(const DiskStamp &stamp) { diskStamp_ = stamp; }

    // Puts a file's text into the window: no undo history, not modified.
    void loadDocumentText(const QString &text);
    void loadDocumentUtf8(const QByteArray &utf8);

    const QList<QMenu *> &menus() const { return menus_; }
    RecentFileEntries *recentEntries() const { return recent_; }
    QMdiSubWindow *subWindow() const;

    // Closes the window; its close question may cancel.
    bool closeWindow();
    // Closes without the question (the frame has asked already).
    void closeWithoutQuestion();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // MarkupCommands
    void insert(const QString &opening, const QString &closing) override;
    void openWizard(const QString &formName) override;
    void openScriptToolbox() override;
    void showMessage(const QString &text) override;
    void askMinimumTags() override;

    void buildMenus();
    QMenu *buildFileMenu();
    QMenu *buildEditMenu();
    QMenu *buildRunMenu();
    QMenu *buildWindowMenu();
    void fillWindowList(QMenu *menu);
    void releaseMenuKeys();
    void showModified(bool modified);

    DocumentHost &host_;
    const int slot_;
    QString caption_ = QStringLiteral("Untitled");
    TextBox *text_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool keepMissingFinalBreak_ = false;
    DiskStamp diskStamp_;
    bool askOnClose_ = true;
    bool markedModified_ = false; // modified whatever the save point says
    QList<QMenu *> menus_;
    RecentFileEntries *recent_ = nullptr;
    QAction *windowListStart_ = nullptr;
};
