// The folder tree's places and model: the places people keep files come
// first, the file system follows without its pseudo file systems, folders
// appear and go as they do on disk, and the window keeps its transfer folder
// selected through it all.

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileSystemModel>
#include <QTreeView>
#include <filesystem>
#include <fstream>

#include "ui/folder_tree_model.h"
#include "ui/places.h"
#include "ui_fixture.h"

namespace tessel {

void PrintTo(const Place& place, std::ostream* out) {
  *out << int(place.kind) << " " << place.path.toStdString() << " \"" << place.label.toStdString()
       << "\"";
}

namespace testing {
namespace {

namespace fs = std::filesystem;

QString Q(const fs::path& path) {
  return QString::fromStdString(path.string());
}

class FolderTreeTest : public WindowTest {
 protected:
  FolderTreeTest() {
    // The standard folders follow the home folder unless a user-dirs file says otherwise.
    config = dir / "config";
    fs::create_directories(config);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    savedConfig = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  }
  ~FolderTreeTest() override {
    window.reset();
    if (savedConfig)
      ::setenv("XDG_CONFIG_HOME", savedConfig->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }

  // The top rows as "label path".
  static std::vector<std::string> TopRows(const QAbstractItemModel& model) {
    std::vector<std::string> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex index = model.index(row, 0);
      rows.push_back(index.data().toString().toStdString() + " " +
                     index.data(QFileSystemModel::FilePathRole).toString().toStdString());
    }
    return rows;
  }
  static QStringList Children(QAbstractItemModel& model, const QModelIndex& parent) {
    if (model.canFetchMore(parent))
      model.fetchMore(parent);
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row)
      names << model.index(row, 0, parent).data(QFileSystemModel::FileNameRole).toString();
    return names;
  }

