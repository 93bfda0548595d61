#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>


// Every modal interaction of the program goes through this interface:
// file dialogs, message boxes, the colour dialog, starting a program and
// the printer. Production uses QtPrompts; tests script the answers.

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;            // empty: the system's default title
    QStringList nameFilters;  // Qt form, e.g. "Hypertext(*.htm*) (*.htm*)"
    int filterIndex = 0;      // 0-based
    QString fileName;         // initial name or path
    QString defaultSuffix;    // appended to a typed name without suffix
};

enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageIcon { None, Exclamation };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text;
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    MessageAnswer defaultAnswer = MessageAnswer::Ok;
    // A question that can wait: Escape and closing its window answer
    // Cancel (not now), where a Yes/No question's give No.
    bool canWait = false;
};

// One print job: lines go out in order, end() sends the pages.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual void printLine(const QString &line) = 0;
    // False when the pages could not be printed.
    virtual bool end() = 0;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // Returns the chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogRequest &request) = 0;
    virtual MessageAnswer message(const MessageRequest &request) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    // Starts a program without waiting for it, in workingFolder (empty: the
    // folder this program runs in); false when it could not start.
    virtual bool startProgram(const QString &program, const QStringList &arguments,
                              const QString &workingFolder) = 0;
    // A job on the default printer, or null when there is none.
    virtual std::unique_ptr<PrintJob> beginPrint() = 0;

    // The program's plain message: OK only, no icon, the program's title.
    void inform(const QString &text);
    // The system's error description with the exclamation icon.
    void warn(const QString &text);
    // A question with the buttons Yes and No, or Yes, No and Cancel, the
    // exclamation icon and the program's title; Enter gives defaultAnswer.
    // A question closed without an answer gives Cancel.
    MessageAnswer ask(const QString &text, MessageButtons buttons = MessageButtons::YesNo,
                      MessageAnswer defaultAnswer = MessageAnswer::Yes);
    // A Yes/No question as ask puts it, Yes the default, that can wait:
    // Escape or closing it gives Cancel.
    MessageAnswer askOrWait(const QString &text);
};

// The title of every message box.
inline const char *const kProgramTitle = "Tavelo";
