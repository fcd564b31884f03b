// The folder commands on real folders: New Folder, Rename in place in the tree
// and the list, Delete to the trash, their refusals and errors, the keys and
// the context menu.

#include <QAbstractItemView>
#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "ui/confirm_box.h"
#include "ui/folder_commands.h"
#include "ui/folder_names.h"
#include "ui_fixture.h"

namespace tessel::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own home folder under the test folder, with XDG_DATA_HOME pointing inside it.
// This puts the trash on the same drive as the test's files. Every confirmation is recorded in
// `questions` and answered with `answer`, so no real dialog opens.
class FolderCommandsTest : public WindowTest {
 protected:
  FolderCommandsTest() {
    // The trash lies in the home folder's data folder, on the same drive as the test's files.
    home = fs::path(dir / "home");
    fs::create_directories(home / "data");
    // SaveEnv records the earlier value before overriding it, so the destructor can put the
    // environment back as it was.
    SaveEnv("HOME", home.string());
    SaveEnv("XDG_DATA_HOME", (home / "data").string());
    pc = fs::path(dir / "pc");
    fs::create_directories(pc);
    // The text is recorded as "caption: text", which the Delete tests compare whole. `answer` is
    // read at call time, so a test can flip it between two triggers.
    SetConfirmAnswerer([this](const std::string& caption, const std::string& text) {
      questions.push_back(caption + ": " + text);
      return answer;
    });
  }
  // The answerer captures `this`, so it is removed before anything else goes. Variables that were
  // absent before the test are unset again rather than left with an empty value.
  ~FolderCommandsTest() override {
    SetConfirmAnswerer({});
    window.reset();
    // The saved entries are replayed in the order they were recorded. This also undoes the direct
    // setenv of XDG_DATA_HOME in the trash-failure test, since the constructor already saved that
    // variable.
    for (const auto& [name, value] : savedEnv) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  // Each call appends one entry, whether or not the variable existed; a null optional marks a
  // variable that was not set.
  void SaveEnv(const std::string& name, const std::string& value) {
    const char* old = ::getenv(name.c_str());
    savedEnv.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
  }

  // The window is shown and selects the folder before being put into dsReady, so the commands act
  // on that folder. EXPECT rather than ASSERT lets the window be returned even when a step fails.
  TFVelaDir& Ready(const fs::path& folder) {
    TFVelaDir& w = Make();
    w.Timer2.stop();  // no poll: without a calculator it would leave the ready state
    w.show();
    EXPECT_TRUE(ActivateAfterAbout(w));
    EXPECT_TRUE(w.SelectFolder(folder.string()));
    w.SetDisplayState(dsReady);
    return w;
  }
  // The temporary stream is closed at the end of the statement. The file exists with one byte when
  // Touch returns, and an existing file is truncated.
  static void Touch(const fs::path& file) { std::ofstream(file) << "x"; }
  // This is null when the list's model is not a QFileSystemModel.
  QFileSystemModel* ListModel() {
    return qobject_cast<QFileSystemModel*>(window->ShellListView1->model());
  }
  // A click on the list item, as the mouse gives it.
  void ClickListItem(const fs::path& item) {
    QModelIndex index;
    // The model fills directories in the background, so the item's index stays invalid until it
    // has been read. The wait allows up to 5000 ms.
    ASSERT_TRUE(WaitUntil(
        [&] {
          index = ListModel()->index(QString::fromStdString(item.string()));
          return index.isValid();
        },
        5000));
    // The click lands on the centre of the item's rectangle in viewport coordinates, the way a
    // real mouse click reaches the view.
    const QRect rect = window->ShellListView1->visualRect(index);
    QTest::mouseClick(window->ShellListView1->viewport(), Qt::LeftButton, {}, rect.center());
    // The click must make the item the one the commands act on; otherwise the rest of the test
    // would act on the folder.
    ASSERT_EQ(window->CurrentPath(), item.string());
  }
  // The open editor; closed ones linger until the event loop deletes them.
  static QLineEdit* OpenEditor(QAbstractItemView* view) {
    // Editors are looked for only among the viewport's children, which is where item views place
    // their delegate editors.
    for (QLineEdit* editor : view->viewport()->findChildren<QLineEdit*>())
      if (editor->isVisible())
        return editor;
    return nullptr;
  }
  static bool EditorOpen(QAbstractItemView* view) { return OpenEditor(view) != nullptr; }
  // After up to 2000 ms this gives null if no editor has opened. The wait's result is ignored, and
  // the callers assert on the pointer instead.
  QLineEdit* Editor(QAbstractItemView* view) {
    WaitUntil([&] { return EditorOpen(view); }, 2000);
    return OpenEditor(view);
  }
  // Types a name into the open editor and confirms it with Enter.
  void EnterName(QAbstractItemView* view, const QString& name) {
    QLineEdit* editor = Editor(view);
    ASSERT_NE(editor, nullptr);
    editor->setText(name);
    // Return is sent straight to the editor, so it does not depend on which widget has the
    // keyboard focus.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(editor, &enter);
    WaitUntil([&] { return !EditorOpen(view); }, 2000);
    Serve(50);  // the rename runs once the editor has closed
  }
  // This follows the freedesktop trash layout: trashed items go under $XDG_DATA_HOME/Trash/files
  // with their own names.
  fs::path Trash() const { return home / "data" / "Trash" / "files"; }
  // The folder's node below the file system's top row, not below a place.
  QModelIndex InTheFileSystem(const fs::path& folder) {
    QAbstractItemModel* model = window->ShellTreeView1->model();
    QModelIndex node;
    // The tree also holds places such as home at its top. Only the row whose path is "/" leads
    // down through the file system itself.
    for (int row = 0; row < model->rowCount(); ++row)
      if (model->index(row, 0).data(QFileSystemModel::FilePathRole).toString() == "/")
        node = model->index(row, 0);
    // The walk goes down one component of the absolute path at a time. For example, /tmp/x/home
    // passes through tmp, then x, then home below the "/" row.
    for (const fs::path& name : folder.relative_path()) {
      // fetchMore asks the model to load the children of a node it has not opened yet, before its
      // rows are searched.
      if (model->canFetchMore(node))
        model->fetchMore(node);
      QModelIndex child;
      for (int row = 0; row < model->rowCount(node); ++row)
        if (model->index(row, 0, node).data(QFileSystemModel::FileNameRole).toString() ==
            QString::fromStdString(name.string()))
          child = model->index(row, 0, node);
      node = child;
    }
    return node;
  }

  fs::path home, pc;
  bool answer = true;
  std::vector<std::string> questions;
  std::vector<std::pair<std::string, std::optional<std::string>>> savedEnv;
};

// Each case is traced this way: with "New Folder" and "New Folder (2)" taken, the first free name
// is "New Folder (3)". With only a file called "New Folder", the folder gets "(2)".
TEST_F(FolderCommandsTest, NewFolderTakesTheFirstFreeNameAndOpensItForItsName) {
  struct Case {
    std::vector<std::string> folders, files;
    std::string created;
  } cases[] = {
      {{}, {}, "New Folder"},
      {{"New Folder", "New Folder (2)"}, {}, "New Folder (3)"},
      {{}, {"New Folder"}, "New Folder (2)"},  // a file takes the name too
  };
  for (const Case& c : cases) {
    // Every case works in its own folder, named after the expected result, so the folders of
    // earlier cases do not take any names.
    const fs::path base = pc / ("case" + c.created);
    fs::create_directories(base);
    for (const auto& name : c.folders) fs::create_directory(base / name);
    for (const auto& name : c.files) Touch(base / name);
    TFVelaDir& w = Ready(base);
    w.tbtnNewFolder->trigger();
    EXPECT_TRUE(fs::is_directory(base / c.created)) << c.created;
    EXPECT_EQ(w.TreeFolder(), (base / c.created).string());
    EXPECT_NE(Editor(w.ShellTreeView1), nullptr);
    EXPECT_TRUE(boxes.empty());
    // The window is destroyed after each case, so the next Ready builds a fresh one on the next
    // case's folder.
    window.reset();
  }
}

TEST_F(FolderCommandsTest, ANewFolderNamedInPlaceIsRenamedAndItsParentBecomesTheFolder) {
  TFVelaDir& w = Ready(pc);
  w.mnuNewFolder->trigger();
  EnterName(w.ShellTreeView1, "Paketts");
  EXPECT_TRUE(fs::is_directory(pc / "Paketts"));
  EXPECT_FALSE(fs::exists(pc / "New Folder"));
  // After the in-place rename, both the tree and the server are back on the parent folder, not on
  // the new folder.
  EXPECT_EQ(w.TreeFolder(), pc.string());
  EXPECT_EQ(w.Server().Folder(), pc.string());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FolderCommandsTest, NewFolderWhereNothingMayBeCreatedSaysWhy) {
  // Not even root may create a folder in one that has gone (the tree has not
  // heard of it yet: no events were served since).
  const fs::path gone = pc / "gone";
  fs::create_directory(gone);
  TFVelaDir& w = Ready(gone);
  // The folder is removed after it was selected, with no events served in between. The window
  // therefore still believes the folder exists.
  fs::remove(gone);
  w.mnuNewFolder->trigger();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Error: The folder \"" + (gone / "New Folder").string() +
                          "\" could not be created: "),
            std::string::npos)
      << boxes[0];
  // When creation fails, no name editor is left open.
  EXPECT_FALSE(EditorOpen(w.ShellTreeView1));
}

