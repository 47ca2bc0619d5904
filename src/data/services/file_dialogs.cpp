/*
 * Builds file name patterns that accept each letter of an extension in either case.
 */
#include "data/services/file_dialogs.h"

namespace lirafon {

QStringList caseInsensitivePatterns(const QStringList& extensions)
{
    QStringList patterns;
    for (const QString& extension : extensions) {
        QString pattern = u"*."_qs;
        for (QChar c : extension) {
            // Characters without case stay as they are: "mp3" gives "*.[mM][pP]3".
            if (c.toLower() != c.toUpper())
                pattern += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
            else
                pattern += c;
        }
        patterns.append(pattern);
    }
    return patterns;
}

} // namespace lirafon
