#pragma once

#include <QString>

namespace lirafon::AppRoutes {

// The two document editor paths.
inline QString textEditor(const QString& id)
{
    return u"/document/"_qs + id + u"/texte"_qs;
}
inline QString chapterEditor(const QString& id)
{
    return u"/document/"_qs + id + u"/chapitres"_qs;
}

} // namespace lirafon::AppRoutes
