#pragma once

#include "domain/entities/detected_name.h"
#include "domain/entities/key_sentence.h"

#include <QList>

namespace lirafon {

// The insights drawn from one document's text.
struct DocumentAnalysis
{
    QList<KeySentence> keySentences;
    QList<DetectedName> names;

    friend bool operator==(const DocumentAnalysis&, const DocumentAnalysis&) = default;
};

} // namespace lirafon
