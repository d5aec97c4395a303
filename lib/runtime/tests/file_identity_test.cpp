// File identity: every way of naming one file is the same file; two files with
// the same content are not.
#include "runtime/file_identity.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(SameFile, EveryNameOfOneFileAndNoOther) {
  const fs::path dir = fs::temp_directory_path() /
                       ("file_identity_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  const fs::path ctl = dir / "x.ctl";
  std::ofstream(ctl) << "same\n";
  std::ofstream(dir / "copy.ctl") << "same\n";
  fs::create_symlink(ctl, dir / "link.ctl");
  fs::create_hard_link(ctl, dir / "hard.ctl");

  const struct {
    fs::path other;
    bool same;
  } cases[] = {
      {ctl, true},
      {dir / "sub" / ".." / "x.ctl", true},
      {dir / "link.ctl", true},
      {dir / "hard.ctl", true},
      {dir / "copy.ctl", false},
      {dir / "missing.ctl", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::same_file(ctl.string(), c.other.string()), c.same) << c.other;
    EXPECT_EQ(rt::same_file(c.other.string(), ctl.string()), c.same) << c.other;
  }
  fs::remove_all(dir);
}

}  // namespace
