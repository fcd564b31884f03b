// A file the calculator sends again: the old copy goes to the desktop trash
// (or, when that is turned off, is replaced for good), and every file leaves
// a record naming its size and full path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "protocols/transfer_note.h"
#include "server_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Fixture that points XDG_DATA_HOME into the test's temporary directory, so the server's trash
// lands under dir/data/Trash where TrashFiles and TrashInfo look, and collects every TransferNote
// the server reports.
class KermitReplaceTest : public KermitServerTest {
 protected:
  KermitReplaceTest() {
    // A null getenv result becomes nullopt, so the destructor unsets the variable instead of
    // setting it to an empty value.
    const char* old = std::getenv("XDG_DATA_HOME");
    savedDataHome = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
  }
  // Runs after each test, so later tests in the same process see the environment as it was.
  ~KermitReplaceTest() override {
    if (savedDataHome)
      ::setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1);
    else
      ::unsetenv("XDG_DATA_HOME");
  }

  void StartRecording() {
    StartServer();
    // Installed after StartServer and before any upload, so notes holds exactly the transfers the
    // test makes, in the order they were reported.
    server->OnNote = [this](const TransferNote& note) { notes.push_back(note); };
  }

  // These follow the freedesktop trash layout under XDG_DATA_HOME: files holds the moved copies,
  // info holds one .trashinfo record per copy.
  fs::path TrashFiles() const { return dir.path() / "data" / "Trash" / "files"; }
  fs::path TrashInfo() const { return dir.path() / "data" / "Trash" / "info"; }

  std::optional<std::string> savedDataHome;
  std::vector<TransferNote> notes;
};

TEST_F(KermitReplaceTest, TheOldCopyOfAFileSentAgainIsInTheTrash) {
  using Kind = TransferNote::Kind;
  // A file already in the folder turns the upload into a replacement.
  SaveStringToFile("first notes", InFolder("NOTES.TXT"));
  StartRecording();
  UploadFile("NOTES.TXT", "second notes, longer");
  EXPECT_EQ(LoadFileToString(InFolder("NOTES.TXT")), "second notes, longer");
  ASSERT_TRUE(fs::exists(TrashFiles() / "NOTES.TXT"));
  EXPECT_EQ(LoadFileToString((TrashFiles() / "NOTES.TXT").string()), "first notes");
  const std::string info = LoadFileToString((TrashInfo() / "NOTES.TXT.trashinfo").string());
  // rfind with position 0 checks that the record starts with the prefix; the deletion date after
  // it varies, so only the prefix is compared.
  EXPECT_EQ(info.rfind("[Trash Info]\nPath=" + InFolder("NOTES.TXT") + "\nDeletionDate=", 0), 0u)
      << info;

  // A third copy: the second goes beside the first under a name of its own.
  UploadFile("NOTES.TXT", "third");
  // A name already taken in the trash gets a ".2" suffix, which leaves the first trashed copy
  // untouched.
  EXPECT_EQ(LoadFileToString((TrashFiles() / "NOTES.TXT.2").string()), "second notes, longer");
  EXPECT_EQ(LoadFileToString((TrashFiles() / "NOTES.TXT").string()), "first notes");

  // The Trashed note comes before the Received note. Only the first upload's pair is checked here.
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0], (TransferNote{.kind = Kind::Trashed,
                                    .path = InFolder("NOTES.TXT"),
                                    .detail = (TrashFiles() / "NOTES.TXT").string()}));
  EXPECT_EQ(notes[1],
            (TransferNote{.kind = Kind::Received, .path = InFolder("NOTES.TXT"), .bytes = 20}));
  // 20 is the length of "second notes, longer": 6 + 1 + 6 + 1 + 6.
  EXPECT_EQ(NoteText(notes[1]), "Received NOTES.TXT, 20 bytes, into " + folder);
  EXPECT_EQ(NoteText(notes[0]),
            "The old copy of " + InFolder("NOTES.TXT") +
                " was moved to the trash: " + (TrashFiles() / "NOTES.TXT").string());
}

TEST_F(KermitReplaceTest, TheSameBytesAgainOrTrashTurnedOffLeaveTheTrashAlone) {
  using Kind = TransferNote::Kind;
  SaveStringToFile("same", InFolder("A.TXT"));
  SaveStringToFile("old", InFolder("B.TXT"));
  StartRecording();
  // With trashing turned off, the old copy is overwritten in place and reported as Replaced.
  server->SetTrashReplaced(false);
  // Identical contents produce only a Received note: neither Replaced nor Trashed.
  UploadFile("A.TXT", "same");
  UploadFile("B.TXT", "new");
  EXPECT_EQ(LoadFileToString(InFolder("B.TXT")), "new");
  // Nothing was trashed, so the Trash directory is never created.
  EXPECT_FALSE(fs::exists(TrashFiles()));
  // Received for A, then Replaced and Received for B.
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].kind, Kind::Received);
  EXPECT_EQ(notes[1], (TransferNote{.kind = Kind::Replaced, .path = InFolder("B.TXT")}));
  EXPECT_EQ(NoteText(notes[1]), "The old copy of " + InFolder("B.TXT") + " was replaced.");
  EXPECT_EQ(notes[2].kind, Kind::Received);
}

TEST_F(KermitReplaceTest, AFileSentToTheCalculatorAndAFileNotSavedAreRecorded) {
  using Kind = TransferNote::Kind;
  SaveStringToFile("a program", InFolder("DEMO.PRG"));
  StartRecording();
  EXPECT_EQ(DownloadFile("DEMO.PRG"), "a program");
  // Removing the folder makes the next save fail, which yields a NotReceived note.
  fs::remove_all(folder);  // the next file has nowhere to go
  line.Send('S', 0, KermitSendInit);
  line.Expect('Y', 0);
  line.SendAcked('F', 1, "LOST.TXT");
  line.SendAcked('D', 2, "x");
  line.Send('Z', 3);
  // The Z is answered with E because the file cannot be written.
  line.Expect('E', 3);
  ASSERT_EQ(notes.size(), 2u);
  // 9 is the length of "a program".
  EXPECT_EQ(notes[0], (TransferNote{.kind = Kind::Sent, .path = InFolder("DEMO.PRG"), .bytes = 9}));
  EXPECT_EQ(NoteText(notes[0]), "Sent DEMO.PRG, 9 bytes, from " + folder);
  EXPECT_EQ(notes[1].kind, Kind::NotReceived);
  EXPECT_EQ(notes[1].path, InFolder("LOST.TXT"));
  // Only the prefix is compared, because the reason after the colon comes from the failed save.
  EXPECT_EQ(NoteText(notes[1]).rfind("LOST.TXT was not received into " + folder + ": ", 0), 0u)
      << NoteText(notes[1]);
}

}  // namespace
}  // namespace tessel::testing