TEST_F(FolderCommandsTest, RenameEditsTheClickedListItemOrTheTreeFolder) {
  fs::create_directory(pc / "sub");
  Touch(pc / "a.txt");
  TFVelaDir& w = Ready(pc);
  ClickListItem(pc / "a.txt");
  w.mnuRename->trigger();
  EXPECT_NE(Editor(w.ShellListView1), nullptr);
  EnterName(w.ShellListView1, "b.txt");
  EXPECT_TRUE(fs::exists(pc / "b.txt"));
  EXPECT_FALSE(fs::exists(pc / "a.txt"));
  // The renamed item stays current under its new path, so further commands act on b.txt.
  EXPECT_EQ(w.CurrentPath(), (pc / "b.txt").string());  // still the item the commands act on
  EXPECT_EQ(w.TreeFolder(), pc.string());

  // The second half renames a folder from the tree. Afterwards, the tree and server move to the
  // parent of the renamed folder.
  ASSERT_TRUE(w.SelectFolder((pc / "sub").string()));
  w.mnuRename->trigger();
  EXPECT_NE(Editor(w.ShellTreeView1), nullptr);
  EnterName(w.ShellTreeView1, "sub2");
  EXPECT_TRUE(fs::is_directory(pc / "sub2"));
  EXPECT_EQ(w.TreeFolder(), pc.string());
  EXPECT_EQ(w.Server().Folder(), pc.string());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FolderCommandsTest, ARefusedNameIsReportedAndChangesNothing) {
  struct Case {
    QString name;
    std::string says;
  } cases[] = {
      {"taken.txt", "A folder or file named \"taken.txt\" already exists in"},
      {"a/b", "cannot contain \"/\""},
      {"..", "\"..\" cannot be used as a name"},
      {"bad\nname", "contains a control character"},
  };
  Touch(pc / "a.txt");
  Touch(pc / "taken.txt");
  TFVelaDir& w = Ready(pc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    boxes.clear();
    ClickListItem(pc / "a.txt");
    w.mnuRename->trigger();
    EnterName(w.ShellListView1, c.name);
    ASSERT_EQ(boxes.size(), 1u) << c.says;
    EXPECT_NE(boxes[0].find("Error: "), std::string::npos);
    EXPECT_NE(boxes[0].find(c.says), std::string::npos) << boxes[0];
    EXPECT_TRUE(fs::exists(pc / "a.txt"));
    // Exactly two entries, a.txt and taken.txt, show that a refused name neither renamed nor
    // created anything.
    EXPECT_EQ(std::distance(fs::directory_iterator(pc), fs::directory_iterator()), 2);
  }
  // An empty name or the same name is no rename at all.
  boxes.clear();
  // a.txt is still current from the last case, so Rename opens on it again without another click.
  for (const QString& name : {QString(), QString("a.txt")}) {
    SCOPED_TRACE(name.toStdString());
    w.mnuRename->trigger();
    EnterName(w.ShellListView1, name);
  }
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(fs::exists(pc / "a.txt"));
}

