/*
 * Treats a passage of nothing but white space as empty, which keeps the controller's canRecord
 * false.
 */
#include "features/speak/speaking_passage.h"

#include "core/utils/white_space.h"

namespace lirafon {

bool SpeakingPassage::isEmpty() const
{
    return WhiteSpace::isBlank(text);
}

} // namespace lirafon
