/*
 * Splits a file name at its last dot and builds a title or a storable name from the parts.
 */
#include "core/utils/file_names.h"

#include "core/utils/white_space.h"

namespace lirafon::FileNames {

namespace {

bool isSafe(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' ||
           c == u'-';
}

} // namespace

QString stem(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A leading dot doesn't cut: ".notes" stays whole, while "a.tar.gz" gives "a.tar".
    return dot > 0 ? name.left(dot) : name;
}

QString extension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1).toLower();
}

QString title(const QString& name)
{
    const QString title = WhiteSpace::trimmed(stem(name));
    return title.isEmpty() ? name : title;
}

QString safeName(const QString& name)
{
    const QString base = stem(name);
    QString safe;
    // The limit counts characters written, not units read, so a surrogate pair uses one of the 48.
    for (qsizetype i = 0; i < base.size() && safe.size() < 48; ++i) {
        const QChar c = base.at(i);
        if (c.isHighSurrogate() && i + 1 < base.size() && base.at(i + 1).isLowSurrogate())
            ++i;
        safe.append(isSafe(c.unicode()) ? c : QChar(u'_'));
    }
    // Added after the cut, so a long stem can't push the extension out.
    const QString ext = extension(name);
    return ext.isEmpty() ? safe : safe + u'.' + ext;
}

} // namespace lirafon::FileNames
