// The Kermit server's decisions as tables: what goes in (packets, time-outs,
// bare start bytes, the loop's answers) and the actions that come out,
// written short: "Y3" a packet, "Y0:data" with data, "Save:A=bytes", ...

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocols/kermit_packet.h"
#include "protocols/kermit_session.h"
#include "protocols/kermit_timing.h"

namespace tessel {
namespace {

using Kind = KermitAction::Kind;

// Builds the short form the tables compare against. A Send becomes its type letter and number,
// followed by ":" and the data only when there is data. So an acknowledgement of packet 3 reads
// "Y3", and an acknowledgement carrying parameters reads "Y0:~* @-#Y1".
std::string Show(const KermitAction& a) {
  switch (a.kind) {
    case Kind::Send:
      return std::string(1, a.type) + std::to_string(a.seq) + (a.data.empty() ? "" : ":" + a.data);
    case Kind::Resend:
      return "Resend";
    case Kind::Pause:
      return "Pause:" + std::to_string(a.ms);
    case Kind::Busy:
      return "Busy";
    case Kind::TakeFolder:
      return "Folder";
    case Kind::OpenStatus:
      return "Status:" + a.text;
    case Kind::Progress:
      return "Progress:" + std::to_string(a.done) + "/" + std::to_string(a.total);
    case Kind::Message:
      return "Message:" + a.text;
    case Kind::Ended:
      return "Ended";
    case Kind::Sent:
      // Name and byte count, e.g. "Sent:X,3" after a three-byte file went out.
      return "Sent:" + a.text + "," + std::to_string(a.total);
    case Kind::Checkpoint:
      return "Check";
    case Kind::Save:
      return "Save:" + a.text + "=" + a.data;
    case Kind::Load:
      // Carries the byte bound the session puts on the load. With the default bound the tables
      // show "Load:X<=67108864"; with a bound of 100 they show "Load:BIG<=100".
      return "Load:" + a.text + "<=" + std::to_string(a.total);
    case Kind::Fail:
      return "Fail:" + a.text;
    case Kind::BlockSend:
      return "BlockSend";
    case Kind::Capture:
      return "Capture";
  }
  // Reached when the kind matches none of the cases above; the table then sees "?" and the
  // comparison fails.
  return "?";
}

using Shown = std::vector<std::string>;

// Keeps the session's order, so a table also fails when the right actions come out in the wrong
// order.
Shown ShowAll(const KermitActions& actions) {
  Shown shown;
  for (const KermitAction& a : actions) shown.push_back(Show(a));
  return shown;
}

// One input: a packet ("D3" plus data), or what the loop has to say.
struct In {
  // Packet uses type, seq and data. Load uses only data, which holds the file's contents. Every
  // other value is an event from the loop and carries nothing.
  enum What {
    Packet,
    Timeout,
    Damaged,
    Request,
    Dump,
    SavedOk,
    SaveFailed,
    Load,
    Missing,
    TooLarge,
    Cancel
  };
  What what = Packet;
  char type = 0;
  int seq = 0;
  ByteString data{};
};

// The data defaults to empty, so P('Z', 4) is a Z with no data field.
In P(char type, int seq, ByteString data = {}) {
  return {In::Packet, type, seq, std::move(data)};
}
const In kTimeout{In::Timeout};
const In kDamaged{In::Damaged};
const In kRequest{In::Request};
const In kDump{In::Dump};
const In kSaved{In::SavedOk};
const In kSaveFailed{In::SaveFailed};
const In kMissing{In::Missing};
const In kTooLarge{In::TooLarge};
const In kCancel{In::Cancel};
// Type and seq stay zero, because Play reads only the data for a Load.
In Loaded(ByteString content) {
  return {In::Load, 0, 0, std::move(content)};
}

// The out list is the whole expected answer in order; an empty list means the session must produce
// no action at all.
struct Step {
  In in;
  Shown out;
};

// Feeds every step and compares what comes out; returns the session.
KermitSession Play(const std::vector<Step>& steps, uint64_t maxFileBytes = kMaxReceivedFileBytes) {
  // Each Play call gets a fresh session, and the bound is set before any input reaches it.
  KermitSession session;
  session.SetMaxFileBytes(maxFileBytes);
  // Received takes a number with every call, so each non-packet input reuses the number of the
  // last packet fed (0 before any). For example, a time-out after P('D', 2) is passed with seq 2.
  int lastSeq = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    // Numbers steps from 1 so a failing comparison names its row in the table.
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const In& in = steps[i].in;
    KermitActions out;
    switch (in.what) {
      case In::Packet:
        lastSeq = in.seq;
        out = session.Received(static_cast<uint8_t>(in.type), in.seq, in.data);
        break;
      case In::Timeout:
        // The bare event types kNoPacket, kDamagedPacket, kFileRequestStart and kScreenDumpStart
        // go through the same Received call as real packets, with empty data.
        out = session.Received(kNoPacket, lastSeq, {});
        break;
      case In::Damaged:
        out = session.Received(kDamagedPacket, lastSeq, {});
        break;
      case In::Request:
        out = session.Received(kFileRequestStart, lastSeq, {});
        break;
      case In::Dump:
        out = session.Received(kScreenDumpStart, lastSeq, {});
        break;
      case In::SavedOk:
        out = session.Saved(true, {});
        break;
      case In::SaveFailed:
        // A fixed reason, which the tables expect to come back inside the Message action.
        out = session.Saved(false, "Cannot write /x/A: Permission denied");
        break;
      case In::Load:
        out = session.Loaded(KermitSession::LoadResult::Loaded, in.data);
        break;
      case In::Missing:
        out = session.Loaded(KermitSession::LoadResult::Missing);
        break;
      case In::TooLarge:
        out = session.Loaded(KermitSession::LoadResult::TooLarge);
        break;
      case In::Cancel:
        out = session.Cancelled();
        break;
    }
    // Whole vectors are compared, so a missing, extra or reordered action fails the step.
    EXPECT_EQ(ShowAll(out), steps[i].out);
  }
  return session;
}

const std::string kInit = "Y0:~* @-#Y1";
// What an F named "A" at number 1 produces. The total in Progress is -1 throughout a receive, as
// every receive table shows.
const Shown kFileStart = {"Busy", "Y1", "Folder", "Status:Receiving A", "Progress:0/-1"};

// Progress counts decoded bytes. "ab#J" decodes to "ab\n", giving 3, and "##c" decodes to "#c",
// giving 5, which matches the saved "ab\n#c". The Z only asks for the save; its Y4 comes after
// kSaved.
TEST(KermitSession, ReceivesAFile) {
  KermitSession s = Play({
      {P('S', 0, "~* @-#Y3"), {kInit}},
      {P('F', 1, "A"), kFileStart},
      {P('D', 2, "ab#J"), {"Y2", "Progress:3/-1", "Check"}},
      {P('D', 3, "##c"), {"Y3", "Progress:5/-1", "Check"}},
      {P('Z', 4), {"Save:A=ab\n#c"}},
      {kSaved, {"Ended", "Y4"}},
      {P('B', 5), {"Y5"}},
  });
  // After the B acknowledgement nothing is left open.
  EXPECT_TRUE(s.Idle());
}

// Each case begins on a fresh session; the case name states the rule, and the rows show the exact
// answers.
TEST(KermitSession, ReceiveAnswers) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"a repeated D is acknowledged and not stored twice; one ahead gets N",
       {{P('F', 1, "A"), kFileStart},
        {P('D', 2, "one"), {"Y2", "Progress:3/-1", "Check"}},
        {P('D', 2, "one"), {"Y2"}},
        {P('D', 4, "four"), {"N4"}},
        {P('D', 3, "two"), {"Y3", "Progress:6/-1", "Check"}},
        {P('Z', 4), {"Save:A=onetwo"}}}},
      {"numbers wrap after 63",
       {{P('F', 62, "A"), {"Busy", "Y62", "Folder", "Status:Receiving A", "Progress:0/-1"}},
        {P('D', 63, "x"), {"Y63", "Progress:1/-1", "Check"}},
        {P('D', 0, "y"), {"Y0", "Progress:2/-1", "Check"}},
        {P('Z', 1), {"Save:A=xy"}}}},
      {"a second F starts over",
       {{P('F', 1, "A"), kFileStart},
        {P('D', 2, "lost"), {"Y2", "Progress:4/-1", "Check"}},
        {P('F', 3, "B"), {"Busy", "Y3", "Folder", "Status:Receiving B", "Progress:0/-1"}},
        {P('D', 4, "kept"), {"Y4", "Progress:4/-1", "Check"}},
        {P('Z', 5), {"Save:B=kept"}}}},
      {"a Z carrying D discards the file",
       {{P('F', 1, "A"), kFileStart},
        {P('D', 2, "part"), {"Y2", "Progress:4/-1", "Check"}},
        {P('Z', 3, "D"), {"Ended", "Y3"}},
        {P('Z', 3), {"E3:Transfer not in progress"}}}},
      {"the repeat of a saved file's Z gets Y again, another Z gets E",
       {{P('F', 1, "A"), kFileStart},
        {P('Z', 2), {"Save:A="}},
        {kSaved, {"Ended", "Y2"}},
        {P('Z', 2), {"Ended", "Y2"}},
        {P('Z', 3), {"E3:Transfer not in progress"}}}},
      {"a file that cannot be saved: E, also for its repeated Z",
       {{P('F', 1, "A"), kFileStart},
        {P('Z', 2), {"Save:A="}},
        {kSaveFailed,
         {"E2:Cannot save file",
          "Message:Cannot write /x/A: Permission denied\r\nThe file was not saved. Choose a "
          "folder you can write to and send it again."}},
        {P('Z', 2), {"E2:Cannot save file"}}}},
      {"with no file open, D and Z are told so",
       {{P('S', 0), {kInit}},
        {P('D', 1, "x"), {"E1:Transfer not in progress"}},
        {P('Z', 1), {"E1:Transfer not in progress"}},
        {P('B', 2), {"Y2"}}}},
      {"the user's cancel: E, and the file is let go",
       {{P('F', 1, "A"), kFileStart},
        {P('D', 2, "x"), {"Y2", "Progress:1/-1", "Check"}},
        {kCancel, {"E2:Canceled by PC"}},
        {P('D', 3, "y"), {"E3:Transfer not in progress"}},
        {P('Z', 4), {"E4:Transfer not in progress"}}}},
      {"the calculator's E ends the transfer; E and M get Y; other types nothing",
       {{P('F', 1, "A"), kFileStart},
        {P('E', 2, "Out of memory"),
         {"Y2", "Message:The calculator ended the transfer: Out of memory", "Ended"}},
        {P('M', 3, "hello"), {"Y3"}},
        {P('A', 4), {}},
        {P('G', 4), {}},
        {P('Y', 4), {}},
        {P('N', 4), {}}}},
  };
  // Play builds a new session per case, so state never carries from one case into the next; the
  // trace names the failing case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.steps);
  }
}

