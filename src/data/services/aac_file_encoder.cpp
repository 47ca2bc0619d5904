/*
 * Looks up the opening function of the "aac" engine, turns a failed lookup into an EncoderError
 * with its reason, and hands the caller sole ownership of the encoder.
 */
#include "data/services/aac_file_encoder.h"

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"

namespace lirafon {

std::unique_ptr<AacFileEncoder> AacFileEncoder::create(const QString& path)
{
    QString failure;
    const auto open = engineFunction<&lirafon_engine_open_aac_file>("aac", "lirafon_engine_open_aac_file", failure);
    if (!open)
        throw EncoderError("the AAC encoding engine could not be loaded: " + failure.toStdString());
    return std::unique_ptr<AacFileEncoder>(open(path));
}

} // namespace lirafon
