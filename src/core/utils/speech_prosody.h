#pragma once

#include "domain/entities/speech_unit.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace lirafon::SpeechProsody {

// The text as the speech engine gets it, of the same length: line breaks inside a paragraph
// become spaces, so the engine does not pause there; breaks that end a paragraph, a sentence or
// a heading stay.
QString forEngine(QStringView text);

// The sentences of the text with the weight of the pause after each; `base` is added to every
// offset so that offsets count in the document's stored text.
QList<SpeechUnit> units(QStringView text, qint64 base);

} // namespace lirafon::SpeechProsody
