// Files dropped on the folder list are copied into the folder it shows, so
// the calculator can fetch them from there.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "support/error.h"
#include "support/files.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/ui_texts.h"

namespace tessel {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> DroppedFiles(const QMimeData* data) {
  std::vector<fs::path> files;
  if (!data || !data->hasUrls())
    return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile())
      files.emplace_back(url.toLocalFile().toStdString());
  return files;
}

// The copy is made under a fresh temporary name and put in place only once
// it is whole and on disk, so a failed copy never leaves half a file under
// the name, nor destroys the file it was to replace.
void CopyInto(const fs::path& source, const fs::path& target) {
  try {
    CopyFileSafely(source.string(), target.string());
  } catch (const std::exception& e) {
    throw Error(Tr(text::kDropCopyFailed, {source.string(), e.what()}));
  }
}

}  // namespace

bool TFVelaDir::HandleFileDrop(QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (displayState_ == dsReady && !DroppedFiles(drag->mimeData()).empty()) {
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
      } else {
        drag->ignore();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::vector<fs::path> files = DroppedFiles(drop->mimeData());
      if (files.empty()) {
        drop->ignore();
        return true;
      }
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      Reentry scope(*this);
      Guarded(this, [this, &files] { CopyDroppedFiles(files); });
      return true;
    }
    default:
      return false;
  }
}

void TFVelaDir::CopyDroppedFiles(const std::vector<fs::path>& files) {
  const fs::path folder = TreeFolder();
  if (folder.empty() || !fs::is_directory(folder))
    return;
  for (const fs::path& source : files) {
    std::error_code error;
    if (!fs::is_regular_file(source, error)) {
      ShowErrorBox(this, Tr(text::kDropNotAFile, {source.string()}));
      continue;
    }
    const fs::path target = folder / source.filename();
    if (fs::exists(target, error)) {
      if (fs::equivalent(source, target, error))
        continue;  // dropped where it already is
      if (!AskYesNo(this, text::kAppTitle,
                    Tr(text::kDroppedFileExists, {source.filename().string()})))
        continue;
    }
    CopyInto(source, target);
    ShowStatusText(Tr(text::kDroppedFileCopied, {target.string()}));
  }
}

}  // namespace tessel
