#pragma once
// Outcomes of soak transfers, counted per row and printed as a table.

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tessel::soak {

enum class Verdict {
  Completed,      // the data arrived byte-exact and were reported so
  FailedCleanly,  // nothing kept that differs, and a reason was shown
  Corrupted,      // data kept or handed on that differ from what was sent
  Misreported,    // reported saved (or sent) but not there byte-exact, or failed without a reason
  Hung,           // a side did not end within the protocol's time-outs, or a thread was left
};

struct Outcome {
  Verdict verdict = Verdict::Completed;
  std::string detail;          // the reason shown, or what went wrong
  uint32_t longestWaitMs = 0;  // the longest stretch without a step forward
  int64_t dataPackets = 0;     // Kermit "D" packets of a file that reached its end
};

// What a row must show to pass.
struct RowRules {
  bool mustComplete = false;  // a line this good must lose nothing: a clean failure is bad too
  // Corruption the one-character Kermit check lets through is counted and set
  // against the packet table's figure instead of failing the run.
  bool checkLimitReported = false;
  double throughPerPacket = 0;  // damaged packets the packet table saw taken, per packet sent
  uint32_t waitLimitMs = 0;     // beyond this without a step forward, a transfer hangs
};

struct Row {
  RowRules rules;
  int tried = 0, completed = 0, failed = 0, corrupted = 0, misreported = 0, hung = 0;
  double seconds = 0, maxSeconds = 0;
  uint32_t longestWaitMs = 0;
  int64_t dataPackets = 0;
  std::vector<std::string> problems;   // first few details of bad outcomes
  std::map<std::string, int> reasons;  // reasons of clean failures, counted
  bool Bad() const;
};

class Tally {
 public:
  void Add(const std::string& protocol, const std::string& line, const RowRules& rules,
           const Outcome& outcome, double seconds);
  bool Bad() const;
  bool Empty() const { return rows_.empty(); }
  void Print(std::ostream& out, bool reasons) const;

 private:
  std::vector<std::pair<std::string, std::string>> order_;
  std::map<std::pair<std::string, std::string>, Row> rows_;
};

}  // namespace tessel::soak
