/*
 * Serves Qt views a tree of folders read lazily: the top rows are the places set by SetPlaces, and
 * a folder's subfolders are read only when a view fetches them or index(path) walks through it.
 * Each node is owned by its parent's children vector and rides in the index's internal pointer.
 * Every read folder is listed in read_ and watched by watcher_; a change notice rereads it and
 * adds or removes only the rows that differ, so rows that stay keep their state. changing_ counts
 * the model's own changes in progress, and fetchMore waits while it is above zero.
 */
#include "ui/folder_tree_model.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPersistentModelIndex>
#include <QSet>
#include <QTimer>
#include <algorithm>

#include "ui/painted_icons.h"

namespace tessel {

// One row; row is kept equal to the node's position in parent->children by Renumber after each
// insert or erase, since IndexOf builds indexes from it.
struct FolderTreeModel::Node {
  QString path;   // absolute, "/" separators
  QString name;   // the folder's own name
  QString label;  // shown: the place's name on a top row, else the name
  PlaceKind kind = PlaceKind::FileSystem;
  bool top = false;
  bool read = false;  // its subfolders have been read
  Node* parent = nullptr;
  int row = 0;
  std::vector<std::unique_ptr<Node>> children;
};

namespace {

// Raises the depth for its own lifetime; the destructor lowers it on every exit, including early
// returns such as Fetch's for an empty folder.
class Changing {
 public:
  explicit Changing(int& depth) : depth_(depth) { ++depth_; }
  ~Changing() { --depth_; }
  Changing(const Changing&) = delete;
  Changing& operator=(const Changing&) = delete;

 private:
  int& depth_;
};

#ifdef _WIN32
// Windows paths ignore case, so Holds and the name lookup in index do too.
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

// Kernel views rather than files: not shown, and never a place for transfers.
bool IsPseudoFileSystem(const QString& parent, const QString& name) {
#ifdef __linux__
  static const QStringList pseudo = {"proc", "sys", "dev", "run"};
  return parent == QLatin1String("/") && pseudo.contains(name);
#else
  Q_UNUSED(parent);
  Q_UNUSED(name);
  return false;
#endif
}

// Join("/", "home") gives "/home" and Join("/home", "me") gives "/home/me": the root already ends
// in a separator.
QString Join(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool Holds(const QString& folder, const QString& path) {
  if (path.compare(folder, kPathCase) == 0)
    return true;
  // The separator keeps "/home/ab" from counting as inside "/home/a".
  const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
  return path.startsWith(prefix, kPathCase);
}

// Names as people read them: case aside, a run of digits by its value
// ("c9" before "c10"). Not QCollator's numeric mode, which Qt without ICU lacks.
int NaturalCompare(QStringView a, QStringView b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    // Each turn takes one run from each side, both digits or both not; when only one side is at a
    // digit, digits is false and that side's run comes out empty.
    const bool digits = a[i].isDigit() && b[j].isDigit();
    const auto run = [digits](QStringView text, qsizetype& at) {
      const qsizetype start = at;
      while (at < text.size() && text[at].isDigit() == digits) ++at;
      return text.mid(start, at - start);
    };
    QStringView x = run(a, i), y = run(b, j);
    int order = 0;
    if (digits) {
      while (x.size() > 1 && x[0] == u'0') x = x.mid(1);
      while (y.size() > 1 && y[0] == u'0') y = y.mid(1);
      // Leading zeros dropped, a longer run is a larger number: "9" against "10" gives -1 from the
      // lengths, so "c9" sorts before "c10".
      order = x.size() != y.size() ? (x.size() < y.size() ? -1 : 1) : x.compare(y);
    } else {
      order = QString::localeAwareCompare(x.toString().toLower(), y.toString().toLower());
    }
    if (order != 0)
      return order;
  }
  // All runs so far equal and one side left over: the shorter comes first, "ab" before "ab1".
  if (i < a.size() || j < b.size())
    return i < a.size() ? 1 : -1;
  // Equal by runs, as "a07" and "a7" or names differing only in case: the plain compare still
  // orders them, so distinct names never tie.
  return a.compare(b);
}

// The folder's subfolders in the order shown.
QStringList SubfolderNames(const QString& folder) {
  // Without QDir::Hidden hidden folders are left out; NoSort since the natural order is applied
  // below.
  QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  names.removeIf([&](const QString& name) { return IsPseudoFileSystem(folder, name); });
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return NaturalCompare(a, b) < 0; });
  return names;
}

PaintedIcon IconOf(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Transfer:
      return PaintedIcon::TransferFolder;
    case PlaceKind::Home:
      return PaintedIcon::Home;
    case PlaceKind::Desktop:
      return PaintedIcon::Desktop;
    case PlaceKind::Documents:
      return PaintedIcon::Documents;
    case PlaceKind::Downloads:
      return PaintedIcon::Downloads;
    case PlaceKind::Media:
      return PaintedIcon::Removable;
    case PlaceKind::FileSystem:
      return PaintedIcon::FileSystem;
  }
  return PaintedIcon::Folder;
}

}  // namespace

