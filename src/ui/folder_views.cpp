// The folder tree and list of the PC side, and the window's stored settings.

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>

#include "link/usb_id.h"
#include "support/error.h"
#include "ui/folder_names.h"
#include "ui/folder_texts.h"
#include "ui/folder_tree_model.h"
#include "ui/log_form.h"
#include "ui/main_window.h"
#include "ui/places.h"
#include "ui/settings_store.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

// Used when the settings hold no DirWidthSplit.
constexpr int kDefaultTreeWidth = 180;
constexpr int kMinTreeWidth = 50;
// The floor for the list's width, both in setSizes and in the upper bound of the stored tree
// width.
constexpr int kMinListWidth = 100;

}  // namespace

// RefreshPlaces reads the tree's current folder through TreeFolder, so the tree view and its model
// are in place before it runs. The list follows, and both go into the splitter in the order the
// user sees them.
void TFVelaDir::BuildFolderViews() {
  Splitter1 = new QSplitter(Qt::Horizontal, Panel2);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setHandleWidth(4);
  Splitter1->setChildrenCollapsible(false);

  treeModel_ = new FolderTreeModel(this);
  treeModel_->setObjectName("ShellTreeModel");

  ShellTreeView1 = new QTreeView(Splitter1);
  ShellTreeView1->setObjectName("ShellTreeView1");
  // 125000 % 10000 = 5000, so F1 here opens the topic page "folders.html", and MarkHelpHints
  // replaces this view's tooltip.
  ShellTreeView1->setProperty("helpContext", 125000);
  ShellTreeView1->setAccessibleName(Translated(text::kFolderTreeName));
  ShellTreeView1->setModel(treeModel_);
  ShellTreeView1->setHeaderHidden(true);
  ShellTreeView1->setIndentation(19);
  ShellTreeView1->setRootIsDecorated(true);
  ShellTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Each new current folder goes to ShellTreeView1Change, which shows it in the list and passes it
  // to the server.
  connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ShellTreeView1Change(); });
  RefreshPlaces();
  // Each call of this callback rebuilds the places through RefreshPlaces.
  mountWatch_ = new MountWatch([this] { RefreshPlaces(); }, this);

  ShellListView1 = new QTreeView(Splitter1);
  ShellListView1->setObjectName("ShellListView1");
  ShellListView1->setAccessibleName(Translated(text::kFileListName));
  // The header sections sized below exist only once a model is set.
  SetListModel();
  ShellListView1->setRootIsDecorated(false);
  ShellListView1->setItemsExpandable(false);
  ShellListView1->setSortingEnabled(false);
  ShellListView1->header()->setSectionsClickable(false);
  ShellListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ShellListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ShellListView1->header()->resizeSection(0, 150);
  ShellListView1->header()->resizeSection(1, 75);
  ShellListView1->header()->resizeSection(2, 100);
  // Both the view and its viewport send events to this window's event filter; drops are accepted
  // on both.
  ShellListView1->installEventFilter(this);
  ShellListView1->setAcceptDrops(true);
  ShellListView1->viewport()->setAcceptDrops(true);
  listViewport_ = ShellListView1->viewport();
  listViewport_->installEventFilter(this);
  // A click names the item the folder commands act on.
  connect(ShellListView1, &QAbstractItemView::pressed, this, [this] {
    const QModelIndex current = ShellListView1->currentIndex();
    if (current.isValid())
      currentPath_ = QDir::toNativeSeparators(listModel_->filePath(current)).toStdString();
  });
  // A folder opened in the list moves the tree there.
  connect(ShellListView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    // A path from the list model has '/' separators; SelectFolder cleans it before looking it up
    // in the tree.
    if (listModel_->isDir(at))
      SelectFolder(listModel_->filePath(at).toStdString());
  });

  Splitter1->addWidget(ShellTreeView1);
  Splitter1->addWidget(ShellListView1);
  // A screen reader reads the children in their order: the tree first, as shown.
  ShellTreeView1->lower();
  // On resize only the list grows or shrinks; the tree keeps its width.
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  connect(Splitter1, &QSplitter::splitterMoved, this,
          [this] { treeWidth_ = Splitter1->sizes().value(0, treeWidth_); });
  // The geometry is set first so the sizes below apply to the panel's width. The list gets the
  // rest but never less than kMinListWidth: with a panel 300 wide and a tree of 180 the list gets
  // 120, with a panel 250 wide it gets 100.
  Splitter1->setGeometry(Panel2->contentsRect());
  Splitter1->setSizes({treeWidth_, std::max(Panel2->width() - treeWidth_, kMinListWidth)});

  auto* layout = new QHBoxLayout(Panel2);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(Splitter1);
}

