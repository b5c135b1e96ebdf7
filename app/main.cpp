/*
 * Hands the command line to runProgram and returns its exit code.
 */
#include "ui/application.h"

int main(int argc, char *argv[])
{
    return guscino::ui::runProgram(argc, argv);
}
