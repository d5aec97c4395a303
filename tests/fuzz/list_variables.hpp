// The variables of a fuzzed free-form read: how many there are and which type
// each has follow from one selector byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "runtime/list_input.hpp"

namespace fuzz {

class list_variables {
 public:
  // Up to 15 variables (selector & 15); variable k is a float, a double or an
  // int as ((selector >> 4) + k) % 3 is 0, 1 or 2. Each starts at a value of
  // its own.
  explicit list_variables(std::uint8_t selector);

  // Run `read` (a call of rt::read_list or rt::read_list_from_text given a
  // braced list of targets) on these variables, and check what every read
  // promises: no bit beyond the variables is set, and a variable left unset
  // keeps its value bit for bit.
  template <typename Read>
  rt::targets_set read(Read read) {
    const list_variables before = *this;
    const rt::targets_set set = dispatch(read, std::make_index_sequence<max_count + 1>{});
    check(set, before);
    return set;
  }

 private:
  static constexpr std::size_t max_count = 15;

  template <std::size_t N, typename Read>
  rt::targets_set read_n(Read& read) {
    return [&]<std::size_t... K>(std::index_sequence<K...>) {
      return read({targets_[K]...});
    }(std::make_index_sequence<N>{});
  }

  template <typename Read, std::size_t... N>
  rt::targets_set dispatch(Read& read, std::index_sequence<N...>) {
    rt::targets_set set = 0;
    static_cast<void>(((count_ == N ? (set = read_n<N>(read), true) : false) || ...));
    return set;
  }

  void check(rt::targets_set set, const list_variables& before) const;

  std::size_t count_;
  std::array<int, max_count> kind_{};  // 0 float, 1 double, 2 int
  std::array<float, max_count> f_{};
  std::array<double, max_count> d_{};
  std::array<int, max_count> i_{};
  std::array<rt::list_target, max_count> targets_{};
};

}  // namespace fuzz
