#pragma once
// Every text a user reads passes through one translation hook. The window
// installs it with its Qt catalogues; the command line and the tests leave it
// unset and read the English source. Protocol literals never come here: they
// go on the wire as they stand.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessel {

// A translatable text: the catalogue context it is filed under and its
// English source, which is also the catalogue's key.
struct Text {
  const char* context;
  const char* source;
};

// Files a text in the translators' catalogue: lupdate reads this as
// QT_TRANSLATE_NOOP (see translations/CMakeLists.txt).
#define TESSEL_TEXT(context, source) \
  ::tessel::Text {                   \
    context, source                  \
  }

// Returns the text in the user's language; called from any thread.
using Translator = std::string (*)(const char* context, const char* source);
void InstallTranslator(Translator translator);

std::string Tr(Text text);
// The text with "%1" … "%9" replaced by the arguments, so that a translation
// may put them in another order.
std::string Tr(Text text, std::initializer_list<std::string_view> arguments);

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> arguments);

}  // namespace tessel
