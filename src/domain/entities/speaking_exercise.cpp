/*
 * Supplies the French title and instruction of a speaking exercise through two switches whose
 * final return serves fromMemory and any value outside the enumeration.
 */
#include "domain/entities/speaking_exercise.h"

namespace lirafon {

QString title(SpeakingExercise exercise)
{
    // An exercise added without its own case would be titled as fromMemory, here and likewise in
    // instruction.
    switch (exercise) {
    case SpeakingExercise::readAloud:
        return u"Lire à voix haute"_qs;
    case SpeakingExercise::repeatAfter:
        return u"Écouter puis répéter"_qs;
    case SpeakingExercise::fromMemory:
        break;
    }
    return u"Raconter de mémoire"_qs;
}

QString instruction(SpeakingExercise exercise)
{
    switch (exercise) {
    case SpeakingExercise::readAloud:
        return u"Lisez le passage affiché à votre rythme."_qs;
    case SpeakingExercise::repeatAfter:
        return u"Écoutez d’abord le passage, puis redites-le."_qs;
    case SpeakingExercise::fromMemory:
        break;
    }
    return u"Le texte est masqué : redites-le avec vos propres mots."_qs;
}

} // namespace lirafon
