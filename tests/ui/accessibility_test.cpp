// What a screen reader and a keyboard user need of the window and its
// dialogs: every control they can move to has a name, every menu item has
// one, a combo box is labelled; Tab follows the layout and leaves every
// control again; the connection list, no tab stop, opens from the keyboard.
// Checked through Qt's accessibility interfaces, without a desktop;
// tests/accessibility walks the running program through the real bus.

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTest>
#include <functional>
#include <set>

#include "ui/capture_form.h"
#include "ui/download_form.h"
#include "ui/help_viewer.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

QString NameOf(const QObject* object) {
  if (!object)
    return "?";
  return object->objectName().isEmpty() ? QString(object->metaObject()->className())
                                        : object->objectName();
}

bool ItemView(QAccessible::Role role) {
  return role == QAccessible::Tree || role == QAccessible::Table || role == QAccessible::List;
}

// One line per fault, naming the window and the control's path from it.
void CollectNamingProblems(QAccessibleInterface* node, const QString& path, const QString& window,
                           std::set<std::string>& found) {
  if (!node)
    return;
  const QAccessible::Role role = node->role();
  const QAccessible::State state = node->state();
  const bool nameless = node->text(QAccessible::Name).trimmed().isEmpty();
  const std::string where = (window + ": " + path).toStdString();
  if (role == QAccessible::MenuItem && nameless)
    found.insert(where + " is a menu item without a name");
  else if (state.focusable && !state.invisible && nameless)
    found.insert(where + " can take the focus but has no name");
  // On Linux a combo box's name is the item it shows; its label names it.
  if (role == QAccessible::ComboBox && !state.invisible &&
      node->relations(QAccessible::Label).isEmpty())
    found.insert(where + " is a combo box without a label");
  if (ItemView(role))
    return;
  for (int i = 0; i < node->childCount(); ++i) {
    QAccessibleInterface* child = node->child(i);
    if (child)
      CollectNamingProblems(child, path + "/" + NameOf(child->object()), window, found);
  }
}

std::set<std::string> NamingProblems(QWidget* window) {
  std::set<std::string> found;
  const QString title = NameOf(window);
  CollectNamingProblems(QAccessible::queryAccessibleInterface(window), title, title, found);
  // Context menus are windows of their own, not children in the tree.
  for (QMenu* menu : window->findChildren<QMenu*>())
    CollectNamingProblems(QAccessible::queryAccessibleInterface(menu), NameOf(menu), title, found);
  return found;
}

