#include "app/StartUp.h"

#include <QApplication>

int runTavelo(int argc, char **argv)
{
    QApplication app(argc, argv);
    return 0;
}