TEST_F(FolderCommandsTest, DeleteAsksNamingTheFolderAndMovesItToTheTrash) {
  const fs::path old = pc / "old";
  fs::create_directories(old / "inner");
  Touch(old / "inner" / "keep.txt");
  TFVelaDir& w = Ready(old);

  // The first answer is no: the question is still recorded, but the folder and its contents stay
  // in place.
  answer = false;
  w.mnuDelete->trigger();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "Delete: Move the folder \"" + old.string() + "\" and everything in it to the trash?");
  EXPECT_TRUE(fs::exists(old / "inner" / "keep.txt"));

  answer = true;
  w.mnuDelete->trigger();
  EXPECT_FALSE(fs::exists(old));
  // The whole subtree arrives in the trash with its inner structure intact.
  EXPECT_TRUE(fs::exists(Trash() / "old" / "inner" / "keep.txt"));
  EXPECT_EQ(w.TreeFolder(), pc.string());
  EXPECT_EQ(w.Server().Folder(), pc.string());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(FolderCommandsTest, DeleteOfAListItemLeavesTheTreeWhereItWas) {
  Touch(pc / "gone.txt");
  TFVelaDir& w = Ready(pc);
  ClickListItem(pc / "gone.txt");
  w.mnuDelete->trigger();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "Delete: Move the file \"" + (pc / "gone.txt").string() + "\" to the trash?");
  EXPECT_FALSE(fs::exists(pc / "gone.txt"));
  EXPECT_TRUE(fs::exists(Trash() / "gone.txt"));
  EXPECT_EQ(w.TreeFolder(), pc.string());
  // Deleting a list item moves the current path back to the folder shown in the tree.
  EXPECT_EQ(w.CurrentPath(), pc.string());
}