  fs::path config;
  std::optional<std::string> savedConfig;
};

TEST_F(FolderTreeTest, PlacesComeFirstEachOnceAndOnlyWhereTheyAre) {
  for (const char* name : {"Tessel", "Documents", "Downloads"}) fs::create_directories(home / name);
  const QStringList roots = {"/"};
  const std::vector<Volume> volumes = {
      {"/", ""},
      {"/boot", "boot"},
      {"/run/media/ann/CARD", ""},
      {"/media/ann/STICK", "Holiday"},
      {"/proc", ""},
      {"/mnt/backup", "backup"},
  };
  const std::vector<Place> expected = {
      {PlaceKind::Transfer, Q(home / "Tessel"), "Tessel"},
      {PlaceKind::Home, Q(home), "Home"},
      {PlaceKind::Documents, Q(home / "Documents"), "Documents"},
      {PlaceKind::Downloads, Q(home / "Downloads"), "Downloads"},
      {PlaceKind::Media, "/media/ann/STICK", "Holiday"},
      {PlaceKind::Media, "/run/media/ann/CARD", "CARD"},
      {PlaceKind::FileSystem, "/", "File System"},
  };
  // No Desktop folder: no Desktop place.
  EXPECT_EQ(UserPlaces(Q(home / "Tessel") + "/", volumes, roots), expected);

  // A desktop that is the home folder itself is shown once, as Home; a
  // transfer folder that does not exist is not shown.
  std::ofstream(config / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME\"\n";
  const std::vector<Place> places = UserPlaces(Q(home / "Missing"), {}, roots);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].kind, PlaceKind::Home);
  EXPECT_EQ(places[3].kind, PlaceKind::FileSystem);
}

TEST_F(FolderTreeTest, TheFileSystemFollowsWithoutItsPseudoFileSystems) {
  FolderTreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  fs::create_directories(home / "Tessel" / "sub");
  model.SetPlaces(UserPlaces(Q(home / "Tessel"), {}, {"/"}));
  ASSERT_EQ(TopRows(model), (std::vector<std::string>{"Tessel " + (home / "Tessel").string(),
                                                      "Home " + home.string(), "File System /"}));
  const QModelIndex root = model.index(2, 0);
  const QStringList top = Children(model, root);
  for (const char* shown : {"etc", "tmp", "usr"}) EXPECT_TRUE(top.contains(shown)) << shown;
  for (const char* pseudo : {"proc", "sys", "dev", "run"}) {
    EXPECT_FALSE(top.contains(pseudo)) << pseudo;
    EXPECT_FALSE(model.index(QString("/") + pseudo).isValid()) << pseudo;
  }
  EXPECT_FALSE(model.index("/proc/self").isValid());
  // A folder is found below the deepest place that holds it.
  const QModelIndex sub = model.index(Q(home / "Tessel" / "sub"));
  ASSERT_TRUE(sub.isValid());
  EXPECT_EQ(sub.parent(), model.index(0, 0));
  EXPECT_EQ(model.filePath(sub), Q(home / "Tessel" / "sub"));
  EXPECT_EQ(model.index(Q(home)), model.index(1, 0));
  // Hidden folders and files are not shown; a name is a folder's, not a path.
  fs::create_directories(home / ".config");
  std::ofstream(home / "notes.txt") << "x";
  fs::create_directories(home / "Paketts");
  model.Refresh(model.index(1, 0));
  EXPECT_EQ(Children(model, model.index(1, 0)), (QStringList{"Paketts", "Tessel"}));
  EXPECT_FALSE(model.index(Q(home / ".config")).isValid());
  EXPECT_EQ(model.data(model.index(Q(home / "Paketts")), Qt::DisplayRole).toString(), "Paketts");
  // The places are named where they are shown, never renamed there.
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
  model.setReadOnly(false);
  EXPECT_TRUE(model.flags(sub) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
}

TEST_F(FolderTreeTest, FoldersComeAndGoAsOnDiskInEveryPlaceThatShowsThem) {
  FolderTreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const fs::path transfers = home / "Tessel";
  fs::create_directories(transfers / "b");
  model.SetPlaces(UserPlaces(Q(transfers), {}, {}));
  // The transfer folder shows as a place and again inside Home.
  const QModelIndex place = model.index(0, 0);
  const QModelIndex inHome =
      model.index(Children(model, model.index(1, 0)).indexOf("Tessel"), 0, model.index(1, 0));
  ASSERT_TRUE(inHome.isValid());
  for (const QModelIndex& shown : {place, inHome})
    EXPECT_EQ(Children(model, shown), QStringList{"b"});
  const QPersistentModelIndex b(model.index(0, 0, place));

  fs::create_directories(transfers / "a");
  fs::create_directories(transfers / "c10");
  fs::create_directories(transfers / "c9");
  const QStringList made = {"a", "b", "c9", "c10"};  // numbers in their order
  for (const QModelIndex& shown : {place, inHome})
    EXPECT_TRUE(WaitUntil([&] { return Children(model, shown) == made; }, 3000))
        << Children(model, shown).join(",").toStdString();
  EXPECT_EQ(b.row(), 1);  // the rows that stay are the same rows

  fs::remove(transfers / "b");
  const QStringList left = {"a", "c9", "c10"};
  for (const QModelIndex& shown : {place, inHome})
    EXPECT_TRUE(WaitUntil([&] { return Children(model, shown) == left; }, 3000));
  EXPECT_FALSE(b.isValid());
}

TEST_F(FolderTreeTest, NewPlacesLeaveTheRowsThatStayAsTheyWere) {
  FolderTreeModel model;
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  fs::create_directories(home / "Tessel" / "sub");
  QTreeView view;
  view.setModel(&model);
  model.SetPlaces(UserPlaces(Q(home / "Tessel"), {}, {"/"}));
  const QModelIndex sub = model.index(Q(home / "Tessel" / "sub"));
  view.expand(sub.parent());
  view.setCurrentIndex(sub);
  // A stick is plugged in, then taken out again.
  const Volume stick{"/media/ann/STICK", "STICK"};
  for (const std::vector<Volume>& volumes : {std::vector<Volume>{stick}, std::vector<Volume>{}}) {
    model.SetPlaces(UserPlaces(Q(home / "Tessel"), volumes, {"/"}));
    EXPECT_EQ(model.rowCount(), volumes.empty() ? 3 : 4);
    EXPECT_EQ(view.currentIndex(), sub);
    EXPECT_TRUE(view.isExpanded(sub.parent()));
  }
}

// At a first start the transfer folder is a place of its own, selected, and
// the file system below the places shows no /proc.
TEST_F(FolderTreeTest, TheWindowShowsThePlacesFirstAndKeepsItsTransferFolder) {
  fs::create_directories(home / "Desktop");
  TFVelaDir& w = Make();
  QAbstractItemModel& model = *w.ShellTreeView1->model();
  const fs::path transfers = home / "Tessel";
  EXPECT_EQ(TopRows(model),
            (std::vector<std::string>{"Tessel " + transfers.string(), "Home " + home.string(),
                                      "Desktop " + (home / "Desktop").string(), "File System /"}));
  EXPECT_EQ(w.ShellTreeView1->currentIndex(), model.index(0, 0));
  EXPECT_EQ(w.Server().Folder(), transfers.string());
  EXPECT_FALSE(Children(model, model.index(3, 0)).contains("proc"));

  // A place that goes while it is the transfer folder leaves the transfers
  // in the transfer folder, not in the place that happened to be next.
  ASSERT_TRUE(w.SelectFolder((home / "Desktop").string()));
  EXPECT_EQ(w.Server().Folder(), (home / "Desktop").string());
  fs::remove(home / "Desktop");
  w.RefreshPlaces();
  EXPECT_EQ(TopRows(model).size(), 3u);
  EXPECT_EQ(w.TreeFolder(), transfers.string());
  EXPECT_EQ(w.Server().Folder(), transfers.string());
}

}  // namespace
}  // namespace testing
}  // namespace tessel
