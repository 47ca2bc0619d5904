/*
 * Turns the build's UTF-8 constants into trimmed strings and joins the maker's name and handle.
 */
#include "features/settings/about_build.h"

#include "build_info.h"

namespace lirafon {

AboutBuild AboutBuild::current()
{
    return AboutBuild{QString::fromUtf8(build::version).trimmed(), QString::fromUtf8(build::makerName).trimmed(),
                      QString::fromUtf8(build::makerHandle).trimmed(),
                      QString::fromUtf8(build::makerAddress).trimmed()};
}

QString AboutBuild::maker() const
{
    // With both values empty this returns the empty handle, so the result is empty too.
    if (makerName.isEmpty())
        return makerHandle;
    if (makerHandle.isEmpty())
        return makerName;
    return makerName + u" ("_qs + makerHandle + u')';
}

} // namespace lirafon
