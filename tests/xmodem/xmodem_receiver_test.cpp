// The XModem receiver against the virtual calculator, over a pty and over the
// socket USB device: its own sender role, and senders scripted byte by byte
// on its line.
#include "protocols/xmodem_receiver.h"

#include <gtest/gtest.h>

#include <thread>

#include "protocols/transfer_limits.h"
#include "protocols/xmodem_block.h"
#include "protocols/xmodem_texts.h"
#include "support/files.h"
#include "support/ticks.h"
#include "testlib/recording_status_dialog.h"
#include "xmodem/sim_link.h"

namespace tessel {
namespace {

using testing::SimLink;
using testing::Wire;

// Counts every kind-3 call, also those a hidden dialog drops.
class Dialog : public testing::RecordingStatusDialog {
 public:
  void UpdateProgress(const std::string& text, int kind, int position, int max,
                      int extra) override {
    if (kind == kEnded)
      ++ends;
    RecordingStatusDialog::UpdateProgress(text, kind, position, max, extra);
    if (kind == kProgress && cancelAt >= 0 && position >= cancelAt)
      Cancel();
  }
  std::atomic<int> ends{0};
  int cancelAt = -1;  // the user presses Cancel when this many bytes are in
};

std::string Payload(size_t size, int seed) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((i * 31 + seed * 7) & 0xFF);
  return data;
}

ByteString Block(const std::string& data, uint32_t number) {
  return BuildBlock(data, data.size(), number, BlockCheck::Checksum);
}

const std::string kAck(1, xmodem::ACK);
const std::string kNak(1, xmodem::NAK);
const std::string kEot(1, xmodem::EOT);
const std::string kCan(1, xmodem::CAN);

class Receiver : public ::testing::TestWithParam<Wire> {
 protected:
  void SetUp() override {
    InstallUiBridge(&bridge);
    link.Open();
    SetShortTimeouts(link.port);  // keeps the serial header waits of these tests short
  }
  void TearDown() override {
    ClosePort(link.port);
    InstallUiBridge(nullptr);
  }

  // Runs the receiver while `calculator` plays the other end.
  std::unique_ptr<TYModemRX> Run(const std::function<void()>& calculator,
                                 size_t maxBytes = kMaxReceivedFileBytes) {
    auto receiver =
        std::make_unique<TYModemRX>("(Send by wire)", dialog, link.port, bridge, maxBytes);
    std::thread peer(calculator);
    receiver->WaitFor();
    peer.join();
    return receiver;
  }

  std::string StartByte() const { return link.IsUsb() ? kNak : "D"; }

  // The calculator's side: one reply byte, as a string ("" when none came).
  std::string Reply(int timeoutMs = 3000) { return link.line().Read(1, timeoutMs); }
  void Write(const std::string& bytes) { link.line().Write(bytes); }

  void SendAccepted(const ByteString& block) {
    Write(block);
    EXPECT_EQ(Reply(), kAck);
  }

  // A sender may send its EOT only once: the ACK must come promptly.
  void SendEot() {
    const uint32_t sent = GetTickCount();
    Write(kEot);
    EXPECT_EQ(Reply(), kAck);
    EXPECT_LT(GetTickCount() - sent, 1000u);
    EXPECT_EQ(link.line().Read(1, 300), "");
  }

  HeadlessUiBridge bridge;  // first in, last out: the link\'s threads use it to the end
  SimLink link{GetParam()};
  Dialog dialog;
};

TEST_P(Receiver, ReceivesMixedBlockSizesWithThePadOfTheLastBlock) {
  const std::string a = Payload(1024, 1), b = Payload(128, 2), c = Payload(1024, 3);
  auto rx = Run([&] {
    EXPECT_EQ(Reply(), StartByte());  // NAK on USB, "D" on a COM port
    SendAccepted(Block(a, 1));
    SendAccepted(Block(b, 2));
    SendAccepted(Block(c, 3));
    SendEot();
  });
  EXPECT_TRUE(rx->Success()) << rx->FailureText();
  EXPECT_TRUE(testing::SameBytes(rx->Data(), a + b + c));
  EXPECT_EQ(dialog.Captions(), std::vector<std::string>{"Copying (Send by wire)"});
  auto calls = dialog.Calls();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, kProgress);
  EXPECT_EQ(calls[0].position, 0);
  EXPECT_EQ(calls[0].max, kUnknownTotal);  // a Pakett's size is known only at its end
  EXPECT_EQ(calls[2].position, 1152);
  EXPECT_EQ(calls[2].max, kUnknownTotal);
  EXPECT_EQ(calls[2].text.find('%'), std::string::npos) << calls[2].text;
  EXPECT_EQ(calls[3].kind, kEnded);
}

