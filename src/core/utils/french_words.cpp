#include "core/utils/french_words.h"

#include "core/utils/text_folding.h"

namespace lirafon::FrenchWords {

namespace {

constexpr TextFolding::Rule vocabularyFold[] = {
    {u"àâäá", u"a"}, {u"ç", u"c"}, {u"èéêë", u"e"}, {u"îïí", u"i"}, {u"ôöó", u"o"},
    {u"ùûüú", u"u"}, {u"ÿ", u"y"}, {u"ñ", u"n"},    {u"œ", u"oe"},  {u"æ", u"ae"},
};

} // namespace

QString fold(QStringView text)
{
    return TextFolding::fold(text, vocabularyFold);
}

} // namespace lirafon::FrenchWords
