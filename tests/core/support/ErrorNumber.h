#pragma once
// The error number an action fails with, 0 when it succeeds, so a table of cases can list the
// numbers the program's messages would show.

#include "platform/files/AppError.h"

#include <functional>

namespace hk::test {

inline int errorNumberOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const AppError &error) {
        return error.number();
    }
    return 0;
}

} // namespace hk::test
