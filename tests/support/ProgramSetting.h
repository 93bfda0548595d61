#pragma once

#include "services/ExternalPrograms.h"

#include <QFile>
#include <QTest>

// Writes the setting file of that program as the program writes it: the
// path and CR LF. A file that cannot be written fails the test.
inline void writeProgramSetting(ProgramSetting setting, const QString &program)
{
    QFile file(ExternalPrograms::settingsFilePath(setting));
    const QByteArray line = QFile::encodeName(program) + "\r\n";
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(line) != line.size())
        QTest::qFail("could not write a program setting", __FILE__, __LINE__);
}
