#pragma once

int runTavelo(int argc, char **argv);
