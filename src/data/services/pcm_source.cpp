/*
 * Defines the virtual destructor of the abstract sample source out of line.
 */
#include "data/services/pcm_source.h"

namespace lirafon {

PcmSource::~PcmSource() = default;

} // namespace lirafon
