#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

// Points every per-user folder (settings, data, home) at a fresh temporary
// folder before the application starts, so no test touches the user's own
// settings or files.
class TestEnvironment {
public:
    TestEnvironment();
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

#define TAVELO_TEST_MAIN(TestClass)                                            \
    int main(int argc, char **argv)                                            \
    {                                                                          \
        TestEnvironment environment;                                           \
        QApplication app(argc, argv);                                          \
        TestClass test;                                                        \
        return QTest::qExec(&test, argc, argv);                                \
    }
