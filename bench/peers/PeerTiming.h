#pragma once
// Our workload and a peer library's doing the same work, timed in alternating rounds so that a
// busy machine weighs on both alike; each comparison prints one row of the report table.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace railhead::peers {

struct Timing {
  double ours, peer;  // seconds per call, the median of the rounds
};

template <class Work>
double secondsPerCall(Work& work, long calls) {
  auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < calls; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / double(calls);
}

// `calls` calls of each per round, rounds enough for a stable median; which goes first
// alternates from round to round.
template <class Ours, class Peer>
Timing compare(Ours&& ours, Peer&& peer, long calls, int rounds = 15) {
  std::vector<double> a, b;
  secondsPerCall(ours, std::max(1L, calls / 10));  // warm caches and branch predictors
  secondsPerCall(peer, std::max(1L, calls / 10));
  for (int r = 0; r < rounds; ++r) {
    if (r % 2) {
      a.push_back(secondsPerCall(ours, calls));
      b.push_back(secondsPerCall(peer, calls));
    } else {
      b.push_back(secondsPerCall(peer, calls));
      a.push_back(secondsPerCall(ours, calls));
    }
  }
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  return {a[a.size() / 2], b[b.size() / 2]};
}

inline std::string duration(double seconds) {
  char text[32];
  if (seconds < 1e-6)
    std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
  else if (seconds < 1e-3)
    std::snprintf(text, sizeof text, "%.2f µs", seconds * 1e6);
  else
    std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
  return text;
}

// | workload | ours | peer | ratio | set-up |, ratio = ours / peer (below 1: ours is faster);
// `setUp` tells the reader how each side is set up. Only rows whose check passed are printed.
inline void row(const std::string& workload, const std::string& peerName, Timing t, const std::string& setUp) {
  std::printf("| %s | %s | %s %s | %.2f | %s; same work checked before timing |\n", workload.c_str(),
              duration(t.ours).c_str(), peerName.c_str(), duration(t.peer).c_str(), t.ours / t.peer, setUp.c_str());
  std::fflush(stdout);
}

// Before timing: the peer must have done the same work as ours, or the row means nothing.
inline void require(bool same, const std::string& what) {
  if (same) return;
  std::fprintf(stderr, "peer check failed: %s\n", what.c_str());
  std::exit(1);
}

}  // namespace railhead::peers
