/*
 * Shows the transfer file dialogs and the replace question; each hands the request to a hook kept
 * in a function-local static when one is set. AskFileName builds a QFileDialog from the request:
 * open or save, filters, a default suffix that follows the chosen filter, and the folder and name
 * it starts with. ConfirmReplace asks only about a path that already exists.
 */
#include "ui/transfer_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <filesystem>

#include "ui/message_box.h"
#include "ui/transfer_texts.h"

namespace tessel {
namespace {

FileDialogHook& FileHook() {
  static FileDialogHook hook;
  return hook;
}

QuestionHook& Question() {
  static QuestionHook hook;
  return hook;
}

}  // namespace

void SetFileDialogHook(FileDialogHook hook) {
  FileHook() = std::move(hook);
}

void SetQuestionHook(QuestionHook hook) {
  Question() = std::move(hook);
}

std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request) {
  if (FileHook())
    return FileHook()(request);
  QFileDialog dialog(parent, QString::fromStdString(request.title));
  dialog.setObjectName(request.save ? "SaveDialog1" : "OpenDialog1");
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (!request.filter.empty())
    dialog.setNameFilters(QString::fromStdString(request.filter).split(";;"));
  if (!request.defaultSuffix.empty()) {
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultSuffix));
    // A name typed without an ending gets that of the kind of file chosen.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
          // Only a filter ending in one "(*.ext)" changes the suffix: "PNG pictures (*.png)" gives
          // "png", while "ROM Files (*.bin *.BIN)" and "All Files (*)" keep the one before.
          static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
          const QRegularExpressionMatch match = single.match(filter);
          if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
        });
  }
  const std::filesystem::path proposed(request.proposed);
  // An existing folder opens as it is; any other path opens its parent with its name filled in; an
  // empty one keeps the dialog's own start.
  if (std::filesystem::is_directory(proposed)) {
    dialog.setDirectory(QString::fromStdString(proposed.string()));
  } else if (!request.proposed.empty()) {
    dialog.setDirectory(QString::fromStdString(proposed.parent_path().string()));
    dialog.selectFile(QString::fromStdString(proposed.filename().string()));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

namespace {

bool AskReplace(QWidget* parent, const std::string& caption, const std::string& text) {
  if (Question())
    return Question()(caption, text);
  // No is the default button, so Enter keeps the file.
  return QMessageBox::question(
             parent, QString::fromStdString(caption), QString::fromStdString(DisplayText(text)),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace

bool ConfirmReplace(QWidget* parent, const std::string& path) {
  std::error_code error;
  // symlink_status, so a link whose target is gone still counts as existing.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
    return true;
  return AskReplace(parent, Tr(text::kReplaceCaption), Tr(text::kReplaceQuestion, {path}));
}

}  // namespace tessel
