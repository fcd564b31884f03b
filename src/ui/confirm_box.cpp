/*
 * Asks a Yes/No question through a real message box unless a test has installed an answerer, which
 * then replies in its place.
 */
#include "ui/confirm_box.h"

#include <QMessageBox>

#include "ui/message_box.h"

namespace tessel {
namespace {

ConfirmAnswerer& Answerer() {
  // A function-local static, built on first use, so setting the answerer works before any other
  // global is ready.
  static ConfirmAnswerer answerer;
  return answerer;
}

}  // namespace

void SetConfirmAnswerer(ConfirmAnswerer answerer) {
  Answerer() = std::move(answerer);
}

bool ConfirmYesNo(QWidget* parent, const std::string& caption, const std::string& text) {
  if (Answerer())
    return Answerer()(caption, text);
  QMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                  QString::fromStdString(DisplayText(text)), QMessageBox::Yes | QMessageBox::No,
                  parent);
  // No is the default button, so Enter alone never confirms.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace tessel
