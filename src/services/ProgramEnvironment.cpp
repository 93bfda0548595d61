/*
 * Sets variables in this process while a shared table remembers what each one held before, from
 * which the environment for started programs is rebuilt.
 */
#include "services/ProgramEnvironment.h"

#include <QHash>

#include <optional>

namespace {

// Each variable set for this program alone, with the user's value (none:
// the user had not set it).
QHash<QByteArray, std::optional<QByteArray>> &usersValues()
{
    static QHash<QByteArray, std::optional<QByteArray>> values;
    return values;
}

} // namespace

void ProgramEnvironment::setForThisProgram(const char *name, const QByteArray &value)
{
    const QByteArray key(name);
    // Only the first call for a name records: with the user's value 1, setting 2 and then 3 still
    // keeps 1. This must come before qputenv, which overwrites that value.
    if (!usersValues().contains(key)) {
        usersValues().insert(key, qEnvironmentVariableIsSet(name)
                                      ? std::optional<QByteArray>(qgetenv(name))
                                      : std::nullopt);
    }
    qputenv(name, value);
}

QProcessEnvironment ProgramEnvironment::forStartedPrograms()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto &values = usersValues();
    // A variable recorded as empty is put back empty; only one recorded as unset is removed.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        const QString name = QString::fromLocal8Bit(it.key());
        if (it.value())
            environment.insert(name, QString::fromLocal8Bit(*it.value()));
        else
            environment.remove(name);
    }
    return environment;
}
