// Window layouts kept between runs, and the log window.

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>

#include "ui/settings_store.h"
#include "ui/window_pos_save.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

class LayoutTest : public UiTest {
 protected:
  // A window with a control nested in a panel.
  struct Form {
    // The panel and its inner control are owned through their parents and go with window; save is
    // declared after window, which it takes at construction.
    QWidget window;
    QFrame* panel = new QFrame(&window);
    QWidget* inner = new QWidget(panel);
    TWindowPosSave save{&window};
    Form() {
      panel->setObjectName("Panel1");
      inner->setObjectName("Inner");
      window.setGeometry(50, 60, 400, 300);
      panel->setGeometry(0, 0, 300, 200);
      inner->setGeometry(10, 20, 30, 40);
      // Keys are prefixed by SubKey, as in Form/InnerWidth; the lowercase "inner" still finds the
      // control named Inner, and "NoSuchControl", having no control, is skipped.
      save.SubKey = "Form";
      save.ImportantComponents = {"inner", "NoSuchControl"};
    }
  };
};

TEST_F(LayoutTest, FirstRunKeepsTheDesign) {
  Form form;
  // With nothing stored, the designed size and control geometry stay and the window is not shown.
  form.save.RestoreLayout(true, true);
  EXPECT_EQ(form.window.size(), QSize(400, 300));
  EXPECT_EQ(form.inner->geometry(), QRect(10, 20, 30, 40));
  EXPECT_FALSE(form.window.isVisible());
}

TEST_F(LayoutTest, SavedLayoutComesBackWithNestedControls) {
  {
    Form form;
    form.window.show();
    form.window.move(70, 80);
    form.window.resize(420, 310);
    form.inner->setGeometry(11, 22, 33, 44);
    form.inner->hide();
    // Saved while shown, so Visible is stored as 1, while the hidden control's own state is kept
    // too.
    form.save.SaveLayout();
  }
  auto settings = Settings();
  EXPECT_EQ(settings->value("Form/InnerWidth").toString(), "33");
  EXPECT_EQ(settings->value("Form/Visible").toString(), "1");
  EXPECT_FALSE(settings->contains("Form/NoSuchControlWidth"));

  Form form;
  form.save.RestoreLayout(true, true);
  EXPECT_EQ(form.window.size(), QSize(420, 310));
  EXPECT_EQ(form.inner->geometry(), QRect(11, 22, 33, 44));
  EXPECT_FALSE(form.inner->isVisibleTo(form.panel));
  // A stored visibility opens only a window that asks for it (the log window).
  EXPECT_FALSE(form.window.isVisible());
  Form log;
  // RestoreVisibility is what lets the stored Visible of 1 show this form.
  log.save.RestoreVisibility = true;
  log.save.RestoreLayout(true, true);
  EXPECT_TRUE(log.window.isVisible());
}

// Each case writes absurd values, then restores into a window with a 200x150 minimum; the result
// must fit the screen and be no smaller than that minimum.
TEST_F(LayoutTest, AbsurdStoredValuesGiveAWindowOnTheScreen) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char *left, *top, *width, *height, *fontSize;
    bool keepsPlace;  // the stored position is usable as it stands
    int fontPixels;   // 0: the designed font
  } cases[] = {
      {"70", "80", "420", "310", "-11", true, 11},
      {"-50000", "-50000", "400", "300", "-500", false, 0},
      {"99999", "80", "400", "300", "0", false, 0},
      {"70", "-500", "400", "300", "-5", false, 0},        // the title bar above the screen
      {"70", "80", "100000", "100000", "-72", false, 72},  // no larger than the screen
      {"700", "500", "400", "300", "-11", false, 11},      // reaching over the screen's edge
      {"70", "80", "1", "-7", "x", true, 0},               // no smaller than the minimum
      {"2147483647", "-2147483648", "2147483647", "2147483647", "-2147483648", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.left << "," << c.top << " " << c.width << "x" << c.height);
    {
      auto settings = Settings();
      settings->setValue("Form/Left", c.left);
      settings->setValue("Form/Top", c.top);
      settings->setValue("Form/Width", c.width);
      settings->setValue("Form/Height", c.height);
      settings->setValue("Form/FontSize", c.fontSize);
      // The control's values are absurd too; every case expects the designed 10,20 30x40 back, so
      // bad control values are dropped rather than clamped.
      settings->setValue("Form/InnerWidth", "-30");
      settings->setValue("Form/InnerLeft", "99999999");
    }
    Form form;
    form.window.setMinimumSize(200, 150);
    // Read before restoring, for the cases whose stored font size is rejected.
    const int designedFont = form.window.font().pixelSize();
    form.save.RestoreLayout(true, true);
    const QRect placed = form.window.geometry();
    EXPECT_GE(placed.width(), 200);
    EXPECT_GE(placed.height(), 150);
    EXPECT_LE(placed.width(), screen.width());
    EXPECT_LE(placed.height(), screen.height());
    // The whole rectangle must lie in the available area, not only its top left corner.
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
    if (c.keepsPlace) {
      EXPECT_EQ(placed.topLeft(), QPoint(70, 80));
    }
    // A stored size of -N gives N pixels, as -11 gives 11 and -72 gives 72, while 0, -5, -500, x
    // and the int minimum keep the designed font.
    EXPECT_EQ(form.window.font().pixelSize(), c.fontPixels ? c.fontPixels : designedFont);
    EXPECT_EQ(form.inner->geometry(), QRect(10, 20, 30, 40));
  }
}

