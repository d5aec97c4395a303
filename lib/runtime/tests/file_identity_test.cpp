// File identity: every way of naming one file is the same file; two files with
// the same content are not.
#include "runtime/file_identity.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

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

// The file behind a descriptor (the console input in the programs) is found by
// every name of it, but only when it is a regular file.
TEST(SameFileAsDescriptor, EveryNameOfTheRegularFileBehindIt) {
  const fs::path dir = fs::temp_directory_path() /
                       ("file_identity_fd_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  const fs::path answers = dir / "answers.txt";
  std::ofstream(answers) << "answers.txt\n";
  std::ofstream(dir / "copy.txt") << "answers.txt\n";
  fs::create_symlink(answers, dir / "link.txt");
  fs::create_hard_link(answers, dir / "hard.txt");
  const fs::path fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  const int fd_file = ::open(answers.c_str(), O_RDONLY);
  const int fd_fifo = ::open(fifo.c_str(), O_RDWR);  // O_RDWR: a FIFO opens without a writer
  const int fd_null = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(fd_file, 0);
  ASSERT_GE(fd_fifo, 0);
  ASSERT_GE(fd_null, 0);
  const int fd_closed = ::dup(fd_null);
  ::close(fd_closed);

  const struct {
    int fd;
    fs::path name;
    bool same;
  } cases[] = {
      {fd_file, answers, true},
      {fd_file, dir / "sub" / ".." / "answers.txt", true},
      {fd_file, dir / "link.txt", true},
      {fd_file, dir / "hard.txt", true},
      {fd_file, dir / "copy.txt", false},
      {fd_file, dir / "missing.txt", false},
      {fd_file, "", false},
      {fd_fifo, fifo, false},
      {fd_null, "/dev/null", false},
      {fd_closed, answers, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::same_file_as_descriptor(c.name.string(), c.fd), c.same) << c.name << " on " << c.fd;
  }
  ::close(fd_file);
  ::close(fd_fifo);
  ::close(fd_null);
  fs::remove_all(dir);
}

}  // namespace