// The controls Tab visits from the focused one until the focus comes back
// to it; a control that keeps the focus for many presses is a trap.
std::vector<QString> TabChain(QWidget* window) {
  std::vector<QString> chain;
  QWidget* first = QApplication::focusWidget();
  if (!first)
    return {"(no focus in " + NameOf(window) + ")"};
  chain.push_back(NameOf(first));
  QWidget* current = first;
  // A browser moves through its links first: each holds the focus for a press.
  for (int stay = 0; stay < 60;) {
    QTest::keyClick(current, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    if (next == current) {
      ++stay;
      continue;
    }
    stay = 0;
    if (next == first || !next)
      return chain;
    chain.push_back(NameOf(next));
    current = next;
  }
  chain.push_back("(trapped)");
  return chain;
}

class AccessibilityTest : public WindowTest {
 protected:
  // The window shown and ready, its poll stopped (without a calculator it would
  // leave the ready state) and the log unlocked, so the log button shows too.
  TFVelaDir& Shown() {
    TFVelaDir& w = Make();
    w.Timer2.stop();
    w.resize(1000, 500);  // room for the log button on the tool bar
    w.show();
    w.SetDisplayState(dsReady);
    for (const char* key : {"l", "o", "g"}) w.FormKeyPress(key);
    log.hide();
    return w;
  }

  static void Activate(QWidget* window) {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << NameOf(window).toStdString();
  }

  HelpViewer& Viewer() { return *window->findChild<HelpViewer*>("HelpViewer"); }
  TFCapture& Capture() { return *window->findChild<TFCapture*>("TFCapture"); }
  TFDownLd& Instructions() { return *window->findChild<TFDownLd*>("TFDownLd"); }
};

TEST_F(AccessibilityTest, EveryControlThatTakesTheFocusAndEveryMenuItemHasAName) {
  TFVelaDir& w = Shown();
  struct Case {
    const char* what;
    std::function<QWidget*()> open;
  } cases[] = {
      {"the main window, ready", [&] { return &w; }},
      {"the main window with the connection list open",
       [&] {
         w.ComboBox1->showPopup();
         EXPECT_TRUE(WaitUntil([&] { return w.ComboBox1->view()->isVisible(); }, 2000));
         return &w;
       }},
      {"the main window without a calculator",
       [&] {
         w.SetDisplayState(dsNoDevice);
         return &w;
       }},
      {"the log window",
       [&] {
         log.ShowLog();
         return &log;
       }},
      {"the About box",
       [&] {
         about.show();
         return &about;
       }},
      {"the status dialog",
       [&] {
         status.Start("Receiving NOTES.TXT", true);
         return &status;
       }},
      {"the calculator instructions",
       [&] {
         Instructions().show();
         return &Instructions();
       }},
      {"the screen capture window",
       [&] {
         Capture().show();
         return &Capture();
       }},
      {"the help viewer with search results",
       [&] {
         Viewer().ShowContents();
         Viewer().SearchField->setText("calculator");
         return &Viewer();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* shown = c.open();
    Serve(50);
    EXPECT_EQ(NamingProblems(shown), std::set<std::string>{});
    if (shown != &w)
      shown->hide();
    w.ComboBox1->hidePopup();
  }
}

TEST_F(AccessibilityTest, TabFollowsTheLayoutAndLeavesEveryControl) {
  TFVelaDir& w = Shown();
  ASSERT_TRUE(ActivateAfterAbout(w));
  struct Case {
    const char* what;
    std::function<QWidget*()> open;
    QWidget* start;
    std::vector<QString> chain;
  } cases[] = {
      {"the main window",
       [&] { return &w; },
       w.btnLog,
       {"btnLog", "ShellTreeView1", "ShellListView1"}},
      {"the log window", [&] { return &log; }, log.Memo1, {"Memo1", "btnClear", "btnOK"}},
      {"the calculator instructions",
       [&] { return &Instructions(); },
       Instructions().btnOK,
       {"btnOK", "btnCancel"}},
      {"the screen capture window",
       [&] { return &Capture(); },
       Capture().trkbBorder,
       {"trkbBorder", "cmbZoom", "btnCopy", "btnSave", "btnClose"}},
      {"the help viewer with search results",
       [&] {
         Viewer().ShowContents();
         Viewer().SearchField->setText("calculator");
         return &Viewer();
       },
       nullptr,
       {"btnHelpContents", "HelpSearch", "HelpSearchResults", "HelpBrowser"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget* shown = c.open();
    Activate(shown);
    QWidget* start = c.start ? c.start : shown->findChild<QWidget*>(c.chain.front());
    start->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(WaitUntil([&] { return start->hasFocus(); }, 2000));
    EXPECT_EQ(TabChain(shown), c.chain);
    if (shown != &w)
      shown->hide();
  }
}

// A screen reader reads a window's parts in the order of its tree.
TEST_F(AccessibilityTest, TheFolderTreeIsReadBeforeTheFileList) {
  TFVelaDir& w = Shown();
  QAccessibleInterface* panes = QAccessible::queryAccessibleInterface(w.Splitter1);
  std::vector<QString> order;
  for (int i = 0; i < panes->childCount(); ++i)
    if (ItemView(panes->child(i)->role()))
      order.push_back(NameOf(panes->child(i)->object()));
  EXPECT_EQ(order, (std::vector<QString>{"ShellTreeView1", "ShellListView1"}));
}

TEST_F(AccessibilityTest, CtrlLOpensTheConnectionListUnlessATransferHoldsTheLink) {
  TFVelaDir& w = Shown();
  ASSERT_TRUE(ActivateAfterAbout(w));
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  ASSERT_TRUE(WaitUntil([&] { return w.ComboBox1->view()->isVisible(); }, 2000));
  QTest::keyClick(w.ComboBox1->view(), Qt::Key_Escape);
  EXPECT_TRUE(WaitUntil([&] { return !w.ComboBox1->view()->isVisible(); }, 2000));

  w.SetDisplayState(dsBusy);
  QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
  Serve(100);
  EXPECT_FALSE(w.ComboBox1->view()->isVisible());
}

}  // namespace
}  // namespace tessel::testing
