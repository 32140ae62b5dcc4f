/*
 * Hands the command line to qv::RunProgram and returns its result as the exit status.
 */
#include "app/program.hpp"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv); }
