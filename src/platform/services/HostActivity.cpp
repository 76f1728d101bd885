/*
 * Finds a method's table entry by exact, case-sensitive name.
 */
#include "platform/services/HostActivity.h"

const HostMethod* FindHostMethod(std::string_view name) {
    for (const auto& m : kHostMethods)
        if (m.name == name) return &m;
    return nullptr;
}
