// Where in the source a routine was entered or a failure was raised, for the
// failure trace.
//
// std::source_location where the standard library has it; otherwise (clang 14
// with libstdc++ 12, for one) the same two facts from the compiler builtins
// that g++ and clang++ both provide. A default argument
// `code_location where = code_location::current()` takes the caller's place
// either way.
#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace rt {

#if defined(__cpp_lib_source_location)

using code_location = std::source_location;

#else

class code_location {
 public:
  static constexpr code_location current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept {
    code_location where;
    where.file_ = file;
    where.line_ = line;
    return where;
  }
  constexpr code_location() noexcept = default;
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr unsigned line() const noexcept { return line_; }

 private:
  const char* file_ = "";
  unsigned line_ = 0;
};

#endif

}  // namespace rt