// Both refusal paths are shown. Names refused on F get E at the F's number. Names refused on R get
// Busy first, because the request is taken before the name is checked. The last case lowers the
// bound to 100: 60 bytes pass, and 41 more make 101, so the D gets E3 and the file ends.
TEST(KermitSession, NamesAndBounds) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // Cases that omit the bound use the session's default.
    uint64_t maxFileBytes = kMaxReceivedFileBytes;
  } cases[] = {
      {"hidden, empty and control names are refused; paths keep their last part",
       {{P('F', 1, ".profile"), {"E1:Invalid file name"}},
        {P('F', 1, "dir/.netrc"), {"E1:Invalid file name"}},
        {P('F', 1, ""), {"E1:Invalid file name"}},
        {P('F', 1, ".."), {"E1:Invalid file name"}},
        {P('F', 1, "a#A"), {"E1:Invalid file name"}},
        {P('R', 0, ".profile"), {"Busy", "E0:File does not exist"}},
        {P('R', 0, "a#A"), {"Busy", "E0:Invalid file name"}},
        {P('R', 0, std::string(92, 'n')), {"Busy", "E0:File name too long"}},
        {P('F', 1, "../../x/C:evil"),
         {"Busy", "Y1", "Folder", "Status:Receiving evil", "Progress:0/-1"}}}},
      {"names are decoded, and encoded in a send",
       {{P('F', 1, "A##B"), {"Busy", "Y1", "Folder", "Status:Receiving A#B", "Progress:0/-1"}},
        {P('Z', 2), {"Save:A#B="}},
        {kSaved, {"Ended", "Y2"}},
        {P('R', 0, "C##D"), {"Busy", "Folder", "Load:C#D<=67108864"}},
        {Loaded("z"), {"Status:Sending C#D", "Progress:0/1", "S0:~* @-#Y1"}},
        {P('Y', 0), {"Pause:200", "F1:C##D"}}}},
      {"names a Windows folder cannot hold are kept under one it can",
       {{P('F', 1, "CON"), {"Busy", "Y1", "Folder", "Status:Receiving CON_", "Progress:0/-1"}},
        {P('Z', 2), {"Save:CON_="}},
        {kSaved, {"Ended", "Y2"}},
        {P('R', 0, "aux.txt"), {"Busy", "Folder", "Load:aux_.txt<=67108864"}},
        {kMissing, {"E0:File does not exist"}},
        {P('F', 1, ". ."), {"E1:Invalid file name"}}}},
      {"a file beyond the bound is refused both ways",
       {{P('R', 0, "BIG"), {"Busy", "Folder", "Load:BIG<=100"}},
        {kTooLarge, {"E0:File too large"}},
        {P('R', 0, "GONE"), {"Busy", "Folder", "Load:GONE<=100"}},
        {kMissing, {"E0:File does not exist"}},
        {P('F', 1, "A"), kFileStart},
        {P('D', 2, std::string(60, 'a')), {"Y2", "Progress:60/-1", "Check"}},
        {P('D', 3, std::string(41, 'b')),
         {"E3:File too large",
          "Message:A was refused and not saved: it is larger than 100 bytes, far more than a "
          "calculator holds.",
          "Ended"}},
        {P('Z', 4), {"E4:Transfer not in progress"}}},
       100},
  };
  // The per-case bound goes to Play, so only the last case runs with 100.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(c.steps, c.maxFileBytes);
  }
}

