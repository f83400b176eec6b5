#pragma once

#include "Errors.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

// The message of the EInOutError that the call raises; fails the test when it raises nothing or
// anything else.
template <class F> std::string ChybaVstupu(F&& volani) {
    try {
        volani();
    } catch (const EInOutError& e) {
        return e.what();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "jiná výjimka: " << e.what();
        return {};
    }
    ADD_FAILURE() << "žádná výjimka";
    return {};
}
