#include "tally.h"

#include <algorithm>
#include <cstdio>

namespace tessel::soak {

void Tally::Add(const std::string& protocol, const std::string& profile, const Outcome& outcome,
                double seconds) {
  auto key = std::make_pair(protocol, profile);
  if (!rows_.count(key))
    order_.push_back(key);
  Row& row = rows_[key];
  ++row.tried;
  row.seconds += seconds;
  switch (outcome.verdict) {
    case Verdict::Completed:
      ++row.completed;
      return;
    case Verdict::FailedCleanly:
      ++row.failed;
      ++row.reasons[outcome.detail.substr(0, 70)];
      return;
    case Verdict::Corrupted:
      ++row.corrupted;
      break;
    case Verdict::Misreported:
      ++row.misreported;
      break;
    case Verdict::Hung:
      ++row.hung;
      break;
  }
  if (row.problems.size() < 3)
    row.problems.push_back(outcome.detail);
}

bool Tally::Bad() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return r.second.Bad(); });
}

void Tally::Print(std::ostream& out, bool reasons) const {
  char line[200];
  std::snprintf(line, sizeof line, "%-26s %-16s %6s %9s %7s %9s %11s %4s %8s\n", "transfer", "line",
                "tried", "completed", "failed", "corrupted", "misreported", "hung", "avg s");
  out << line;
  for (const auto& key : order_) {
    const Row& r = rows_.at(key);
    std::snprintf(line, sizeof line, "%-26s %-16s %6d %9d %7d %9d %11d %4d %8.2f\n",
                  key.first.c_str(), key.second.c_str(), r.tried, r.completed, r.failed,
                  r.corrupted, r.misreported, r.hung, r.tried ? r.seconds / r.tried : 0.0);
    out << line;
    for (const auto& p : r.problems) out << "    !! " << p << "\n";
    if (reasons)
      for (const auto& [reason, count] : r.reasons)
        out << "    failed " << count << "x: " << reason << "\n";
  }
}

}  // namespace tessel::soak