// Three bytes are loaded, so Progress starts at 0/3. After Y1 the whole file fits in D2, giving
// 3/3. An N for number 3 counts as the Y for 2, so Z3 follows. Y3 reports "Sent:X,3" and sends B4,
// and Y4 ends the exchange.
TEST(KermitSession, SendsAFile) {
  KermitSession s = Play({
      {P('R', 0, "X"), {"Busy", "Folder", "Load:X<=67108864"}},
      {Loaded("abc"), {"Status:Sending X", "Progress:0/3", "S0:~* @-#Y1"}},
      {P('N', 0), {"S0:~* @-#Y1"}},  // an N for the S: the S again
      {P('Y', 0, "~* @-#Y1"), {"Pause:200", "F1:X"}},
      {P('Y', 0), {}},                                   // late: does not move the send on
      {P('Y', 1), {"Progress:3/3", "Check", "D2:abc"}},  // after encoding
      {P('N', 3), {"Progress:3/3", "Check", "Z3"}},      // an N for the next acknowledges
      {P('Y', 3), {"Sent:X,3", "Ended", "B4"}},
      {P('Y', 4), {"Ended"}},
  });
  // Idle only once the B has been acknowledged.
  EXPECT_TRUE(s.Idle());
  // An empty file: S, F, Z, B.
  Play({
      {P('R', 0, "E"), {"Busy", "Folder", "Load:E<=67108864"}},
      {Loaded(""), {"Status:Sending E", "Progress:0/0", "S0:~* @-#Y1"}},
      {P('Y', 0), {"Pause:200", "F1:E"}},
      {P('Y', 1), {"Progress:0/0", "Check", "Z2"}},
  });
}

