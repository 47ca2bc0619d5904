/*
 * Encodes the prefixed message once at construction, after m_message is set, so what() returns
 * stored bytes.
 */
#include "data/services/extractors/extraction_exception.h"

namespace lirafon {

ExtractionException::ExtractionException(QString message) : m_message(std::move(message)), m_what(toString().toUtf8())
{}

QString ExtractionException::toString() const
{
    return u"ExtractionException: "_qs + m_message;
}

} // namespace lirafon
