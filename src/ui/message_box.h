#pragma once
// Message boxes of the window, with a seam for tests: a recorder installed
// with SetMessageBoxRecorder sees each box instead of the user.
//
// Threads: the UI thread only.

#include <functional>
#include <string>

class QWidget;

namespace tessel {

enum class BoxKind { Error, Information };

// Shows a modal box with an OK button. "\r\n" in text are line breaks.
void ShowMessageBox(QWidget* parent, const std::string& caption, const std::string& text,
                    BoxKind kind = BoxKind::Error);

// An error that escaped a handler: caption "Tessel"; a full stop is added
// when the message's last character sorts after ".".
void ShowErrorBox(QWidget* parent, const std::string& message);
std::string ErrorBoxText(const std::string& message);

// Runs a user action; an exception that escapes it is shown in the error box
// and the rest of the action is abandoned.
void Guarded(QWidget* parent, const std::function<void()>& action);

// A Yes/No question; true for Yes. No is the default button.
bool AskYesNo(QWidget* parent, const std::string& caption, const std::string& text);
// Answers the questions instead of the user while set (tests); empty: real boxes again.
using QuestionAnswerer = std::function<bool(const std::string& caption, const std::string& text)>;
void SetQuestionAnswerer(QuestionAnswerer answerer);

using MessageBoxRecorder = std::function<void(const std::string& caption, const std::string& text)>;
void SetMessageBoxRecorder(MessageBoxRecorder recorder);  // empty: real boxes again

// "\r\n" line breaks as a widget shows them.
std::string DisplayText(const std::string& text);

}  // namespace tessel
