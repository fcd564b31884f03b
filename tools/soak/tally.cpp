/*
 * Counts soak outcomes in rows keyed by protocol and line, decides whether any row fails its
 * rules, and prints the rows as a table. Add updates a row's counts, times, waits, clean-failure
 * reasons and first problem details. Bad checks every row, and Print writes the rows in the order
 * Add first saw them.
 */
#include "tally.h"

#include <algorithm>
#include <cstdio>

namespace tessel::soak {

// Corruption is bad unless the row's rules set it against the packet table; a clean failure is bad
// only where the line must complete.
bool Row::Bad() const {
  return misreported + hung > 0 || (corrupted > 0 && !rules.checkLimitReported) ||
         (rules.mustComplete && failed > 0);
}

void Tally::Add(const std::string& protocol, const std::string& line, const RowRules& rules,
                const Outcome& outcome, double seconds) {
  auto key = std::make_pair(protocol, line);
  // rows_ is sorted by key, so order_ keeps the first-seen order for printing.
  if (!rows_.count(key))
    order_.push_back(key);
  Row& row = rows_[key];
  // Each Add replaces the row's rules with the latest ones.
  row.rules = rules;
  ++row.tried;
  row.seconds += seconds;
  row.maxSeconds = std::max(row.maxSeconds, seconds);
  row.longestWaitMs = std::max(row.longestWaitMs, outcome.longestWaitMs);
  row.dataPackets += outcome.dataPackets;
  switch (outcome.verdict) {
    case Verdict::Completed:
      ++row.completed;
      return;
    case Verdict::FailedCleanly:
      ++row.failed;
      // Reasons are grouped by their first 70 characters.
      ++row.reasons[outcome.detail.substr(0, 70)];
      // On a line that must complete, a clean failure goes on to be kept as a problem.
      if (!rules.mustComplete)
        return;
      break;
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
  // Only the first three bad outcomes keep their details.
  if (row.problems.size() < 3)
    row.problems.push_back(outcome.detail);
}

bool Tally::Bad() const {
  return std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return r.second.Bad(); });
}

void Tally::Print(std::ostream& out, bool reasons) const {
  char line[240];
  std::snprintf(line, sizeof line, "%-16s %-17s %5s %9s %6s %9s %11s %4s %6s %6s %6s %7s\n",
                "transfer", "line", "tried", "completed", "failed", "corrupted", "misreported",
                "hung", "avg s", "max s", "wait s", "limit s");
  out << line;
  for (const auto& key : order_) {
    const Row& r = rows_.at(key);
    // '*' after failed marks mustComplete and '+' after corrupted marks checkLimitReported; an
    // untried row averages 0.
    std::snprintf(
        line, sizeof line, "%-16s %-17s %5d %9d %6d%c %8d%c %11d %4d %6.1f %6.1f %6.1f %7.0f\n",
        key.first.c_str(), key.second.c_str(), r.tried, r.completed, r.failed,
        r.rules.mustComplete ? '*' : ' ', r.corrupted, r.rules.checkLimitReported ? '+' : ' ',
        r.misreported, r.hung, r.tried ? r.seconds / r.tried : 0.0, r.maxSeconds,
        r.longestWaitMs / 1000.0, r.rules.waitLimitMs / 1000.0);
    out << line;
    // For example, 400 data packets at 0.005 per packet print about 2.00.
    if (r.dataPackets > 0 && r.rules.throughPerPacket > 0) {
      std::snprintf(line, sizeof line,
                    "    %lld data packets in the files that reached their end; at the packet "
                    "table's rate about %.2f of them passed the check damaged\n",
                    static_cast<long long>(r.dataPackets),
                    static_cast<double>(r.dataPackets) * r.rules.throughPerPacket);
      out << line;
    }
    for (const auto& p : r.problems) out << "    !! " << p << "\n";
    if (reasons)
      for (const auto& [reason, count] : r.reasons)
        out << "    failed " << count << "x: " << reason << "\n";
  }
}

}  // namespace tessel::soak
