#pragma once
// The window's texts in the user's language, from the catalogues loaded at
// start; the English source where a catalogue has no entry.

#include <QCoreApplication>
#include <QString>

#include "support/translation.h"

namespace tessel {

inline QString Translated(Text text) {
  return QCoreApplication::translate(text.context, text.source);
}

}  // namespace tessel