// The first half runs the NAK limit out on the S; the second shows a cancel during a send answered
// with E at the current number, 1, after which a time-out draws nothing.
TEST(KermitSession, SendEnds) {
  std::vector<Step> naks = {{P('R', 0, "X"), {"Busy", "Folder", "Load:X<=67108864"}},
                            {Loaded("x"), {"Status:Sending X", "Progress:0/1", "S0:~* @-#Y1"}}};
  // kMaxNaks further N packets are each answered by the S again; the next N, one past the limit,
  // gives up.
  for (int n = 0; n < kermit::kMaxNaks; ++n) naks.push_back({P('N', 0), {"S0:~* @-#Y1"}});
  naks.push_back({P('N', 0), {"Fail:Too many errors"}});
  KermitSession s = Play(naks);
  EXPECT_FALSE(s.Idle());  // the loop's error path ends it
  // Abort answers with an N at the last number and leaves the session idle.
  EXPECT_EQ(ShowAll(s.Abort()), Shown{"N0"});
  EXPECT_TRUE(s.Idle());

  Play({{P('R', 0, "X"), {"Busy", "Folder", "Load:X<=67108864"}},
        {Loaded("x"), {"Status:Sending X", "Progress:0/1", "S0:~* @-#Y1"}},
        {P('Y', 0), {"Pause:200", "F1:X"}},
        {kCancel, {"E1:Canceled by PC"}},
        {kTimeout, {}}});
}

