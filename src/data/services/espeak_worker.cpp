/*
 * Looks up the worker's entry point in the media engine and calls it; a failed lookup gives null.
 */
#include "data/services/espeak_worker.h"

#include "data/engines/engine_entries.h"
#include "data/services/engine_library.h"

namespace lirafon {

EspeakWorker* EspeakWorker::system(QString& failure)
{
    const auto worker = engineFunction<&lirafon_engine_espeak_worker>("media", "lirafon_engine_espeak_worker", failure);
    return worker ? worker() : nullptr;
}

} // namespace lirafon
