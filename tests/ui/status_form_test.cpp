// The transfer status dialog: what each status call shows, the log lines it
// adds, and Cancel.

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include "ui_fixture.h"

namespace tessel::testing {
namespace {

class StatusFormTest : public UiTest {
 protected:
  QStringList LogLines() const { return log.Memo1->toPlainText().split('\n'); }
  int LogBlocks() const { return log.Memo1->blockCount(); }

  TFLogForm log;
  TFCmStatus dialog;
};

TEST_F(StatusFormTest, StartOpensAResetDialog) {
  dialog.SetLog(&log);
  dialog.Start("Receiving NOTES.TXT", true);
  EXPECT_TRUE(dialog.Visible());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "Receiving NOTES.TXT");
  EXPECT_TRUE(dialog.Label1->text().isEmpty());
  EXPECT_EQ(dialog.ProgressBar2->maximum(), 1);
  EXPECT_EQ(dialog.ProgressBar2->value(), 0);
  EXPECT_TRUE(dialog.BitBtn1->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(StatusFormTest, StatusCallsByKind) {
  dialog.SetLog(&log);
  dialog.Start("Receiving A", true);
  dialog.UpdateProgress("512/1024 bytes\r\n(50%)", 2, 512, 1024, 0);
  EXPECT_EQ(dialog.Label1->text(), "512/1024 bytes\n(50%)");
  EXPECT_EQ(dialog.ProgressBar2->maximum(), 1024);
  EXPECT_EQ(dialog.ProgressBar2->value(), 512);
  EXPECT_TRUE(log.Memo1->toPlainText().isEmpty());  // progress stays out of the log

  dialog.UpdateProgress("Waiting", 1, 0, 0, 0);
  EXPECT_EQ(dialog.Label1->text(), "Waiting");
  // A message is in the log on one line, after the time.
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d  Waiting$")
                  .match(log.Memo1->toPlainText())
                  .hasMatch())
      << log.Memo1->toPlainText().toStdString();
  EXPECT_EQ(dialog.ProgressBar2->value(), 512);  // a message leaves the bar alone

  const int blocks = LogBlocks();
  dialog.UpdateProgress("", 3, 0, 0, 0);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_TRUE(dialog.Label1->text().isEmpty());
  EXPECT_EQ(LogBlocks(), blocks + 1);  // one empty line
  EXPECT_TRUE(LogLines().last().isEmpty());

  dialog.UpdateProgress("late", 2, 1, 2, 0);  // dropped while hidden
  EXPECT_EQ(LogBlocks(), blocks + 1);
  EXPECT_TRUE(dialog.Label1->text().isEmpty());
  EXPECT_FALSE(dialog.Visible());
}

TEST_F(StatusFormTest, CancelEscAndCloseBoxOnlyHide) {
  for (int how = 0; how < 3; ++how) {
    SCOPED_TRACE(how);
    dialog.Start("Copying (Send by wire)", true);
    ASSERT_TRUE(dialog.Visible());
    if (how == 0) {
      dialog.BitBtn1->click();
    } else if (how == 1) {
      QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(&dialog, &esc);
    } else {
      dialog.close();
    }
    EXPECT_FALSE(dialog.Visible());
    EXPECT_FALSE(dialog.isVisible());
  }
}

TEST_F(StatusFormTest, RestartWhileShownResetsAndStaysInPlace) {
  QWidget main;
  main.setGeometry(100, 100, 600, 400);
  main.show();
  TFCmStatus::SetMainWindow(&main);
  dialog.Start("Sending A", true);
  const QRect outer = main.frameGeometry();
  const QRect own = dialog.frameGeometry();
  EXPECT_EQ(own.x(), (outer.width() - own.width()) / 2 + outer.x());
  EXPECT_EQ(own.y(), (outer.height() - own.height()) / 2 + outer.y());

  dialog.UpdateProgress("10 bytes", 2, 10, 20, 0);
  dialog.move(20, 30);
  const QPoint moved = dialog.pos();
  dialog.Start("Sending B", false);
  EXPECT_EQ(dialog.pos(), moved);
  EXPECT_EQ(dialog.windowTitle(), "Sending B");
  EXPECT_TRUE(dialog.Label1->text().isEmpty());
  EXPECT_EQ(dialog.ProgressBar2->value(), 0);
  EXPECT_FALSE(dialog.BitBtn1->isVisibleTo(&dialog));
  TFCmStatus::SetMainWindow(nullptr);
}

TEST_F(StatusFormTest, AbsurdProgressKeepsAPlainBarWithinItsMaximum) {
  struct Case {
    int position, max, shownValue, shownMax;
  } cases[] = {{0, 0, 0, 1}, {5, 0, 1, 1}, {3, -5, 1, 1}, {20, 10, 10, 10}, {-3, 10, 0, 10}};
  dialog.Start("Sending A", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.position << " of " << c.max);
    dialog.UpdateProgress("bytes", 2, c.position, c.max, 0);
    EXPECT_EQ(dialog.ProgressBar2->maximum(), c.shownMax);  // never a busy indicator
    EXPECT_EQ(dialog.ProgressBar2->value(), c.shownValue);
  }
}

// A file whose size is known only at its end (one the calculator sends, a
// Pakett) shows a busy bar with the bytes so far; a file sent keeps its
// percentage.
TEST_F(StatusFormTest, AnUnknownTotalShowsABusyBarAKnownOneItsShare) {
  dialog.SetLog(&log);
  dialog.Start("Receiving NOTES.TXT", true);
  dialog.UpdateProgress(ProgressSoFarText(12, 1000), kProgress, 12, kUnknownTotal, 0);
  EXPECT_EQ(dialog.ProgressBar2->minimum(), 0);
  EXPECT_EQ(dialog.ProgressBar2->maximum(), 0);  // busy
  EXPECT_EQ(dialog.Label1->text(), "12 bytes\n11 bytes/s");

  dialog.Start("Sending DEMO.PRG", true);
  EXPECT_EQ(dialog.ProgressBar2->maximum(), 1);  // a new transfer starts from a plain bar
  dialog.UpdateProgress(ProgressText(14, 28, 1000), kProgress, 14, 28, 0);
  EXPECT_EQ(dialog.ProgressBar2->maximum(), 28);
  EXPECT_EQ(dialog.ProgressBar2->value(), 14);
  EXPECT_EQ(dialog.Label1->text(), "14/28 bytes\n(50%)\n13 bytes/s");
}

}  // namespace
}  // namespace tessel::testing
