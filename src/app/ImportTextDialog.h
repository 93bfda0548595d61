#pragma once

#include "wizards/base/ModelessDialog.h"

class DialogContext;
class QPlainTextEdit;
class QPushButton;

// Import Text `ImportTxtfrm`: loads a text file into an editable box whose
// text Paste All puts in front of the active document's selection, as
// often as wanted. Close discards the text.
class ImportTextDialog : public ModelessDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "ImportTxtfrm";

    ImportTextDialog(DialogContext &context, QWidget *parent = nullptr);

private:
    // Open: the shared file dialog titled "Open File For Insert" (the title
    // stays for its later users; its file name and filter are left as they
    // were). A file over the import limit, or one that cannot be read, is
    // reported and Text1 stays as it was; a cancel changes nothing.
    void open();
    // Paste All: Text1's text in front of the active document's selection;
    // with no document open, or an empty Text1, nothing happens.
    void pasteAll();
    // Close: the wizard-closing step, then the dialog is unloaded.
    bool closeWindow() override;

    DialogContext &context_;
    QPushButton *open_;
    QPushButton *pasteAll_;
    QPushButton *clear_;
    QPushButton *close_;
    QPlainTextEdit *text_;
};