// The old model is deleted through the event loop, after the view has switched to the new one. The
// list shows every entry except "." and "..", and nothing can be renamed in it.
void TFVelaDir::SetListModel() {
  QFileSystemModel* old = listModel_;
  listModel_ = new QFileSystemModel(this);
  listModel_->setObjectName("ShellListModel");
  listModel_->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
  listModel_->setReadOnly(true);
  ShellListView1->setModel(listModel_);
  if (old)
    old->deleteLater();
}

void TFVelaDir::RefreshPlaces() {
  QStringList roots;
  // One root per drive; on Unix-like systems QDir::drives lists only "/".
  for (const QFileInfo& drive : QDir::drives()) roots << drive.absoluteFilePath();
  // Read before the places change, because SetPlaces may remove the row that was selected.
  const std::string selected = TreeFolder();
  treeModel_->SetPlaces(
      UserPlaces(QString::fromStdString(DefaultTransferFolderPath()), MountedVolumes(), roots));
  // A place that went (media taken out) moves the selection to a neighbour:
  // transfers go where they went, or to the transfer folder when that is gone.
  if (selected.empty() || TreeFolder() == selected)
    return;
  if (!SelectFolder(selected))
    SelectFolder(DefaultTransferFolder());
}

// The header's three column widths are read before and set back after, since the new model brings
// fresh header sections.
void TFVelaDir::RefreshFolderList() {
  RefreshPlaces();
  // A new model reads the folder afresh; the old one trusts its watcher.
  const QList<int> widths = {ShellListView1->header()->sectionSize(0),
                             ShellListView1->header()->sectionSize(1),
                             ShellListView1->header()->sectionSize(2)};
  SetListModel();
  for (int column = 0; column < widths.size(); ++column)
    ShellListView1->header()->resizeSection(column, widths[column]);
  // Empty when nothing is selected in the tree; the list then keeps its default root.
  const std::string folder = TreeFolder();
  if (!folder.empty())
    ShowListFolder(folder);
}

// While the splitter is hidden its sizes are not used; the width stored from the last move or from
// the settings is returned instead.
int TFVelaDir::TreeWidth() const {
  if (Splitter1->isVisible())
    return Splitter1->sizes().value(0, treeWidth_);
  return treeWidth_;
}

// Native separators (backslashes on Windows); an empty string means no selection, and callers use
// it as that marker.
std::string TFVelaDir::TreeFolder() const {
  const QModelIndex current = ShellTreeView1->currentIndex();
  if (!current.isValid())
    return {};
  return QDir::toNativeSeparators(treeModel_->filePath(current)).toStdString();
}

bool TFVelaDir::SelectFolder(const std::string& path) {
  // cleanPath turns separators into '/' and removes "." and ".." parts: "/home/u/../v/" becomes
  // "/home/v".
  const QString clean = QDir::cleanPath(QString::fromStdString(path));
  if (!QFileInfo(clean).isDir())
    return false;
  // Invalid for folders the tree does not show (hidden ones, pseudo file systems); false is
  // returned for those as well as for paths that are not directories.
  const QModelIndex index = treeModel_->index(clean);
  if (!index.isValid())
    return false;
  // Every ancestor is expanded so the node is visible before it becomes current; making it current
  // starts ShellTreeView1Change through currentChanged.
  for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
    ShellTreeView1->expand(parent);
  ShellTreeView1->setCurrentIndex(index);
  ShellTreeView1->scrollTo(index, QAbstractItemView::PositionAtCenter);
  return true;
}

