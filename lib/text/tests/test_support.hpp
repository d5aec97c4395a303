// Small helpers shared by the text tests: a scratch folder per test, whole-file
// reads and writes, and a unit that is closed when the test leaves its scope.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "runtime/units.hpp"

namespace text_test {

// A fresh folder named after the running test, removed with everything in it.
class scratch_dir {
 public:
  scratch_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("text_tests_") + info->test_suite_name() + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~scratch_dir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  scratch_dir(const scratch_dir&) = delete;
  scratch_dir& operator=(const scratch_dir&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

inline void write_file(const std::string& name, std::string_view bytes) {
  std::ofstream out(name, std::ios::binary);
  out << bytes;
}

inline std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Closes its unit at the end of the scope, so that one test's files never
// occupy units in the next one when the whole executable runs in one process.
class unit_guard {
 public:
  explicit unit_guard(int lun) : lun_(lun) {}
  ~unit_guard() { rt::close_unit(lun_); }
  unit_guard(const unit_guard&) = delete;
  unit_guard& operator=(const unit_guard&) = delete;

 private:
  int lun_;
};

}  // namespace text_test
