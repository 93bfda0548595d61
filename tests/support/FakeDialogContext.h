#pragma once

#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "services/SettingsStore.h"
#include "services/SharedFileDialog.h"
#include "support/ScriptedPrompts.h"
#include "wizards/base/DialogContext.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class TextBox;

// A DialogContext for dialog tests: scripted prompts, the shared file
// dialog, the program settings, and any number of documents (a caption and
// a text box each), one of which may be active.
class FakeDialogContext : public DialogContext {
public:
    FakeDialogContext();
    ~FakeDialogContext() override;

    ScriptedPrompts scripted;
    SharedFileDialog CMDialog1{scripted};
    ExternalPrograms externalPrograms{scripted, CMDialog1};
    SettingsStore settingsStore{scripted, AppPaths::settingsFile()};

    // Adds a document and makes it the active one; returns its index.
    // Both report the change of the active document.
    int addDocument(const QString &caption, const QString &text = QString());
    // The active document's index, or -1 for none.
    void activate(int index);
    TextBox *document(int index) const;

    // How often the wizard-opening or wizard-closing step ran.
    int wizardSteps = 0;

    TextBox *ActiveEditor() const override;
    QString captionOf(const TextBox *editor) const override;
    QString activeCaption() const override;
    void onActiveDocumentChanged(QObject *receiver, std::function<void()> changed) override;
    Prompts &prompts() override { return scripted; }
    SharedFileDialog &fileDialog() override { return CMDialog1; }
    ExternalPrograms &programs() override { return externalPrograms; }
    SettingsStore &settings() override { return settingsStore; }
    void wizardStep() override { ++wizardSteps; }

private:
    struct Document {
        QString caption;
        std::unique_ptr<TextBox> box;
    };
    struct Watcher {
        QPointer<QObject> receiver;
        std::function<void()> changed;
    };
    void reportActiveDocument();

    QList<std::shared_ptr<Document>> documents_;
    int active_ = -1;
    QList<Watcher> watchers_;
};