// A fixed-size window stores its position and its controls but no Width, since its size cannot
// change.
TEST_F(LayoutTest, FixedBorderKeepsItsSizeButNotItsControlsSizes) {
  {
    Form form;
    form.window.setFixedSize(400, 300);
    form.save.SaveLayout();
  }
  auto settings = Settings();
  EXPECT_FALSE(settings->contains("Form/Width"));
  EXPECT_TRUE(settings->contains("Form/Left"));
  EXPECT_TRUE(settings->contains("Form/InnerWidth"));
}

// "wide" is ignored and keeps the width of 400, while the Height and FontSize beside it still
// apply.
TEST_F(LayoutTest, ValuesThatAreNoNumbersKeepTheCurrentOnes) {
  {
    auto settings = Settings();
    settings->setValue("Form/Width", "wide");
    settings->setValue("Form/Height", "250");
    settings->setValue("Form/FontSize", "-11");
  }
  Form form;
  form.save.RestoreLayout(true, true);
  EXPECT_EQ(form.window.width(), 400);
  EXPECT_EQ(form.window.height(), 250);
  EXPECT_EQ(form.window.font().pixelSize(), 11);
}

class LogFormTest : public UiTest {};

TEST_F(LogFormTest, ClearCopyAndTheContextMenu) {
  TFLogForm log;
  log.AddLine("first");
  log.AddLine("second");
  log.btnClear->click();
  EXPECT_TRUE(log.Memo1->toPlainText().isEmpty());
  log.AddLine("after clear");
  const QRegularExpression line("^\\d\\d:\\d\\d:\\d\\d  after clear$");  // after its time
  EXPECT_TRUE(line.match(log.Memo1->toPlainText()).hasMatch())
      << log.Memo1->toPlainText().toStdString();

  log.SelectAll1->trigger();
  log.Copy1->trigger();
  EXPECT_TRUE(line.match(QApplication::clipboard()->text()).hasMatch());
  // Copy takes the selected text; the actions that would change the log are disabled.
  for (QAction* off : {log.Undo1, log.Cut1, log.Paste1, log.Delete1})
    EXPECT_FALSE(off->isEnabled()) << off->text().toStdString();
  EXPECT_EQ(log.Copy1->shortcut(), QKeySequence("Ctrl+C"));
}

TEST_F(LogFormTest, OpeningAMinimizedLogRestoresItAndClosingOnlyHides) {
  TFLogForm log;
  log.AddLine("kept");
  log.show();
  log.showMinimized();
  // ShowLog must also undo the minimised state, not only make the form visible.
  log.ShowLog();
  EXPECT_TRUE(log.isVisible());
  EXPECT_FALSE(log.isMinimized());
  // OK hides the form and keeps its lines.
  log.btnOK->click();
  EXPECT_FALSE(log.isVisible());
  EXPECT_TRUE(log.Memo1->toPlainText().endsWith("  kept"));
}

TEST_F(LogFormTest, ALogOpenAtCloseComesBackAtTheNextStart) {
  {
    TFLogForm log;
    // Only CloseForm stores the log's visibility, and the state at that call decides whether the
    // next form opens shown.
    log.ShowLog();
    log.CloseForm();  // the main window's close path
  }
  {
    TFLogForm log;
    EXPECT_TRUE(log.isVisible());
  }
  {
    TFLogForm log;
    log.ShowLog();
    // Esc hides the log first, so the CloseForm after it stores it as hidden.
    log.reject();     // Esc
    log.CloseForm();  // the main window's close path, on a hidden log
  }
  TFLogForm log;
  EXPECT_FALSE(log.isVisible());
}

}  // namespace
}  // namespace tessel::testing
