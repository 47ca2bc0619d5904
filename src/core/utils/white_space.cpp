#include "core/utils/white_space.h"

namespace lirafon::WhiteSpace {

QStringView trimmedView(QStringView text) noexcept
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString trimmed(QStringView text)
{
    return trimmedView(text).toString();
}

bool isBlank(QStringView text) noexcept
{
    for (QChar c : text) {
        if (!isSpace(c))
            return false;
    }
    return true;
}

} // namespace lirafon::WhiteSpace