// An idle time-out is silent. During a receive, kGiveUpTimeouts - 1 time-outs each ask for a
// resend, and the kGiveUpTimeouts-th ends the transfer with the message.
TEST(KermitSession, TimeOuts) {
  std::vector<Step> steps = {{kTimeout, {}},  // idle: nothing to say
                             {P('F', 1, "A"), kFileStart},
                             {P('D', 2, "x"), {"Y2", "Progress:1/-1", "Check"}}};
  // The loop starts at 1, so it adds kGiveUpTimeouts - 1 resend rows; the row pushed after it is
  // the one that gives up.
  for (int n = 1; n < kermit::kGiveUpTimeouts; ++n) steps.push_back({kTimeout, {"Resend"}});
  steps.push_back({kTimeout,
                   {"Message:Transfer timed out\r\nA was not saved: the calculator stopped "
                    "answering. Send it again.",
                    "Ended"}});
  // The receive is over, so a late D is told so.
  steps.push_back({P('D', 3, "y"), {"E3:Transfer not in progress"}});
  KermitSession s = Play(steps);
  EXPECT_TRUE(s.Idle());

  // A packet in between starts the count again.
  std::vector<Step> reset = {{P('F', 1, "A"), kFileStart}};
  // One time-out short of giving up, the D below resets the count, so the next time-out only asks
  // again.
  for (int n = 1; n < kermit::kGiveUpTimeouts; ++n) reset.push_back({kTimeout, {"Resend"}});
  reset.push_back({P('D', 2, "x"), {"Y2", "Progress:1/-1", "Check"}});
  reset.push_back({kTimeout, {"Resend"}});
  Play(reset);
}

