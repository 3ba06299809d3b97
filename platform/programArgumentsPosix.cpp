/*
 * Copies argv's bytes unchanged, program name first, one string each.
 */
#include "platform/programArguments.h"

std::vector<std::string> programArguments(int argc, char** argv) { return {argv, argv + argc}; }
