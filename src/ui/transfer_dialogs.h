#pragma once
// The file dialogs and questions of the window's transfers, each with a seam
// for tests: a hook installed here answers instead of the user.
//
// Threads: the UI thread only.

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace tessel {

struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string proposed;       // full path or folder shown at first
  std::string filter;         // Qt filter list, ";;" between entries
  std::string defaultSuffix;  // added to a typed name without one (save only); in the
                              // dialog, the ending of the filter chosen instead
};

// The chosen file, or nothing when the user cancelled. Save dialogs never ask
// about an existing file themselves: the caller does, once the name is final.
std::optional<std::string> AskFileName(QWidget* parent, const FileDialogRequest& request);
using FileDialogHook = std::function<std::optional<std::string>(const FileDialogRequest&)>;
void SetFileDialogHook(FileDialogHook hook);  // empty: real dialogs again

// True when path does not exist yet or the user agrees to replace it (Yes
// and No, No the default).
bool ConfirmReplace(QWidget* parent, const std::string& path);
using QuestionHook = std::function<bool(const std::string& caption, const std::string& text)>;
void SetQuestionHook(QuestionHook hook);  // empty: real boxes again

}  // namespace tessel
