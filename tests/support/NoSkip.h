// Included ahead of every GoogleTest source (tests/CMakeLists.txt): a skipped test is a test
// that did not run, so GTEST_SKIP fails it, with the reason given. CTest would otherwise count
// GoogleTest's skips as neither passed nor failed, and the run would succeed without them.
#pragma once

#include <gtest/gtest.h>

#undef GTEST_SKIP
#define GTEST_SKIP() GTEST_FAIL() << "skipped, which fails the test: "
