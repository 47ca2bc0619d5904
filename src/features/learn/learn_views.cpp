/*
 * Gives the learning views their labels and small conversions; the methods keep no state, and
 * input without a usable value gives an empty string or a null variant.
 */
#include "features/learn/learn_views.h"

#include "core/errors/app_failure.h"
#include "features/learn/new_word.h"
#include "features/learn/review_labels.h"

#include <QTextBoundaryFinder>
#include <array>
#include <cmath>

namespace lirafon {

FailureValue LearnViews::unknownFailure() const
{
    return FailureValue(AppFailure::unexpected(nullptr));
}

QString LearnViews::reviewLabel(int box) const
{
    return lirafon::reviewLabel(box);
}

QString LearnViews::weekdayLetter(const QDateTime& day) const
{
    static const std::array<QString, 7> letters = {u"L"_qs, u"M"_qs, u"M"_qs, u"J"_qs, u"V"_qs, u"S"_qs, u"D"_qs};
    const int weekday = day.date().dayOfWeek();
    // Qt numbers Monday 1 to Sunday 7 and gives 0 for an invalid date, which has no letter.
    return weekday >= 1 && weekday <= 7 ? letters[weekday - 1] : QString();
}

QString LearnViews::firstGrapheme(const QString& text) const
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    // An empty text has no next boundary: the finder returns -1.
    return end > 0 ? text.left(end) : QString();
}

int LearnViews::percent(double score) const
{
    // A score of 2/3 gives 66.67, shown as 67; truncating would show 66.
    return int(std::round(score * 100));
}

QVariant LearnViews::newWord(const QString& word, const QString& meaning) const
{
    const std::optional<NewWord> made = NewWord::of(word, meaning);
    return made ? QVariant::fromValue(*made) : QVariant();
}

} // namespace lirafon