FolderTreeModel::FolderTreeModel(QObject* parent)
    : QAbstractItemModel(parent), root_(std::make_unique<Node>()) {
  // One icon per kind value from 0 to FileSystem, so data can index placeIcons_ by the kind.
  for (int kind = 0; kind <= int(PlaceKind::FileSystem); ++kind)
    placeIcons_.push_back(MakePaintedIcon(IconOf(PlaceKind(kind))));
  folderIcon_ = MakePaintedIcon(PaintedIcon::Folder);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
          [this](const QString& path) { FolderChanged(path); });
}

FolderTreeModel::~FolderTreeModel() = default;

FolderTreeModel::Node* FolderTreeModel::NodeOf(const QModelIndex& index) const {
  // An invalid index means the root, which has no row; IndexOf maps the root back to an invalid
  // index.
  return index.isValid() ? static_cast<Node*>(index.internalPointer()) : root_.get();
}

QModelIndex FolderTreeModel::IndexOf(const Node* node) const {
  if (!node || node == root_.get())
    return {};
  return createIndex(node->row, 0, const_cast<Node*>(node));
}

void FolderTreeModel::Renumber(Node* parent) {
  for (size_t row = 0; row < parent->children.size(); ++row)
    parent->children[row]->row = static_cast<int>(row);
}

void FolderTreeModel::SetPlaces(const std::vector<Place>& places) {
  Changing changing(changing_);
  Node* root = root_.get();
  const auto same = [](const Node& node, const Place& place) {
    return node.kind == place.kind && node.path == place.path && node.label == place.label;
  };
  // Rows that go, then rows that come: the rows that stay keep their state.
  for (int row = static_cast<int>(root->children.size()) - 1; row >= 0; --row) {
    const Node& node = *root->children[row];
    if (std::none_of(places.begin(), places.end(),
                     [&](const Place& place) { return same(node, place); })) {
      // Forget drops the watches of this row and of every folder read under it before erase
      // destroys them.
      beginRemoveRows({}, row, row);
      Forget(root->children[row].get());
      root->children.erase(root->children.begin() + row);
      Renumber(root);
      endRemoveRows();
    }
  }
  // Example: old [A, B, C] and new [A, D, C]: the removal pass left [A, C]; here row 1 holds C
  // where D belongs, so D is inserted, giving [A, D, C] with A and C untouched.
  for (size_t row = 0; row < places.size(); ++row) {
    if (row < root->children.size() && same(*root->children[row], places[row]))
      continue;
    const int at = static_cast<int>(row);
    beginInsertRows({}, at, at);
    auto node = std::make_unique<Node>();
    node->path = places[row].path;
    node->name = QFileInfo(places[row].path).fileName();
    node->label = places[row].label;
    node->kind = places[row].kind;
    node->top = true;
    node->parent = root;
    root->children.insert(root->children.begin() + at, std::move(node));
    Renumber(root);
    endInsertRows();
  }
  places_ = places;
}

QModelIndex FolderTreeModel::index(const QString& path) {
  if (path.isEmpty())
    return {};
  const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
  if (!QDir::isAbsolutePath(clean))
    return {};
  Node* node = nullptr;
  // The longest place holding the path wins, so a place lying inside another is walked from the
  // nearer one.
  for (const auto& top : root_->children)
    if (Holds(top->path, clean) && (!node || top->path.size() > node->path.size()))
      node = top.get();
  if (!node)
    return {};
  // Example: place "/home/me" and path "/home/me/a/b" leave the names a and b to walk.
  const QStringList names =
      clean.mid(node->path.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& name : names) {
    const auto find = [&] {
      for (const auto& child : node->children)
        if (child->name.compare(name, kPathCase) == 0)
          return child.get();
      return static_cast<Node*>(nullptr);
    };
    // The walk reads every folder it passes through, so asking for a deep path can insert rows on
    // each level above it.
    if (!node->read)
      Fetch(node);
    Node* child = find();
    if (!child) {
      Reread(node);  // made a moment ago, before the watcher has said so
      child = find();
    }
    if (!child)
      return {};
    node = child;
  }
  return IndexOf(node);
}

QString FolderTreeModel::filePath(const QModelIndex& index) const {
  return index.isValid() ? NodeOf(index)->path : QString();
}

