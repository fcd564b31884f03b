// The nine folders most recently used for transfers, in the File menu.

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "support/string_table.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/ui_texts.h"

namespace tessel {

// Puts the server's folder first: a copy elsewhere is blanked, slots 0 to 7 move down one and slot
// 8 falls off. With A,B,C and folder B, blanking gives A,_,C, the shift A,A,_,C, then B,A,_,C,
// packed to B,A,C.
void TFVelaDir::AddRecentFolder(bool enabled) {
  const std::string folder = server_->Folder();
  if (folder.empty()) {
    RefreshRecentFolders(enabled);
    return;
  }
  for (std::string& slot : recent_)
    if (slot == folder)
      slot.clear();
  for (int k = 8; k >= 1; --k) recent_[k] = recent_[k - 1];
  recent_[0] = folder;
  RefreshRecentFolders(enabled);
}

// Blanks later duplicates, then packs the filled slots to the front in order, so the menu digits
// run 1 to n without gaps.
void TFVelaDir::RefreshRecentFolders(bool enabled) {
  for (int i = 0; i < 8; ++i)
    for (int j = 8; j > i; --j)
      if (!recent_[i].empty() && recent_[j] == recent_[i])
        recent_[j].clear();
  std::array<std::string, 9> packed;
  int next = 0;
  for (const std::string& slot : recent_)
    if (!slot.empty())
      packed[next++] = slot;
  recent_ = packed;

  mnuMRUSeparator->setVisible(false);
  for (int k = 0; k < 9; ++k) {
    QAction* item = RecentItems[k];
    // The digit is the access key; an ampersand of the path is shown as it is.
    QString path = QString::fromStdString(recent_[k]);
    path.replace("&", "&&");
    item->setText(QString("&%1 ").arg(k + 1) + path);
    item->setEnabled(enabled);
    if (!recent_[k].empty())
      mnuMRUSeparator->setVisible(true);
    item->setVisible(!recent_[k].empty());
  }
}

// slot is the menu digit, 1 to 9; a folder that is gone is reported and dropped from the list.
void TFVelaDir::N1Click(int slot) {
  if (slot < 1 || slot > 9)
    return;
  const std::string path = recent_[slot - 1];
  if (path.empty())
    return;
  if (QFileInfo(QString::fromStdString(path)).isDir()) {
    SelectFolder(path);
    return;
  }
  ShowMessageBox(this, Tr(text::kError), Tr(text::kFolderMissing, {path}));
  recent_[slot - 1].clear();
  ApplyDisplayState();
}

}  // namespace tessel