TEST_P(Receiver, KeepsThePadOfAThousandByteFile) {
  const std::string file = Payload(1000, 4);
  auto blocks = BuildBlocks(file, BlockCheck::Checksum);
  ASSERT_EQ(blocks.size(), 8u);
  auto rx = Run([&] {
    Reply();
    for (const auto& block : blocks) SendAccepted(block);
    SendEot();
  });
  ASSERT_TRUE(rx->Success());
  ASSERT_EQ(rx->Data().size(), 1024u);
  EXPECT_TRUE(testing::SameBytes(rx->Data().substr(0, 1000), file));
  EXPECT_TRUE(testing::SameBytes(rx->Data().substr(1000), std::string(24, xmodem::Fill)));
}

TEST_P(Receiver, BlockNumbersWrapFrom255To0) {
  std::string expected;
  auto rx = Run([&] {
    Reply();
    for (uint32_t n = 1; n <= 258; ++n) {
      std::string data = Payload(128, static_cast<int>(n));
      expected += data;
      SendAccepted(Block(data, n));
    }
    SendEot();
  });
  EXPECT_TRUE(rx->Success());
  EXPECT_TRUE(testing::SameBytes(rx->Data(), expected));
}

// Nothing has arrived yet, so the EOT ends nothing: it is answered like any
// other stray header byte, and a receive that never gets a block has failed.
TEST_P(Receiver, AnEotBeforeAnyBlockIsNotTheEnd) {
  const std::string one = Payload(128, 1);
  struct Case {
    const char* what;
    std::function<void()> calculator;  // after the start byte
    bool received;
  };
  const Case cases[] = {
      {"a lone EOT, then silence",
       [&] {
         Write(kEot);
         EXPECT_EQ(Reply(), kNak);
         EXPECT_EQ(link.line().Read(6, 10000), std::string(5, xmodem::NAK) + kAck);
       },
       false},
      {"an empty file: EOT again on every NAK",
       [&] {
         for (int i = 0; i < 6; ++i) {
           Write(kEot);
           EXPECT_EQ(Reply(), kNak) << "EOT " << i;
         }
         EXPECT_EQ(Reply(), kAck);
       },
       false},
      {"a stray EOT before the first block",
       [&] {
         Write(kEot);
         EXPECT_EQ(Reply(), kNak);
         SendAccepted(Block(one, 1));
         SendEot();
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.ends = 0;
    auto rx = Run([&] {
      EXPECT_EQ(Reply(), StartByte());
      c.calculator();
    });
    EXPECT_EQ(rx->Success(), c.received) << rx->FailureText();
    if (c.received) {
      EXPECT_TRUE(testing::SameBytes(rx->Data(), one));
      EXPECT_EQ(dialog.ends, 1);
    } else {
      EXPECT_EQ(rx->FailureText(), Tr(text::kNoBlockReceived));
      EXPECT_EQ(dialog.Texts().back(), Tr(text::kNoBlockReceived));
      EXPECT_EQ(dialog.ends, 0);  // stays open with the text until the user closes it
    }
  }
}

// The number byte of block 4 (260, ...) is an EOT: when the block's SOH or
// STX is lost on the line, its body follows that byte at once.
TEST_P(Receiver, AnEotWithBytesBehindItIsABlockWhoseHeaderWasLost) {
  for (size_t size : {xmodem::ShortBlock, xmodem::LongBlock}) {
    SCOPED_TRACE(std::to_string(size) + "-byte block");
    std::string expected;
    auto rx = Run([&] {
      Reply();
      for (uint32_t n = 1; n <= 3; ++n) {
        expected += Payload(size, static_cast<int>(n));
        SendAccepted(Block(Payload(size, static_cast<int>(n)), n));
      }
      const ByteString four = Block(Payload(size, 4), 4);
      ASSERT_EQ(four[1], xmodem::EOT);
      Write(four.substr(1));
      EXPECT_EQ(Reply(), kNak);
      SendAccepted(four);
      expected += Payload(size, 4);
      SendEot();
    });
    EXPECT_TRUE(rx->Success()) << rx->FailureText();
    EXPECT_TRUE(testing::SameBytes(rx->Data(), expected));
    EXPECT_TRUE(dialog.Saw(ConnectionErrorText()));
  }
}

TEST_P(Receiver, ABadBlockIsAnsweredWithNakAndItsNextCopyAccepted) {
  const std::string one = Payload(128, 1), two = Payload(128, 2);
  struct Case {
    const char* what;
    std::function<ByteString()> bad;  // a bad copy of block 2
  };
  const Case cases[] = {
      {"wrong checksum",
       [&] {
         ByteString b = Block(two, 2);
         b.back() ^= 0x40;
         return b;
       }},
      {"wrong complement",
       [&] {
         ByteString b = Block(two, 2);
         b[2] = 0;
         return b;
       }},
      {"number two ahead", [&] { return Block(two, 4); }},
      {"damaged data",
       [&] {
         ByteString b = Block(two, 2);
         b[50] ^= 0x01;
         return b;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.ends = 0;
    auto rx = Run([&] {
      Reply();
      SendAccepted(Block(one, 1));
      Write(c.bad());
      EXPECT_EQ(Reply(), kNak);
      SendAccepted(Block(two, 2));
      SendEot();
    });
    EXPECT_TRUE(rx->Success());
    EXPECT_TRUE(testing::SameBytes(rx->Data(), one + two));
    EXPECT_TRUE(dialog.Saw(ConnectionErrorText()));
  }
}

TEST_P(Receiver, ARepeatOfTheLastBlockIsAcknowledgedAndDropped) {
  const std::string one = Payload(128, 1), two = Payload(1024, 2);
  auto rx = Run([&] {
    Reply();
    SendAccepted(Block(one, 1));
    SendAccepted(Block(one, 1));  // our ACK was lost on the way
    SendAccepted(Block(two, 2));
    SendAccepted(Block(two, 2));
    SendEot();
  });
  EXPECT_TRUE(rx->Success());
  EXPECT_TRUE(testing::SameBytes(rx->Data(), one + two));
  EXPECT_FALSE(dialog.Saw(ConnectionErrorText()));
}

TEST_P(Receiver, ABodyInTwoPiecesIsAccepted) {
  const std::string data = Payload(1024, 5);
  auto rx = Run([&] {
    Reply();
    ByteString block = Block(data, 1);
    Write(block.substr(0, 300));
    Delay(600);
    SendAccepted(block.substr(300));
    SendEot();
  });
  EXPECT_TRUE(rx->Success());
  EXPECT_TRUE(testing::SameBytes(rx->Data(), data));
}

// A block misread by one byte whose one-byte sum still matches: byte k of
// the data is chosen so that the body the receiver reads checks out.
struct Misread {
  const char* what;
  bool dropped;  // one byte lost, the body completed from the sender's next copy; else doubled
};

// The 128 data bytes: sum(data) + sum(data) - data[k] == SOH when dropped (the
// real sum becomes the last data byte, the next copy's SOH the sum); sum(data)
// + data[k] - data[127] == data[127] when doubled (data[127] becomes the sum).
std::string DataThatMisreadsAsGood(bool dropped, size_t k) {
  std::string data = Payload(128, 7);
  for (int fix = 0; fix < 2; ++fix) {
    for (int v = 0; v < 256; ++v) {
      data[k] = static_cast<char>(v);
      unsigned sum = 0;
      for (char c : data) sum += static_cast<unsigned char>(c);
      const unsigned dk = static_cast<unsigned char>(data[k]);
      const unsigned last = static_cast<unsigned char>(data[127]);
      if (dropped ? ((2 * sum - dk) & 0xFF) == xmodem::SOH : ((sum + dk - 2 * last) & 0xFF) == 0)
        return data;
    }
    data[126] ^= 1;  // the other bytes' sum had the wrong parity for a doubled byte
  }
  ADD_FAILURE() << "no such data";
  return data;
}

TEST_P(Receiver, ABodyReadOutOfStepIsRejectedEvenWhenItsSumMatches) {
  const Misread cases[] = {{"a byte dropped, then the next copy", true}, {"a byte doubled", false}};
  const size_t k = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string data = DataThatMisreadsAsGood(c.dropped, k);
    const ByteString block = Block(data, 1);
    ByteString misread = block;
    if (c.dropped)
      misread.erase(3 + k, 1);
    else
      misread.insert(3 + k, 1, data[k]);
    auto rx = Run([&] {
      Reply();
      Write(misread);
      if (c.dropped) {
        Delay(300);  // the sender's reply time-out passes unanswered
        Write(block);
      }
      EXPECT_EQ(Reply(), kNak);
      SendAccepted(block);
      SendEot();
    });
    EXPECT_TRUE(rx->Success());
    EXPECT_TRUE(testing::SameBytes(rx->Data(), data));
  }
}

TEST_P(Receiver, ABodyThatStopsShortIsRejected) {
  const std::string data = Payload(128, 6);
  auto rx = Run([&] {
    Reply();
    ByteString block = Block(data, 1);
    Write(block.substr(0, 60));
    EXPECT_EQ(Reply(10000), kNak);  // after six empty reads
    SendAccepted(block);
    SendEot();
  });
  EXPECT_TRUE(rx->Success());
  EXPECT_TRUE(testing::SameBytes(rx->Data(), data));
  EXPECT_TRUE(dialog.Saw(ConnectionErrorText()));
}

TEST_P(Receiver, NoSenderMeansSixNaksThenNotReady) {
  auto rx = Run([&] {
    std::string heard = link.line().Read(8, 12000);
    EXPECT_EQ(heard, StartByte() + std::string(6, xmodem::NAK) + kAck);
    EXPECT_EQ(link.line().Read(1, 300), "");
  });
  EXPECT_FALSE(rx->Success());
  EXPECT_EQ(rx->FailureText(), Tr(text::kNotReady));
  EXPECT_EQ(dialog.Texts(), std::vector<std::string>{Tr(text::kNotReady)});
  EXPECT_EQ(dialog.ends, 0);
  EXPECT_TRUE(dialog.Visible());  // stays open with the text until the user closes it
}

TEST_P(Receiver, NoiseInsteadOfAHeaderCountsTowardsNotReady) {
  auto rx = Run([&] {
    Reply();
    for (int i = 0; i < 6; ++i) {
      Write("?");
      EXPECT_EQ(Reply(), kNak) << "noise " << i;
    }
    EXPECT_EQ(Reply(), kAck);
  });
  EXPECT_FALSE(rx->Success());
  EXPECT_EQ(rx->FailureText(), Tr(text::kNotReady));
}

TEST_P(Receiver, CancelInTheDialogSendsFourCansThenAck) {
  const std::string one = Payload(128, 1);
  dialog.CancelWhenShown("0 bytes");  // the user presses Cancel as the first block arrives
  auto rx = Run([&] {
    Reply();
    SendAccepted(Block(one, 1));
    EXPECT_EQ(link.line().Read(5, 3000), std::string(4, xmodem::CAN) + kAck);
  });
  EXPECT_FALSE(rx->Success());
  EXPECT_TRUE(testing::SameBytes(rx->Data(), one));  // the controller discards it: Success is false
  EXPECT_EQ(dialog.ends, 0);
}

TEST_P(Receiver, CanFromTheSenderRunsTheFailurePath) {
  const uint32_t start = GetTickCount();
  auto rx = Run([&] {
    Reply();
    Write(kCan);
    EXPECT_EQ(link.line().Read(4, 3000), std::string(4, xmodem::CAN));
  });
  EXPECT_FALSE(rx->Success());
  EXPECT_EQ(rx->FailureText(), ConnectionErrorText());
  auto calls = dialog.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, ConnectionErrorText());
  EXPECT_EQ(calls[1].kind, kEnded);
  // The settle pause: 1 s on a serial link at 9600 baud, 0.1 s on USB.
  EXPECT_GE(GetTickCount() - start, link.IsUsb() ? 100u : 1000u);
}

// A sender that never stops must not fill the PC's memory: past the bound
// (set small here) the receive is cancelled as a failure.
TEST_P(Receiver, APakettLargerThanTheBoundIsRefused) {
  constexpr size_t kBound = 1024;
  struct Case {
    const char* what;
    std::vector<size_t> accepted;  // block sizes taken before the one that goes past
    size_t past;
  };
  const Case cases[] = {
      {"128-byte blocks up to the bound, then one more", std::vector<size_t>(8, 128), 128},
      {"a 1024-byte block after a short one", {128}, 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.ends = 0;
    std::string expected;
    auto rx = Run(
        [&] {
          Reply();
          uint32_t n = 0;
          for (size_t size : c.accepted) {
            ++n;
            SendAccepted(Block(Payload(size, static_cast<int>(n)), n));
          }
          Write(Block(Payload(c.past, 99), n + 1));
          EXPECT_EQ(link.line().Read(4, 3000), std::string(4, xmodem::CAN));
        },
        kBound);
    EXPECT_FALSE(rx->Success());
    EXPECT_EQ(rx->FailureText(), ReceivedTooMuchText(kBound));
    EXPECT_NE(rx->FailureText().find("1024 bytes"), std::string::npos) << rx->FailureText();
    EXPECT_TRUE(dialog.Saw(rx->FailureText()));
    EXPECT_EQ(dialog.ends, 1);
  }
  EXPECT_NE(ReceivedTooMuchText(kMaxReceivedFileBytes).find("64 MiB"), std::string::npos);
}

TEST_P(Receiver, ReceivesAPakettFromTheCalculatorsSender) {
  for (bool oneK : {false, true}) {
    SCOPED_TRACE(oneK ? "1024-byte blocks" : "128-byte blocks");
    const std::string pakett = Payload(oneK ? 5000 : 1000, 9);
    SaveStringToFile(pakett, link.dir() / "GAME.PKT");
    SimLink calculator(GetParam());
    calculator.Open();
    SetShortTimeouts(calculator.port);
    calculator.calc().Start({sim::Action::SendPakett(link.dir() / "GAME.PKT", oneK)});
    TYModemRX rx("(Send by wire)", dialog, calculator.port, bridge);
    rx.WaitFor();
    ASSERT_TRUE(calculator.calc().WaitFor(20000));
    EXPECT_TRUE(calculator.calc().result().success) << calculator.calc().result().summary;
    ASSERT_TRUE(rx.Success()) << rx.FailureText();
    const size_t padded = (pakett.size() + 127) / 128 * 128;
    ASSERT_EQ(rx.Data().size(), padded);
    EXPECT_TRUE(testing::SameBytes(rx.Data().substr(0, pakett.size()), pakett));
    EXPECT_TRUE(testing::SameBytes(rx.Data().substr(pakett.size()),
                                   std::string(padded - pakett.size(), xmodem::Fill)));
  }
}

TEST_P(Receiver, CancelEndsTheReceiveWhileTheCalculatorSends) {
  // The calculator may drain our CANs with its input before its next block;
  // then it gives up on its own once its tries are spent.
  sim::Timing timing = testing::KitTestTiming();
  timing.maxRetries = 2;
  timing.xmodemReplyMs = 1000;
  SimLink calculator(GetParam(), timing);
  calculator.Open();
  SetShortTimeouts(calculator.port);
  SaveStringToFile(Payload(20000, 3), link.dir() / "BIG.PKT");
  calculator.calc().Start({sim::Action::SendPakett(link.dir() / "BIG.PKT", false)});
  dialog.cancelAt = 1280;  // the user presses Cancel at block 11
  TYModemRX rx("(Send by wire)", dialog, calculator.port, bridge);
  rx.WaitFor();
  EXPECT_FALSE(rx.Success());
  EXPECT_EQ(rx.FailureText(), Tr(text::kReceiveCancelled));
  EXPECT_EQ(dialog.ends, 0);
  ASSERT_TRUE(calculator.calc().WaitFor(10000));
  EXPECT_FALSE(calculator.calc().result().success) << calculator.calc().result().summary;
}

TEST_P(Receiver, ALineThatDamagesBytesStillDeliversTheWholePakett) {
  sim::Faults faults;
  faults.corrupt = 0.0002;  // now and then a damaged block, either way
  faults.seed = 7;
  SimLink noisy(GetParam(), testing::KitTestTiming(), faults);
  noisy.Open();
  SetShortTimeouts(noisy.port);
  const std::string pakett = Payload(30000, 11);
  SaveStringToFile(pakett, link.dir() / "NOISY.PKT");
  noisy.calc().Start({sim::Action::SendPakett(link.dir() / "NOISY.PKT", true)});
  TYModemRX rx("(Send by wire)", dialog, noisy.port, bridge);
  rx.WaitFor();
  ASSERT_TRUE(noisy.calc().WaitFor(60000));
  ASSERT_TRUE(rx.Success()) << rx.FailureText()
                            << "; calculator: " << noisy.calc().result().summary;
  EXPECT_TRUE(testing::SameBytes(rx.Data().substr(0, pakett.size()), pakett));
  EXPECT_TRUE(dialog.Saw(ConnectionErrorText()));  // some block did go wrong on the way
}

INSTANTIATE_TEST_SUITE_P(Links, Receiver, ::testing::Values(Wire::Pty, Wire::Usb),
                         testing::WireName);

}  // namespace
}  // namespace tessel
