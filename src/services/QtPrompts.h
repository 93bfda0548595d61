#pragma once

#include "services/Prompts.h"

#include <QPointer>

// Prompts on real Qt dialogs, parented to the given window.
class QtPrompts : public Prompts {
public:
    void setParentWindow(QWidget *window) { parent_ = window; }

    std::optional<QString> chooseFile(const FileDialogRequest &request) override;
    MessageAnswer message(const MessageRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    std::unique_ptr<PrintJob> beginPrint() override;

private:
    QPointer<QWidget> parent_;
};
