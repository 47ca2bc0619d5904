/*
 * Passes both calls on to the shared WhiteSpace helpers, so QML and C++ follow the same rules.
 */
#include "core/widgets/white_space_bridge.h"

#include "core/utils/white_space.h"

namespace lirafon {

bool WhiteSpaceBridge::isBlank(const QString& text) const
{
    return WhiteSpace::isBlank(text);
}

QString WhiteSpaceBridge::trimmed(const QString& text) const
{
    return WhiteSpace::trimmed(text);
}

} // namespace lirafon
