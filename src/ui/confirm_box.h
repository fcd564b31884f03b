#pragma once
// A Yes/No question to the user, with a seam for tests: an answerer installed
// with SetConfirmAnswerer answers instead of the user.
//
// Threads: the UI thread only.

#include <functional>
#include <string>

class QWidget;

namespace tessel {

// True when the user answers Yes. No is the default button.
bool ConfirmYesNo(QWidget* parent, const std::string& caption, const std::string& text);

using ConfirmAnswerer = std::function<bool(const std::string& caption, const std::string& text)>;
void SetConfirmAnswerer(ConfirmAnswerer answerer);  // empty: real boxes again

}  // namespace tessel
