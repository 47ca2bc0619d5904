/*
 * Builds the dialog's value from trimmed texts, refusing a blank word before the meaning is looked
 * at.
 */
#include "features/learn/new_word.h"

#include "core/utils/white_space.h"

namespace lirafon {

std::optional<NewWord> NewWord::of(QStringView word, QStringView meaning)
{
    NewWord made;
    made.word = WhiteSpace::trimmed(word);
    if (made.word.isEmpty())
        return std::nullopt;
    made.meaning = WhiteSpace::trimmed(meaning);
    made.hasMeaning = !made.meaning.isEmpty();
    return made;
}

} // namespace lirafon
