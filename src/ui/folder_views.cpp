// The folder tree and list of the PC side, and the window's stored settings.

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QTreeView>

#include "support/error.h"
#include "ui/main_window.h"
#include "ui/settings_store.h"

namespace tessel {

void TFVelaDir::BuildFolderViews() {
  Splitter1 = new QSplitter(Qt::Horizontal, Panel2);
  Splitter1->setObjectName("Splitter1");
  Splitter1->setHandleWidth(4);
  Splitter1->setChildrenCollapsible(false);

  treeModel_ = new QFileSystemModel(this);
  treeModel_->setObjectName("ShellTreeModel");
  treeModel_->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  treeModel_->setReadOnly(true);
  treeModel_->setRootPath(QDir::rootPath());

  ShellTreeView1 = new QTreeView(Splitter1);
  ShellTreeView1->setObjectName("ShellTreeView1");
  ShellTreeView1->setProperty("helpContext", 125000);
  ShellTreeView1->setModel(treeModel_);
  for (int column = 1; column < treeModel_->columnCount(); ++column)
    ShellTreeView1->hideColumn(column);
  ShellTreeView1->setHeaderHidden(true);
  ShellTreeView1->setIndentation(19);
  ShellTreeView1->setRootIsDecorated(true);
  ShellTreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ShellTreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
  connect(ShellTreeView1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { ShellTreeView1Change(); });

  listModel_ = new QFileSystemModel(this);
  listModel_->setObjectName("ShellListModel");
  listModel_->setFilter(QDir::AllEntries | QDir::NoDotAndDotDot);
  listModel_->setReadOnly(true);

  ShellListView1 = new QTreeView(Splitter1);
  ShellListView1->setObjectName("ShellListView1");
  ShellListView1->setModel(listModel_);
  ShellListView1->setRootIsDecorated(false);
  ShellListView1->setItemsExpandable(false);
  ShellListView1->setSortingEnabled(false);
  ShellListView1->header()->setSectionsClickable(false);
  ShellListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ShellListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ShellListView1->header()->resizeSection(0, 150);
  ShellListView1->header()->resizeSection(1, 75);
  ShellListView1->header()->resizeSection(2, 100);
  ShellListView1->installEventFilter(this);
  // A click names the item the folder commands act on.
  connect(ShellListView1, &QAbstractItemView::pressed, this, [this] {
    const QModelIndex current = ShellListView1->currentIndex();
    if (current.isValid())
      currentPath_ = QDir::toNativeSeparators(listModel_->filePath(current)).toStdString();
  });
  // A folder opened in the list moves the tree there.
  connect(ShellListView1, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& at) {
    if (listModel_->isDir(at))
      SelectFolder(listModel_->filePath(at).toStdString());
  });

  Splitter1->addWidget(ShellTreeView1);
  Splitter1->addWidget(ShellListView1);
  Splitter1->setStretchFactor(0, 0);
  Splitter1->setStretchFactor(1, 1);
  connect(Splitter1, &QSplitter::splitterMoved, this,
          [this] { treeWidth_ = Splitter1->sizes().value(0, treeWidth_); });
  Splitter1->setGeometry(Panel2->contentsRect());
  Splitter1->setSizes({treeWidth_, std::max(Panel2->width() - treeWidth_, 100)});

  auto* layout = new QHBoxLayout(Panel2);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(Splitter1);
}

int TFVelaDir::TreeWidth() const {
  if (Splitter1->isVisible())
    return Splitter1->sizes().value(0, treeWidth_);
  return treeWidth_;
}

std::string TFVelaDir::TreeFolder() const {
  const QModelIndex current = ShellTreeView1->currentIndex();
  if (!current.isValid())
    return {};
  return QDir::toNativeSeparators(treeModel_->filePath(current)).toStdString();
}

bool TFVelaDir::SelectFolder(const std::string& path) {
  const QString clean = QDir::cleanPath(QString::fromStdString(path));
  if (!QFileInfo(clean).isDir())
    return false;
  const QModelIndex index = treeModel_->index(clean);
  if (!index.isValid())
    return false;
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
  currentPath_ = path;
  ShowListFolder(path);
  // Only a folder of the file system is handed over; the kit's server works there.
  if (QDir::isAbsolutePath(QString::fromStdString(path)) && server_)
    server_->SetFolder(path);
}

void TFVelaDir::ShowListFolder(const std::string& path) {
  const QString folder = QString::fromStdString(path);
  listModel_->setRootPath(folder);
  ShellListView1->setRootIndex(listModel_->index(folder));
  listModel_->sort(0);
}

void TFVelaDir::LoadSettings() {
  try {
    auto settings = OpenSettingsKey();
    const std::string dir = ReadSetting(*settings, "dir", QDir::currentPath().toStdString());
    if (!SelectFolder(dir))
      SelectFolder(QDir::currentPath().toStdString());
    treeWidth_ = std::max(ReadIntSetting(*settings, "DirWidthSplit", 180), 20);
    Splitter1->setSizes({treeWidth_, std::max(Panel2->width() - treeWidth_, 100)});
    for (int n = 1; n <= 9; ++n)
      recent_[n - 1] = ReadSetting(*settings, QString("ldir%1").arg(n), {});
  } catch (const std::exception&) {
    // Unreadable settings leave the defaults.
  }
  if (TreeFolder().empty())
    ShellTreeView1->setCurrentIndex(treeModel_->index(QDir::rootPath()));
  // The change handler runs for the folder shown, also when it was selected before.
  ShellTreeView1Change();
}

void TFVelaDir::SaveSettings() {
  auto settings = OpenSettingsKey();
  settings->setValue("DirWidthSplit", QString::number(TreeWidth()));
  settings->setValue("dir", QString::fromStdString(TreeFolder()));
  for (int n = 1; n <= 9; ++n)
    settings->setValue(QString("ldir%1").arg(n), QString::fromStdString(recent_[n - 1]));
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw Error("The settings could not be saved to " + settings->fileName().toStdString() +
                ". Check that the folder exists and may be written.");
}

}  // namespace tessel
