#include "ui/folder_commands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <filesystem>

#include "support/error.h"
#include "ui/confirm_box.h"
#include "ui/folder_names.h"
#include "ui/folder_texts.h"
#include "ui/folder_tree_model.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/translated.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QFileSystemModel* Model(QAbstractItemView* view) {
  return qobject_cast<QFileSystemModel*>(view->model());
}

FolderTreeModel* TreeModel(QAbstractItemView* view) {
  return dynamic_cast<FolderTreeModel*>(view->model());
}

// Both models, the tree's and the list's, name their items' paths alike.
QString PathOf(const QModelIndex& index) {
  return index.data(QFileSystemModel::FilePathRole).toString();
}

void SetEditable(QAbstractItemView* view, bool editable) {
  if (QFileSystemModel* files = Model(view))
    files->setReadOnly(!editable);
  else if (FolderTreeModel* folders = TreeModel(view))
    folders->setReadOnly(!editable);
}

// The shell views rename the item themselves when the in-place edit is
// confirmed; here the rename is ours, so a refusal can be told to the user.
class RenameDelegate : public QStyledItemDelegate {
 public:
  using Handler = std::function<void(const QString& path, const QString& newName)>;
  RenameDelegate(QAbstractItemView* view, Handler handler)
      : QStyledItemDelegate(view), view_(view), handler_(std::move(handler)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    editing_ = true;
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
  void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
    editing_ = false;
    SetEditable(view_, false);
    QStyledItemDelegate::destroyEditor(editor, index);
  }
  bool Editing() const { return editing_; }

  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
      return;
    const QString path = PathOf(index);
    // After the editor has closed: a box shown from inside the commit would
    // take the editor's focus and commit it a second time.
    QTimer::singleShot(0, view_,
                       [handler = handler_, path, name = line->text()] { handler(path, name); });
  }

 private:
  QAbstractItemView* view_;
  Handler handler_;
  mutable bool editing_ = false;
};

std::function<bool(const QString&)>& FileManagerOpener() {
  static std::function<bool(const QString&)> opener;
  return opener;
}