TEST_F(FolderCommandsTest, DeleteRefusesTheHomeFolderAndTheTopOfTheTree) {
  TFVelaDir& w = Ready(pc);
  // Home is a place at the top of the tree; further down, the file system has it too.
  w.ShellTreeView1->setCurrentIndex(InTheFileSystem(home));
  ASSERT_EQ(w.TreeFolder(), home.string());
  w.mnuDelete->trigger();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0],
            "Error: \"" + home.string() + "\" is your home folder and is not deleted from Tessel.");
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(fs::exists(home));

  // A place, like the file system's top, is not deleted from the tree: nothing happens.
  for (const fs::path& top : {home, fs::path("/")}) {
    SCOPED_TRACE(top);
    boxes.clear();
    ASSERT_TRUE(w.SelectFolder(top.string()));
    // The selection must be a top-level row, which is where a place sits, for the "nothing
    // happens" case to apply.
    ASSERT_FALSE(w.ShellTreeView1->currentIndex().parent().isValid());
    w.mnuDelete->trigger();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fs::exists(top));
  }

  // The root, a relative path and an empty path are each refused. An absolute path inside the test
  // folder is not.
  for (const std::string& path : {std::string("/"), std::string("relative/x"), std::string()})
    EXPECT_FALSE(DeleteRefusal(path).empty()) << path;
  EXPECT_TRUE(DeleteRefusal((pc / "x").string()).empty());
}

