#pragma once

#include <QString>

#include <functional>

class ExternalPrograms;
class QObject;
class Prompts;
class SettingsStore;
class SharedFileDialog;
class TextBox;

// What dialogs and commands outside the frame may use of it: the active
// document, the shared file dialog and the modal prompts. The frame
// implements it; tests may use a small fake.
class DialogContext {
public:
    virtual ~DialogContext() = default;

    // The text box of the active document window, or null when no document
    // window is open.
    virtual TextBox *ActiveEditor() const = 0;
    // The caption of the active document window (its file path, "Untitled"
    // or "Untitled:" and its slot), or a null string when none is open.
    virtual QString activeCaption() const = 0;
    // The caption of the document window whose text box this is, or a null
    // string when no open window has it.
    virtual QString captionOf(const TextBox *editor) const = 0;
    // Calls changed whenever the active document may have changed: another
    // document window became active (or none is), or the active one took a
    // new file path. Only while receiver lives.
    virtual void onActiveDocumentChanged(QObject *receiver, std::function<void()> changed) = 0;

    virtual Prompts &prompts() = 0;
    virtual SharedFileDialog &fileDialog() = 0;
    // The four program settings and the starting of programs and help.
    virtual ExternalPrograms &programs() = 0;
    // The per-user settings store, for choices kept across runs.
    virtual SettingsStore &settings() = 0;

    // The wizard-opening and wizard-closing step: the frame is enabled.
    virtual void wizardStep() = 0;
};
