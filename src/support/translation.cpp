/*
 * Holds the one installed translator in an atomic so any thread may read it, and fills numbered
 * placeholders after translating.
 */
#include "support/translation.h"

#include <atomic>

namespace tessel {
namespace {

std::atomic<Translator> installed{nullptr};

}  // namespace

void InstallTranslator(Translator translator) {
  installed.store(translator);
}

std::string Tr(Text text) {
  // With none installed, the English source is returned.
  if (Translator translator = installed.load())
    return translator(text.context, text.source);
  return text.source;
}

std::string Tr(Text text, std::initializer_list<std::string_view> arguments) {
  return FillPlaceholders(Tr(text), arguments);
}

std::string FillPlaceholders(std::string_view pattern,
                             std::initializer_list<std::string_view> arguments) {
  std::string filled;
  filled.reserve(pattern.size());
  // One pass, so an argument that itself holds "%2" is never filled again.
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const size_t number = static_cast<size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number < arguments.size()) {
      filled += arguments.begin()[number];
      ++i;
    } else {
      filled += pattern[i];
    }
  }
  return filled;
}

}  // namespace tessel
