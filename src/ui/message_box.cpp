/*
 * Shows the window's message and question boxes through QMessageBox, unless a test has installed a
 * recorder or an answerer; that hook then receives the caption and the raw text, and no box
 * appears. Both hooks live in function-local statics, created on first use and shared by every
 * caller. Before text reaches a real box, DisplayText turns each "\r\n" into a single "\n".
 * Guarded sends any std::exception thrown by a user action to ShowErrorBox.
 */
#include "ui/message_box.h"

#include <QMessageBox>
#include <exception>

#include "ui/ui_texts.h"

namespace tessel {
namespace {

MessageBoxRecorder& Recorder() {
  static MessageBoxRecorder recorder;
  return recorder;
}

QuestionAnswerer& Answerer() {
  static QuestionAnswerer answerer;
  return answerer;
}

}  // namespace

void SetQuestionAnswerer(QuestionAnswerer answerer) {
  Answerer() = std::move(answerer);
}

bool AskYesNo(QWidget* parent, const std::string& caption, const std::string& text) {
  if (Answerer())
    return Answerer()(caption, text);
  return QMessageBox::question(
             parent, QString::fromStdString(caption), QString::fromStdString(DisplayText(text)),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

std::string DisplayText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // A \r is dropped only when a \n follows it, so "a\r\nb" becomes "a\nb" while a lone \r stays.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
      continue;
    out += text[i];
  }
  return out;
}

void SetMessageBoxRecorder(MessageBoxRecorder recorder) {
  Recorder() = std::move(recorder);
}

void ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text,
                    BoxKind kind) {
  if (Recorder()) {
    Recorder()(caption, text);
    return;
  }
  const QString title = QString::fromStdString(caption);
  const QString body = QString::fromStdString(DisplayText(text));
  if (kind == BoxKind::Error)
    QMessageBox::critical(parent, title, body, QMessageBox::Ok);
  else
    QMessageBox::information(parent, title, body, QMessageBox::Ok);
}

std::string ErrorBoxText(const std::string& message) {
  // Only the last byte is compared. "Failed" ends in 'd', which sorts after '.', so it gains a
  // full stop. "Done." and "Stop!" stay as they are, since '!' sorts before '.'. An empty message
  // is returned unchanged.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
    return message + ".";
  return message;
}

void ShowErrorBox(QWidget* parent, const std::string& message) {
  ShowMessageBox(parent, text::kAppTitle, ErrorBoxText(message));
}

void Guarded(QWidget* parent, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    ShowErrorBox(parent, e.what());
  }
}

}  // namespace tessel
