/*
 * Prints a notice on stderr and returns 2, ignoring its options.
 */
#include <cstdio>

#include "app/WindowMode.h"

int RunBot(const AppOptions&) {
    std::fprintf(stderr, "hayfield: the bot is not built yet\n");
    return 2;
}