TEST_F(FolderCommandsTest, AFolderThatCannotGoToTheTrashStaysAndTheUserIsTold) {
  // No trash can be made under a file; the item must stay where it was, not go elsewhere.
  Touch(dir / "blocker");
  ::setenv("XDG_DATA_HOME", (dir / "blocker/data").c_str(), 1);
  const fs::path keep = pc / "keep";
  fs::create_directory(keep);
  Touch(keep / "file.txt");
  TFVelaDir& w = Ready(keep);
  w.mnuDelete->trigger();
  ASSERT_EQ(questions.size(), 1u);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Error: \"" + keep.string() + "\" could not be moved to the trash: "),
            std::string::npos)
      << boxes[0];
  EXPECT_NE(boxes[0].find("Nothing was deleted."), std::string::npos);
  EXPECT_TRUE(fs::exists(keep / "file.txt"));
  // On failure the tree stays on the folder that could not be deleted.
  EXPECT_EQ(w.TreeFolder(), keep.string());
}

TEST_F(FolderCommandsTest, KeysInTheListDoNothingButRenameAndStillUnlockTheLog) {
  Touch(pc / "a.txt");
  Touch(pc / "b.txt");
  TFVelaDir& w = Ready(pc);
  ClickListItem(pc / "a.txt");
  w.ShellListView1->setFocus();

  // Down leaves the current item unchanged.
  QTest::keyClick(w.ShellListView1, Qt::Key_Down);  // no keyboard navigation of its own
  EXPECT_EQ(w.CurrentPath(), (pc / "a.txt").string());

  QTest::keyClick(w.ShellListView1, Qt::Key_F2);
  ASSERT_NE(Editor(w.ShellListView1), nullptr);
  QLineEdit* editor = Editor(w.ShellListView1);
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  // Typing "log" inside the name editor must not count toward the typed "log" that reveals the
  // log.
  QTest::keyClicks(editor, "log.txt");  // typed into the name, not taken for the unlock
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_TRUE(WaitUntil([&] { return fs::exists(pc / "log.txt"); }, 2000));
  EXPECT_FALSE(w.mnuLogShow->isVisible());

  // Delete is the tree's key: in the list it deletes nothing.
  w.ShellListView1->setFocus();
  // Delete sent to the list asks nothing and removes nothing.
  QTest::keyClick(w.ShellListView1, Qt::Key_Delete);
  Serve(50);
  EXPECT_TRUE(questions.empty());
  EXPECT_TRUE(fs::exists(pc / "log.txt"));
  EXPECT_TRUE(boxes.empty());

  ClickListItem(pc / "b.txt");
  // Typed into the list itself, "log" reveals the log menu entry and the log window without
  // touching the file.
  QTest::keyClicks(w.ShellListView1, "log");
  EXPECT_TRUE(w.mnuLogShow->isVisible());
  EXPECT_TRUE(log.isVisible());
  EXPECT_TRUE(fs::exists(pc / "b.txt"));
}

TEST_F(FolderCommandsTest, DeleteInTheTreeDeletesItsFolderUnlessANameIsBeingEdited) {
  const fs::path old = pc / "old";
  fs::create_directories(old);
  TFVelaDir& w = Ready(old);
  w.ShellTreeView1->setFocus();

  w.mnuRename->trigger();
  ASSERT_NE(Editor(w.ShellTreeView1), nullptr);
  // Delete sent to the tree while its editor is open must leave the folder alone, so no question
  // is asked.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QCoreApplication::sendEvent(w.ShellTreeView1, &press);
  EXPECT_TRUE(questions.empty());
  QTest::keyClick(Editor(w.ShellTreeView1), Qt::Key_Escape);
  ASSERT_TRUE(WaitUntil([&] { return !EditorOpen(w.ShellTreeView1); }, 2000));

  w.ShellTreeView1->setFocus();
  QTest::keyClick(w.ShellTreeView1, Qt::Key_Delete);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0],
            "Delete: Move the folder \"" + old.string() + "\" and everything in it to the trash?");
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(Trash() / "old"));
  EXPECT_EQ(w.TreeFolder(), pc.string());
}

