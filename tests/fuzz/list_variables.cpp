#include "list_variables.hpp"

#include <cstring>
#include <string>

#include "fuzz_support.hpp"

namespace fuzz {

list_variables::list_variables(std::uint8_t selector) : count_(selector & 15u) {
  for (std::size_t k = 0; k < max_count; ++k) {
    kind_[k] = static_cast<int>(((selector >> 4) + k) % 3);
    f_[k] = 0.25f + static_cast<float>(k);
    d_[k] = -1.5 - static_cast<double>(k);
    i_[k] = 1000 + static_cast<int>(k);
    switch (kind_[k]) {
      case 0: targets_[k] = &f_[k]; break;
      case 1: targets_[k] = &d_[k]; break;
      default: targets_[k] = &i_[k]; break;
    }
  }
}

void list_variables::check(rt::targets_set set, const list_variables& before) const {
  if (count_ < rt::max_list_targets && (set >> count_) != 0) {
    finding("a read of " + std::to_string(count_) + " variables reports variables beyond them as set");
  }
  for (std::size_t k = 0; k < count_; ++k) {
    if (rt::target_was_set(set, k)) continue;
    bool same = true;
    switch (kind_[k]) {
      case 0: same = std::memcmp(&f_[k], &before.f_[k], sizeof f_[k]) == 0; break;
      case 1: same = std::memcmp(&d_[k], &before.d_[k], sizeof d_[k]) == 0; break;
      default: same = i_[k] == before.i_[k]; break;
    }
    if (!same) finding("variable " + std::to_string(k + 1) + " changed although the read reports it unset");
  }
}

}  // namespace fuzz