class FolderCommands : public QObject {
 public:
  explicit FolderCommands(TFVelaDir& window) : QObject(&window), w_(window) {
    tree_ = w_.ShellTreeView1;
    list_ = w_.ShellListView1;
    // The rename itself is RenameDelegate's.
    for (QTreeView* view : {tree_, list_}) {
      view->setItemDelegate(
          new RenameDelegate(view, [this, view](const QString& path, const QString& name) {
            Guarded(&w_, [&] { Edited(view, path, name); });
          }));
      view->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(view, &QWidget::customContextMenuRequested, this,
              [this, view](const QPoint& at) { Guarded(&w_, [&] { ContextMenu(view, at); }); });
    }
    w_.mnuRename->setShortcut(Qt::Key_F2);
    // Delete is a key of the tree only, not of the window: the list takes no keys.
    tree_->installEventFilter(this);
    w_.SetCommand(w_.mnuNewFolder, [this] { NewFolder(); });
    w_.SetCommand(w_.tbtnNewFolder, [this] { NewFolder(); });
    w_.SetCommand(w_.mnuRename, [this] { Rename(); });
    w_.SetCommand(w_.mnuDelete, [this] { Delete(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == tree_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && !Editing()) {
      w_.mnuDelete->trigger();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool Editing() const {
    for (QTreeView* view : {tree_, list_})
      if (Delegate(view)->Editing())
        return true;
    return false;
  }

  static RenameDelegate* Delegate(QAbstractItemView* view) {
    return dynamic_cast<RenameDelegate*>(view->itemDelegate());
  }

  // The model learns an item's permissions in the background; until then the item cannot be
  // edited, so a refused start is tried again for a second.
  void EditSoon(QTreeView* view, const QPersistentModelIndex& item, int attempts = 40) {
    if (!item.isValid())
      return;
    // Writable only while an editor is open: a writable model marks its items editable, but
    // would also act on files dropped on it by itself.
    SetEditable(view, true);
    view->edit(item);
    if (Delegate(view)->Editing())
      return;
    SetEditable(view, false);
    if (attempts == 0)
      return;
    QTimer::singleShot(25, view, [this, view, item, attempts] {
      if (!Editing() && view->currentIndex() == QModelIndex(item))
        EditSoon(view, item, attempts - 1);
    });
  }

  void Fail(const std::string& message) { ShowMessageBox(&w_, Tr(text::kErrorCaption), message); }

  void NewFolder() {
    if (Editing())
      return;
    tree_->setFocus();
    QString base = Q(w_.TreeFolder());
    while (base.size() > 1 && base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
      return;
    std::string path;
    try {
      path = CreateFolder(base.toStdString(),
                          FreeFolderName(base.toStdString(), Tr(text::kNewFolderName)));
    } catch (const Error& e) {
      Fail(e.what());
      return;
    }
    QCoreApplication::processEvents();
    if (w_.SelectFolder(path) && tree_->currentIndex().isValid())
      EditSoon(tree_, tree_->currentIndex());
  }

  void Rename() {
    if (Editing())
      return;
    const std::string current = w_.CurrentPath();
    if (w_.TreeFolder() != current) {
      // The user last clicked an item of the list; it is found by its path, as the list may
      // have been read again since.
      const QModelIndex item = Model(list_)->index(Q(current));
      if (item.isValid() && item.parent() == list_->rootIndex()) {
        list_->setCurrentIndex(item);
        list_->setFocus();
        EditSoon(list_, item);
      }
      return;
    }
    const QModelIndex node = tree_->currentIndex();
    // The top of the tree cannot be given a new name.
    if (node.isValid() && node.parent().isValid()) {
      tree_->setFocus();
      EditSoon(tree_, node);
    }
  }

  void Edited(QAbstractItemView* view, const QString& path, const QString& name) {
    if (name.isEmpty() || name == QFileInfo(path).fileName())
      return;
    std::string renamed;
    try {
      renamed = RenameEntry(path.toStdString(), name.toStdString());
    } catch (const Error& e) {
      Fail(e.what());
      return;
    }
    if (view == tree_) {
      // The parent becomes the folder: the old path is gone.
      const QString parent = QFileInfo(path).path();
      w_.SelectFolder(parent.toStdString());
      tree_->collapse(TreeModel(tree_)->index(parent));
      QCoreApplication::processEvents();
      return;
    }
    // The list item keeps being the one the commands act on, under its new name.
    const QModelIndex item = Model(list_)->index(Q(renamed));
    if (item.isValid()) {
      list_->setCurrentIndex(item);
      emit list_->pressed(item);
    }
  }

  void Delete() {
    const QModelIndex node = tree_->currentIndex();
    if (!node.isValid() || !node.parent().isValid())
      return;
    const std::string path = w_.CurrentPath();
    if (path.empty())
      return;
    if (const std::string refusal = DeleteRefusal(path); !refusal.empty())
      return Fail(refusal);
    const QFileInfo info(QDir::cleanPath(Q(path)));
    if (!info.exists() && !info.isSymLink())
      return Fail(Tr(text::kNoLongerExists, {path}));
    const bool folder = info.isDir() && !info.isSymLink();
    if (!ConfirmYesNo(&w_, Tr(text::kDeleteCaption),
                      Tr(folder ? text::kConfirmDeleteFolder : text::kConfirmDeleteFile,
                         {info.absoluteFilePath().toStdString()})))
      return;
    try {
      MoveToTrash(path);
    } catch (const Error& e) {
      Fail(e.what());
      return;
    }
    const QString gone = info.absoluteFilePath();
    const QString shown = QDir::cleanPath(Q(w_.TreeFolder()));
    if (shown == gone || shown.startsWith(gone + QLatin1Char('/')))
      w_.SelectFolder(info.path().toStdString());
    else
      w_.ShellTreeView1Change();  // the list item is gone: its folder is what the commands act on
    QCoreApplication::processEvents();
  }

  void OpenInFileManager() {
    QFileInfo target(Q(w_.CurrentPath()));
    const QString folder = target.isDir() ? target.absoluteFilePath() : target.path();
    const QUrl url = QUrl::fromLocalFile(folder);
    const bool opened =
        FileManagerOpener() ? FileManagerOpener()(folder) : QDesktopServices::openUrl(url);
    if (!opened)
      Fail(Tr(text::kOpenFailed, {folder.toStdString()}));
  }

  void ContextMenu(QAbstractItemView* view, const QPoint& at) {
    if (!view->isEnabled())
      return;
    const QModelIndex item = view->indexAt(at);
    if (view == tree_) {
      // A right click selects the node, which is then what the commands act on.
      if (item.isValid()) {
        tree_->setCurrentIndex(item);
        w_.ShellTreeView1Change();
      }
    } else if (!item.isValid()) {
      list_->clearSelection();
      list_->setCurrentIndex({});
      w_.ShellTreeView1Change();
    }
    auto* menu = new QMenu(&w_);
    menu->setObjectName("FolderContextMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](Text caption, QAction* command) {
      QAction* entry = menu->addAction(Translated(caption));
      entry->setObjectName(command->objectName());
      entry->setEnabled(command->isEnabled());
      connect(entry, &QAction::triggered, command, &QAction::trigger);
    };
    add(text::kMenuNewFolder, w_.mnuNewFolder);
    if (item.isValid()) {
      add(text::kMenuRename, w_.mnuRename);
      add(text::kMenuDelete, w_.mnuDelete);
    }
    menu->addSeparator();
    QAction* open = menu->addAction(Translated(text::kOpenInFileManager));
    open->setObjectName("mnuOpenInFileManager");
    connect(open, &QAction::triggered, this,
            [this] { Guarded(&w_, [this] { OpenInFileManager(); }); });
    menu->popup(view->viewport()->mapToGlobal(at));
  }

  TFVelaDir& w_;
  QTreeView* tree_;
  QTreeView* list_;
};

}  // namespace

void SetFileManagerOpener(std::function<bool(const QString& folder)> opener) {
  FileManagerOpener() = std::move(opener);
}

void InstallFolderCommands(TFVelaDir& window) {
  new FolderCommands(window);
}

}  // namespace tessel