void FolderTreeModel::Refresh(const QModelIndex& index) {
  Node* node = NodeOf(index);
  // Unread folders are skipped: they get a full read when first fetched.
  if (node != root_.get() && node->read)
    Reread(node);
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  const Node* node = NodeOf(parent);
  if (column != 0 || row < 0 || row >= static_cast<int>(node->children.size()))
    return {};
  return createIndex(row, column, node->children[row].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
  if (!child.isValid())
    return {};
  return IndexOf(NodeOf(child)->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0)
    return 0;
  return static_cast<int>(NodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const {
  return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid())
    return {};
  const Node* node = NodeOf(index);
  switch (role) {
    case Qt::DisplayRole:
      return node->label;
    // Editing starts from the folder's own name, not a place's label.
    case Qt::EditRole:
    case QFileSystemModel::FileNameRole:
      return node->name;
    case QFileSystemModel::FilePathRole:
      return node->path;
    case Qt::DecorationRole:
      return node->top ? placeIcons_[size_t(node->kind)] : folderIcon_;
    case Qt::ToolTipRole:
      return node->top ? QDir::toNativeSeparators(node->path) : QVariant();
    default:
      return {};
  }
}

Qt::ItemFlags FolderTreeModel::flags(const QModelIndex& index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Places on the top rows are never editable; other rows only while readOnly_ is false.
  if (!readOnly_ && !NodeOf(index)->top)
    flags |= Qt::ItemIsEditable;
  return flags;
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
  const Node* node = NodeOf(parent);
  if (parent.column() > 0)
    return false;
  // A folder not read yet may have subfolders: it shows that it can be opened.
  return node == root_.get() || !node->read || !node->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const {
  return parent.isValid() && !NodeOf(parent)->read;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent) {
  if (!parent.isValid())
    return;
  // Asked from a notice of a change of ours: one change at a time.
  if (changing_ > 0) {
    // The persistent index follows row changes and turns invalid if the row is removed before the
    // deferred fetch runs.
    QTimer::singleShot(0, this, [this, later = QPersistentModelIndex(parent)] {
      if (later.isValid())
        Fetch(NodeOf(later));
    });
    return;
  }
  Fetch(NodeOf(parent));
}

void FolderTreeModel::Fetch(Node* node) {
  if (node->read)
    return;
  Changing changing(changing_);
  // Marked read before any rows go in, so a second request during the insert finds nothing to do.
  node->read = true;
  // A folder shown under several nodes is watched once; read_ keeps one entry per node.
  if (!read_.contains(node->path))
    watcher_.addPath(node->path);
  read_.insert(node->path, node);
  const QStringList names = SubfolderNames(node->path);
  // No subfolders: the node stays read with no children, so hasChildren now answers false.
  if (names.isEmpty())
    return;
  beginInsertRows(IndexOf(node), 0, static_cast<int>(names.size()) - 1);
  for (const QString& name : names) {
    auto child = std::make_unique<Node>();
    child->path = Join(node->path, name);
    child->name = name;
    child->label = name;
    child->parent = node;
    node->children.push_back(std::move(child));
  }
  Renumber(node);
  endInsertRows();
}

void FolderTreeModel::Reread(Node* node) {
  Changing changing(changing_);
  const QStringList names = SubfolderNames(node->path);
  const QSet<QString> wanted(names.begin(), names.end());
  const QModelIndex at = IndexOf(node);
  // Children whose names are gone are removed from the last row down; a kept child keeps its own
  // subtree and read state.
  for (int row = static_cast<int>(node->children.size()) - 1; row >= 0; --row) {
    if (wanted.contains(node->children[row]->name))
      continue;
    beginRemoveRows(at, row, row);
    Forget(node->children[row].get());
    node->children.erase(node->children.begin() + row);
    Renumber(node);
    endRemoveRows();
  }
  // What stays is in the same order as the names read: the new ones fit in between.
  for (int row = 0; row < static_cast<int>(names.size()); ++row) {
    // Example: children [a, c] and names [a, b, c]: row 1 holds c, not b, so b is inserted there
    // and c, now at row 2, matches on the next turn.
    if (row < static_cast<int>(node->children.size()) && node->children[row]->name == names[row])
      continue;
    beginInsertRows(at, row, row);
    auto child = std::make_unique<Node>();
    child->path = Join(node->path, names[row]);
    child->name = names[row];
    child->label = names[row];
    child->parent = node;
    node->children.insert(node->children.begin() + row, std::move(child));
    Renumber(node);
    endInsertRows();
  }
}

void FolderTreeModel::Forget(Node* node) {
  for (const auto& child : node->children) Forget(child.get());
  if (!node->read)
    return;
  read_.remove(node->path, node);
  // The watch stays while another node of the same path is still read.
  if (!read_.contains(node->path))
    watcher_.removePath(node->path);
}

void FolderTreeModel::FolderChanged(const QString& path) {
  // A folder can show in several places (a place, and again in the file system).
  const QList<Node*> nodes = read_.values(path);
  for (Node* node : nodes)
    if (read_.contains(path, node))  // not forgotten by an earlier one's reread
      Reread(node);
}

}  // namespace tessel
