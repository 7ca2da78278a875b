/*
 * Ties a randomly named directory under the system temp path to the lifetime of an object.
 */
#pragma once
// A fresh temporary folder per test, removed afterwards.
#include <filesystem>
#include <random>
#include <string>

struct TestDir {
  std::filesystem::path path;
  TestDir() {
    std::random_device rd;
    path = std::filesystem::temp_directory_path() / ("rt-native-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path);
  }
  ~TestDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string str() const { return path.string(); }
};
