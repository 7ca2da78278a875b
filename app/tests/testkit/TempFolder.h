#pragma once
// A temporary folder of this test in this process: the process id keeps test
// programs that run side by side (ctest -j) apart, and the test's name (its
// "/" of parameterised tests made "_") keeps the tests of one program apart
// in a single folder, so removing it leaves nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace testkit {

inline std::filesystem::path tempFolder(const std::string& prefix) {
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '_');
  return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + test);
}

}  // namespace testkit
