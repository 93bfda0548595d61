#pragma once

#include "support/TestMain.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// The test's own executable run again in a child process, offscreen and
// in the parent's per-user folders (see TestEnvironment). A child still
// running at the end is killed.
class ChildProcess {
public:
    // Starts the child with these arguments; variables are set in its
    // environment besides the parent's. With a launcher (a program and its
    // arguments, such as unshare's), the child is started through it.
    explicit ChildProcess(const QStringList &arguments,
                          const QProcessEnvironment &variables = QProcessEnvironment(),
                          const QStringList &launcher = QStringList());
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Reads the child's lines until this one comes (trimmed); false when
    // the child ends first or 30 seconds pass.
    bool waitForLine(const QByteArray &wanted);

    QProcess process;
};

// The program itself, as main runs it, in a child process of a test whose
// main is TAVELO_PROGRAM_TEST_MAIN. The child reports on its standard
// output each window that shows, as "shown <object name>", and each modal
// one also as "modal <title>". With typed given, the text is typed into
// the first document once the frame shows, and then "typed" is reported;
// with menuItem given (an object name), that item of the frame's menus is
// chosen next, and then "chose" is reported.
class ChildProgram : public ChildProcess {
public:
    explicit ChildProgram(const QStringList &arguments, const QString &typed = QString(),
                          const QString &menuItem = QString());
};

// In a test's main: whether this process is the child of a ChildProgram,
// and then the program's run with the arguments the parent gave it.
bool isChildProgram(int argc, char **argv);
int runChildProgram(int argc, char **argv);

// The main of a test that starts the program in child processes.
#define TAVELO_PROGRAM_TEST_MAIN(TestClass)                                    \
    int main(int argc, char **argv)                                            \
    {                                                                          \
        TestEnvironment environment;                                           \
        if (isChildProgram(argc, argv))                                        \
            return runChildProgram(argc, argv);                                \
        QApplication app(argc, argv);                                          \
        TestClass test;                                                        \
        return QTest::qExec(&test, argc, argv);                                \
    }