// A damaged packet in a receive gets N for the packet expected, so the
// calculator sends it again at once; elsewhere it is answered as a time-out.
// Either counts towards giving up.
TEST(KermitSession, DamagedPackets) {
  // The D at number 2 resets the count. After it come one damaged packet, one time-out and
  // kGiveUpTimeouts - 3 more damaged packets from the loop: kGiveUpTimeouts - 1 events in all. The
  // last row is therefore the kGiveUpTimeouts-th, which gives up.
  std::vector<Step> steps = {{kDamaged, {}},     {P('F', 1, "A"), kFileStart},
                             {kDamaged, {"N2"}}, {P('D', 2, "x"), {"Y2", "Progress:1/-1", "Check"}},
                             {kDamaged, {"N3"}}, {kTimeout, {"Resend"}}};
  for (int n = 3; n < kermit::kGiveUpTimeouts; ++n) steps.push_back({kDamaged, {"N3"}});
  steps.push_back({kDamaged,
                   {"Message:Transfer timed out\r\nA was not saved: the calculator stopped "
                    "answering. Send it again.",
                    "Ended"}});
  Play(steps);

  // In a send, the damaged packet is handled like a time-out: the last packet goes out again.
  Play({{P('R', 0, "X"), {"Busy", "Folder", "Load:X<=67108864"}},
        {Loaded("x"), {"Status:Sending X", "Progress:0/1", "S0:~* @-#Y1"}},
        {kDamaged, {"Resend"}}});
}

// Between the files of an exchange the calculator waits for our answer to
// its next "F" or "B" too: a damaged one is asked for again at once, and the
// exchange stays open. Outside an exchange damage is noise.
TEST(KermitSession, DamagedPacketsBetweenFiles) {
  // The N carries the number of the packet expected next: 1 for the F after the S, and 3 for the F
  // or B after the Z at 2. Once the B is acknowledged, damage draws nothing, and a bare request
  // starts a block send.
  Play({
      {P('S', 0), {kInit}},
      {kDamaged, {"N1"}},
      {kRequest, {}},
      {P('F', 1, "A"), kFileStart},
      {P('Z', 2), {"Save:A="}},
      {kSaved, {"Ended", "Y2"}},
      {kDamaged, {"N3"}},
      {P('B', 3), {"Y3"}},
      {kDamaged, {}},
      {kRequest, {"BlockSend"}},
  });
  // After an "I" the calculator's "R" or "S" is number 0 again.
  Play({{P('I', 0), {kInit}},
        {kDamaged, {"N0"}},
        {P('R', 0, "X"), {"Busy", "Folder", "Load:X<=67108864"}}});
}

// A bare request or dump byte means something only when no exchange is open: before the S it
// starts a block send, and after the B it starts a capture. Anywhere between S and B it is
// ignored.
TEST(KermitSession, BareStartBytesOnlyBetweenExchanges) {
  Play({
      {kRequest, {"BlockSend"}},
      {P('S', 0), {kInit}},
      {kRequest, {}},
      {kDump, {}},
      {P('F', 1, "A"), kFileStart},
      {kRequest, {}},
      {kDump, {}},
      {P('Z', 2), {"Save:A="}},
      {kSaved, {"Ended", "Y2"}},
      {kRequest, {}},  // before the B: still inside the exchange
      {P('B', 3), {"Y3"}},
      {kDump, {"Capture"}},
  });
  // A second of silence ends an exchange whose B got lost.
  Play({{P('S', 0), {kInit}}, {kTimeout, {}}, {kRequest, {"BlockSend"}}});
}

// Received's actions are dropped; the call only leaves number 5 behind, and Goodbye's E reuses it.
TEST(KermitSession, GoodbyeCarriesTheLastNumber) {
  KermitSession s;
  s.Received('S', 5, {});
  EXPECT_EQ(Show(s.Goodbye()), "E5:User cancel");
}

}  // namespace
}  // namespace tessel
