/*
 * Gives GoogleTest a PrintTo overload for QString and for the entity types below, so that a failed
 * comparison shows offsets and text in readable form. GoogleTest finds these functions by
 * argument-dependent lookup, so an overload has to sit in the namespace of the type it prints.
 * They are inline because several test files include this header.
 */
#pragma once

// Readable failure messages for the text types these tests compare.

#include "domain/entities/detected_name.h"
#include "domain/entities/document.h"
#include "domain/entities/document_paragraph.h"
#include "domain/entities/key_sentence.h"
#include "domain/entities/search_hit.h"
#include "domain/entities/speech_chunk.h"
#include "domain/entities/speech_unit.h"

#include <QString>
#include <ostream>

// Empty in a default Qt build. Where Qt is built inside a namespace of its own, the overload must
// be in there with QString to be found.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << "\" (" << text.size() << " units)";
}
QT_END_NAMESPACE

namespace lirafon {

inline void PrintTo(const DocumentParagraph& p, std::ostream* os)
{
    *os << "{" << p.offset << ", \"" << p.text.toStdString() << "\"}";
}

// Prints the length in UTF-16 units instead of the text, as a chunk can be thousands of units
// long.
inline void PrintTo(const SpeechChunk& c, std::ostream* os)
{
    *os << "{" << c.offset << ", " << c.text.size() << " units}";
}

inline void PrintTo(const SpeechUnit& u, std::ostream* os)
{
    *os << "{" << u.offset << ", \"" << u.text.toStdString() << "\", " << u.pauseWeight << "}";
}

inline void PrintTo(const SearchHit& h, std::ostream* os)
{
    *os << "{[" << h.start << ", " << h.end << "), \"" << h.snippet.toStdString() << "\" [" << h.matchStart << ", "
        << h.matchEnd << ")}";
}

inline void PrintTo(const Chapter& c, std::ostream* os)
{
    *os << "{" << c.position << ", \"" << c.title.toStdString() << "\", [" << c.startOffset << ", " << c.endOffset
        << ")" << (c.isUserEdited ? ", edited" : "") << "}";
}

inline void PrintTo(const KeySentence& s, std::ostream* os)
{
    *os << "{\"" << s.text.toStdString() << "\", " << s.offset << ", " << s.score << "}";
}

inline void PrintTo(const DetectedName& n, std::ostream* os)
{
    *os << "{\"" << n.name.toStdString() << "\" x" << n.count << " at " << n.firstOffset << ", \""
        << n.context.toStdString() << "\"}";
}

} // namespace lirafon
