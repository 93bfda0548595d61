/*
 * Hands the command line to runTavelo and exits with its result.
 */
#include "app/StartUp.h"

int main(int argc, char **argv)
{
    return runTavelo(argc, argv);
}
