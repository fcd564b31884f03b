#pragma once
// The folder tree's model: the places first (places.h), each a folder whose
// subfolders open below it, then the file system from its root, without the
// pseudo file systems (/proc, /sys, /dev, /run). Folders are read when they
// are opened and read again when they change; hidden folders are not shown.
//
// Speaks the file-system model's path roles (QFileSystemModel::FilePathRole,
// FileNameRole), so views and delegates ask both models alike.
//
// Threads: the UI thread only.

#include <QAbstractItemModel>
#include <QFileSystemWatcher>
#include <QHash>
#include <QIcon>
#include <memory>
#include <vector>

#include "ui/places.h"

namespace tessel {

class FolderTreeModel : public QAbstractItemModel {
 public:
  explicit FolderTreeModel(QObject* parent = nullptr);
  ~FolderTreeModel() override;

  // The top rows; rows that stay keep their opened folders and the selection.
  void SetPlaces(const std::vector<Place>& places);
  const std::vector<Place>& Places() const { return places_; }

  // The folder's node below the deepest place that holds it, else below its
  // root; reads the folders on the way. Invalid when the folder is not shown
  // (hidden, a pseudo file system, gone).
  QModelIndex index(const QString& path);
  using QAbstractItemModel::index;
  QString filePath(const QModelIndex& index) const;
  // Reads the folder again now (a change the watcher has not told yet).
  void Refresh(const QModelIndex& index);

  // Editable names (the top rows never are), while an in-place rename runs.
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool isReadOnly() const { return readOnly_; }

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  struct Node;

  Node* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const Node* node) const;
  void Fetch(Node* node);
  void Reread(Node* node);
  void Forget(Node* node);  // before a node goes: its folders are no longer watched
  void Renumber(Node* parent);
  void FolderChanged(const QString& path);

  std::unique_ptr<Node> root_;
  std::vector<Place> places_;
  QFileSystemWatcher watcher_;
  QMultiHash<QString, Node*> read_;  // the nodes whose folders were read, by path
  std::vector<QIcon> placeIcons_;    // by PlaceKind
  QIcon folderIcon_;
  bool readOnly_ = true;
  int changing_ = 0;  // inside a change of ours, its notices included
};

}  // namespace tessel
