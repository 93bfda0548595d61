/*
 * Makes documents paired with text boxes of their own and keeps both until the fixture ends, so
 * file commands can work without a frame. Documents come from NewDocument, whether a test, a
 * command or readDocument asks for one.
 */
#include "support/DocumentFixture.h"

#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/DocumentCodec.h"
#include "services/AppPaths.h"
#include "support/FileBytes.h"

#include <QAction>
#include <QTest>

DocumentFixture::DocumentFixture()
    : recentEntries(new RecentFileEntries(&fileMenu, &fileMenu)),
      recent(settings, recentEntries, [] { return std::vector<RecentFileEntries *>(); })
{
}

DocumentFixture::~DocumentFixture()
{
    // Leave without questions: the test has checked what it needed.
    prompts.allowUnscriptedMessages = true;
}

Document &DocumentFixture::NewDocument()
{
    Made made;
    made.box = std::make_unique<TextBox>();
    made.document = std::make_unique<Document>(*made.box);
    // The size is read before the new entry is added, so the first document is "Untitled:1".
    made.document->setCaption(QStringLiteral("Untitled:%1").arg(documents_.size() + 1));
    // The vector may move its entries as it grows, but the documents stay where they are on the
    // heap, so references given out earlier remain valid.
    documents_.push_back(std::move(made));
    return *documents_.back().document;
}

Document *DocumentFixture::newest() const
{
    return documents_.empty() ? nullptr : documents_.back().document.get();
}

Document &DocumentFixture::readDocument(const QString &path, const QByteArray &bytes)
{
    Document &document = NewDocument();
    document.readFrom(path, decodeDocumentToUtf8(bytes), diskStamp(path), writeTarget(path));
    return document;
}

QStringList DocumentFixture::shownRecentFiles() const
{
    QStringList shown;
    // Entries are looked up by object name, "mnuRecentFile(1)" to "mnuRecentFile(4)"; hidden ones
    // are left out.
    for (int k = 1; k <= 4; ++k) {
        auto *item = fileMenu.findChild<QAction *>(QStringLiteral("mnuRecentFile(%1)").arg(k));
        if (item && item->isVisible())
            shown << recentEntries->caption(k);
    }
    return shown;
}

QString DocumentFixture::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(folder, name, bytes);
}

QByteArray DocumentFixture::readFile(const QString &path)
{
    return readBytes(path);
}

void DocumentFixture::type(Document &document, const QString &text)
{
    QWidget *input = document.textBox()->findChild<QWidget *>(QStringLiteral("editor"));
    if (!input) {
        QTest::qFail("no editor to type into", __FILE__, __LINE__);
        return;
    }
    QTest::keyClicks(input, text);
}
