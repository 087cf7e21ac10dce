// Runs a piece of code with standard output captured, for tests that check
// the message lines the reporter prints.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <typename F>
std::string captureStdout(F&& body) {
    testing::internal::CaptureStdout();
    body();
    return testing::internal::GetCapturedStdout();
}
