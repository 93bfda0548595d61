#pragma once

#include "app/DocumentFactory.h"
#include "app/FileCommands.h"
#include "app/RecentFiles.h"
#include "services/AppPaths.h"
#include "services/SettingsStore.h"
#include "services/SharedFileDialog.h"
#include "support/ScriptedPrompts.h"

#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class TextBox;

// Documents without a frame: each new one a text box of its own with its
// Document, as a document window would hold them; the file commands over
// them with scripted prompts, the shared file dialog and the recent-file
// list of a File menu of its own.
class DocumentFixture : public DocumentFactory {
public:
    DocumentFixture();
    ~DocumentFixture() override;

    ScriptedPrompts prompts;
    SharedFileDialog dialog{prompts};
    QMenu fileMenu;
    RecentFileEntries *recentEntries;
    SettingsStore settings{prompts, AppPaths::settingsFile()};
    RecentFileMenus recent;
    FileCommands files{prompts, dialog, *this, recent, nullptr};
    QTemporaryDir folder;

    // DocumentFactory: "Untitled:" and its number, counted from 1.
    Document &NewDocument() override;
    int documentCount() const { return int(documents_.size()); }
    // The documents in the order they were made, from 0.
    Document *document(int index) const { return documents_.at(size_t(index)).document.get(); }
    // The document made last, or null.
    Document *newest() const;
    // A document holding these bytes as read from a file at path (which
    // need not exist).
    Document &readDocument(const QString &path, const QByteArray &bytes);

    // The recent-file entries the menu shows, newest first.
    QStringList shownRecentFiles() const;

    // A file in the fixture's folder with these bytes.
    QString writeFile(const QString &name, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);

    // Types into the document's editor as a user does.
    static void type(Document &document, const QString &text);

private:
    struct Made {
        std::unique_ptr<TextBox> box;
        std::unique_ptr<Document> document;
    };
    std::vector<Made> documents_;
};