void TFVelaDir::ShellTreeView1Change() {
  const std::string path = TreeFolder();
  if (path.empty())
    return;
  // Selecting a folder in the tree resets the item that the folder commands act on to that folder.
  currentPath_ = path;
  ShowListFolder(path);
  // Only a folder of the file system is handed over; the kit's server works there.
  const QString folder = QString::fromStdString(path);
  if (QDir::isAbsolutePath(folder) && QFileInfo(folder).isDir() && server_)
    server_->SetFolder(path);
}

void TFVelaDir::ShowListFolder(const std::string& path) {
  const QString folder = QString::fromStdString(path);
  // The model is given the folder as its root path before the index for that folder is asked for,
  // then sorted by name (column 0).
  listModel_->setRootPath(folder);
  ShellListView1->setRootIndex(listModel_->index(folder));
  listModel_->sort(0);
}

// Each setting is read in turn, and a failure aborts only the rest of the try block. Settings read
// before the failure stay; the rest keep their defaults. A missing tree selection afterwards falls
// back to the file system root.
void TFVelaDir::LoadSettings() {
  try {
    auto settings = OpenSettingsKey();
    const std::string dir = ReadSetting(*settings, "dir", {});
    if (!SelectFolder(dir)) {
      const std::string transfers = DefaultTransferFolder();
      RefreshPlaces();  // the transfer folder may be new, a place of its own
      // The message names the default transfer folder under the home folder.
      if (transfers.empty() || !SelectFolder(transfers))
        ShowStatusText(QString(Translated(text::kTransferFolderFailed))
                           .arg(QDir(QDir::homePath()).filePath(text::kTransferFolderName))
                           .toStdString());
    }
    // The width is clamped between 50 and the window's width less the list's minimum. For a window
    // 600 wide a stored 700 becomes 500. The max keeps the upper bound at least 50 on narrow
    // windows, since std::clamp needs its lower bound not above its upper.
    treeWidth_ = std::clamp(ReadIntSetting(*settings, "DirWidthSplit", kDefaultTreeWidth),
                            kMinTreeWidth, std::max(kMinTreeWidth, width() - kMinListWidth));
    Splitter1->setSizes({treeWidth_, std::max(Panel2->width() - treeWidth_, kMinListWidth)});
    // Any value but "0", including a missing one (which reads as "1"), turns arrival notices on.
    mnuNotify->setChecked(ReadSetting(*settings, "NotifyArrivals", "1") != "0");
    // Keys ldir1..ldir9 fill recent_[0..8]; a relative or empty value is stored as an empty slot.
    for (int n = 1; n <= 9; ++n) {
      const QString path =
          QString::fromStdString(ReadSetting(*settings, QString("ldir%1").arg(n), {}));
      recent_[n - 1] = QDir::isAbsolutePath(path) ? path.toStdString() : std::string();
    }
    // A calculator that reports another product name is found by its USB id.
    try {
      SetPreferredUsbId(ReadSetting(*settings, "UsbId", {}));
    } catch (const Error& e) {
      // The message names the settings file and the error, goes to the log, and also appears as
      // status text; the inner catch keeps this error from ending the load.
      const std::string line =
          Tr(text::kUsbIdSettingUnused, {settings->fileName().toStdString(), e.what()});
      logForm_.AddLine(line);
      ShowStatusText(line);
    }
  } catch (const std::exception&) {
    // Unreadable settings leave the defaults.
  }
  if (TreeFolder().empty())
    SelectFolder(QDir::rootPath().toStdString());
  // The change handler runs for the folder shown, also when it was selected before.
  ShellTreeView1Change();
  RefreshRecentFolders(displayState_ == dsReady);
}

// Writes the keys LoadSettings reads. Empty recent slots are written too, so a cleared slot
// replaces its older value. Throws Error when the data cannot be written, which sync followed by
// status() reveals.
void TFVelaDir::SaveSettings() {
  auto settings = OpenSettingsKey();
  settings->setValue("DirWidthSplit", QString::number(TreeWidth()));
  settings->setValue("dir", QString::fromStdString(TreeFolder()));
  settings->setValue("NotifyArrivals", mnuNotify->isChecked() ? "1" : "0");
  for (int n = 1; n <= 9; ++n)
    settings->setValue(QString("ldir%1").arg(n), QString::fromStdString(recent_[n - 1]));
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw Error(Tr(text::kSettingsNotSaved, {settings->fileName().toStdString()}));
}

}  // namespace tessel
