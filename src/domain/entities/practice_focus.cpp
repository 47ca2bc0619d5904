/*
 * Maps each practice focus to its French display texts and to a range of words per minute. The
 * functions are plain lookups without shared state, built alike: slam leaves the switch, and the
 * final return serves it. That return also answers for a value outside the enumeration, so no path
 * ends without a result.
 */
#include "domain/entities/practice_focus.h"

namespace lirafon {

QString title(PracticeFocus focus)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a focus is added; without its own case, the new focus would be titled as slam.
    switch (focus) {
    case PracticeFocus::voice:
        return u"La voix"_qs;
    case PracticeFocus::pronunciation:
        return u"La prononciation"_qs;
    case PracticeFocus::text:
        return u"Un texte"_qs;
    case PracticeFocus::oratory:
        return u"L’art oratoire"_qs;
    case PracticeFocus::slam:
        break;
    }
    return u"Le slam"_qs;
}

QString goal(PracticeFocus focus)
{
    switch (focus) {
    case PracticeFocus::voice:
        return u"Le souffle et le volume : tenir un niveau audible sans forcer."_qs;
    case PracticeFocus::pronunciation:
        return u"L’articulation : détacher les syllabes, finir les mots."_qs;
    case PracticeFocus::text:
        return u"La lecture fidèle : le rythme du texte et ses respirations."_qs;
    case PracticeFocus::oratory:
        return u"L’adresse à un auditoire : silences tenus, relief, variations."_qs;
    case PracticeFocus::slam:
        break;
    }
    return u"La cadence : un tempo régulier et des appuis marqués."_qs;
}

QString tip(PracticeFocus focus)
{
    switch (focus) {
    case PracticeFocus::voice:
        return u"Tenez-vous à un bras du téléphone et lisez sans chercher à projeter."_qs;
    case PracticeFocus::pronunciation:
        return u"Lisez plus lentement que naturellement, en exagérant les fins de mots."_qs;
    case PracticeFocus::text:
        return u"Lisez le passage comme vous le liriez à quelqu’un, sans vous presser."_qs;
    case PracticeFocus::oratory:
        return u"Adressez-vous à une personne au fond de la pièce. Osez les silences."_qs;
    case PracticeFocus::slam:
        break;
    }
    return u"Trouvez votre tempo dès la première phrase et tenez-le jusqu’au bout."_qs;
}

PaceRange expectedPace(PracticeFocus focus)
{
    // The ranges overlap, so a pace alone does not tell the focus: 135 words per minute lies
    // within all five.
    switch (focus) {
    case PracticeFocus::voice:
        return {110, 170};
    case PracticeFocus::pronunciation:
        return {90, 140};
    case PracticeFocus::text:
        return {110, 180};
    case PracticeFocus::oratory:
        return {100, 150};
    case PracticeFocus::slam:
        break;
    }
    // The braces fill slowest first, then fastest; nothing checks that order.
    return {130, 220};
}

} // namespace lirafon