TEST_F(FolderCommandsTest, TheContextMenuOffersTheFolderCommands) {
  Touch(pc / "a.txt");
  TFVelaDir& w = Ready(pc);
  // The request is emitted as the view would emit it. Closed menus with the same name can linger
  // as children, so only the visible one is read. Separators are skipped, and disabled entries get
  // " (off)" appended.
  auto menuEntries = [&](QAbstractItemView* view, const QPoint& at) {
    emit view->customContextMenuRequested(at);
    QStringList entries;
    QMenu* menu = nullptr;
    for (QMenu* candidate : w.findChildren<QMenu*>("FolderContextMenu"))
      if (candidate->isVisible())
        menu = candidate;
    if (!menu)
      return entries;
    for (QAction* action : menu->actions())
      if (!action->isSeparator())
        entries << action->text() + (action->isEnabled() ? "" : " (off)");
    // Closing the menu and serving events before the next call keeps this menu from being found
    // again.
    menu->close();
    Serve(20);
    return entries;
  };
  ClickListItem(pc / "a.txt");
  const QPoint onItem =
      w.ShellListView1
          ->visualRect(ListModel()->index(QString::fromStdString((pc / "a.txt").string())))
          .center();
  EXPECT_EQ(menuEntries(w.ShellListView1, onItem),
            QStringList({"New Folder", "Rena&me", "Delete", "Open in File Manager"}));
  EXPECT_EQ(w.CurrentPath(), (pc / "a.txt").string());

  // Beside the items the commands act on the folder, and there is nothing to rename.
  const QPoint empty(5, w.ShellListView1->viewport()->height() - 5);
  // On an empty spot, Rename and Delete are missing, and the current path falls back to the
  // folder.
  EXPECT_EQ(menuEntries(w.ShellListView1, empty),
            QStringList({"New Folder", "Open in File Manager"}));
  EXPECT_EQ(w.CurrentPath(), pc.string());

  // In the busy state, the folder commands show as disabled, but Open in File Manager stays on.
  w.SetDisplayState(dsBusy);
  w.ShellListView1->setEnabled(true);
  EXPECT_EQ(
      menuEntries(w.ShellListView1, onItem),
      QStringList({"New Folder (off)", "Rena&me (off)", "Delete (off)", "Open in File Manager"}));
}

TEST_F(FolderCommandsTest, OpenInTheFileManagerShowsTheFolderOfTheItem) {
  Touch(pc / "a.txt");
  TFVelaDir& w = Ready(pc);
  QStringList opened;
  // The opener records the folder it is asked to show and reports success, so no real file manager
  // starts.
  SetFileManagerOpener([&](const QString& folder) {
    opened << folder;
    return true;
  });
  ClickListItem(pc / "a.txt");
  emit w.ShellListView1->customContextMenuRequested(
      w.ShellListView1->visualRect(w.ShellListView1->currentIndex()).center());
  QMenu* menu = w.findChild<QMenu*>("FolderContextMenu");
  ASSERT_NE(menu, nullptr);
  QAction* open = menu->findChild<QAction*>("mnuOpenInFileManager");
  ASSERT_NE(open, nullptr);
  open->trigger();
  // The hook captures the local list, so it is removed before the test ends.
  SetFileManagerOpener({});
  // For a file item, the folder shown is the one that holds it, not the file's own path.
  EXPECT_EQ(opened, QStringList({QString::fromStdString(pc.string())}));
}

}  // namespace
}  // namespace tessel::testing
