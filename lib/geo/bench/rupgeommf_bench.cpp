// Station-segment evaluations per second of rupgeommf, trace lines included.
//
// Standard output is sent to the null device, so the two trace lines of every
// station and segment are formatted and written but not displayed; the
// benchmark's own report goes to standard error.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <iostream>

#include "geo/max_segments.hpp"
#include "geo/rupgeommf.hpp"

namespace {

using geo::max_segments;

// A fault of up to ten cartesian segments end to end along a strike of 30
// degrees, dipping 60 degrees, and a station that moves on a grid around it so
// that every region code occurs.
struct fault {
  std::array<float, max_segments> N_ref{}, E_ref{}, elev_ref{}, h_ref{}, strike_f{}, dip_f{}, w1{}, w2{}, s1{}, s2{};
};

fault make_fault() {
  fault f;
  for (int i = 0; i < max_segments; ++i) {
    const auto k = static_cast<std::size_t>(i);
    f.N_ref[k] = 8.66f * static_cast<float>(i);
    f.E_ref[k] = 5.0f * static_cast<float>(i);
    f.elev_ref[k] = 250.0f;
    f.h_ref[k] = 1.5f;
    f.strike_f[k] = 30.0f;
    f.dip_f[k] = 60.0f;
    f.w1[k] = 0.5f;
    f.w2[k] = 15.0f;
    f.s1[k] = 0.0f;
    f.s2[k] = 10.0f;
  }
  return f;
}

void bm_rupgeommf(benchmark::State& state) {
  const int nflts = static_cast<int>(state.range(0));
  const fault f = make_fault();
  std::array<float, max_segments> d_jb_segs{}, d_cd2f_segs{}, d_c_segs{}, az_jb_segs{}, rx_nga_segs{}, ry0_nga_segs{};
  std::array<int, max_segments> icase_jb_segs{};
  int icase_jb = 0;
  float d_jb = 0.0f, az_jb = 0.0f, rx_nga = 0.0f, ry0_nga = 0.0f, d_cd2f = 0.0f, az_cd2f = 0.0f, d_c = 0.0f,
        az_c = 0.0f;

  int step = 0;
  for (auto _ : state) {
    // A 41 x 41 grid of stations, 2 km apart, over and around the fault.
    const float N_sta = -30.0f + 2.0f * static_cast<float>(step % 41);
    const float E_sta = -30.0f + 2.0f * static_cast<float>((step / 41) % 41);
    ++step;
    geo::rupgeommf(true, N_sta, E_sta, 120.0f, f.N_ref, f.E_ref, f.elev_ref, f.h_ref, f.strike_f, f.dip_f, f.w1, f.w2, f.s1,
              f.s2, nflts, 3.0f, icase_jb, d_jb, az_jb, rx_nga, ry0_nga, d_cd2f, az_cd2f, d_c, az_c, d_jb_segs,
              d_cd2f_segs, d_c_segs, az_jb_segs, icase_jb_segs, rx_nga_segs, ry0_nga_segs);
    benchmark::DoNotOptimize(d_jb);
    benchmark::DoNotOptimize(d_cd2f);
    benchmark::ClobberMemory();
  }
  state.counters["evaluations"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * nflts, benchmark::Counter::kIsRate);
}

BENCHMARK(bm_rupgeommf)->Arg(1)->Arg(max_segments);

}  // namespace

int main(int argc, char** argv) {
  // The trace lines go to the null device; the report is written to stderr.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::ConsoleReporter reporter;
  reporter.SetOutputStream(&std::cerr);
  reporter.SetErrorStream(&std::cerr);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
