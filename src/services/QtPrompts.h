#pragma once

#include "services/Prompts.h"

// Prompts on real Qt dialogs, each a window of its own.
class QtPrompts : public Prompts {
public:
    std::optional<QString> chooseFile(const FileDialogRequest &request) override;
    MessageAnswer message(const MessageRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    std::unique_ptr<PrintJob> beginPrint() override;
};
