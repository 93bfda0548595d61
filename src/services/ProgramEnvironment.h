#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// The programs Tavelo starts run in the user's own environment. A variable
// this program sets for itself alone (how its own toolkit starts, say) is
// set through here, which keeps the value the user had, or that there was
// none, for those programs.
namespace ProgramEnvironment {

// Sets the variable in this program's environment. The value before the
// first such call for the name is the one started programs get.
void setForThisProgram(const char *name, const QByteArray &value);

// This program's environment as it is now, each variable set above back
// as the user had it: with the user's value, or left out.
QProcessEnvironment forStartedPrograms();

} // namespace ProgramEnvironment
