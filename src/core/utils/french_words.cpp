#include "core/utils/french_words.h"

#include "core/utils/text_folding.h"

namespace lirafon::FrenchWords {

namespace {

std::u16string_view vocabularyFold(char32_t c)
{
    switch (c) {
    case u'à': case u'â': case u'ä': case u'á':
        return u"a";
    case u'ç':
        return u"c";
    case u'è': case u'é': case u'ê': case u'ë':
        return u"e";
    case u'î': case u'ï': case u'í':
        return u"i";
    case u'ô': case u'ö': case u'ó':
        return u"o";
    case u'ù': case u'û': case u'ü': case u'ú':
        return u"u";
    case u'ÿ':
        return u"y";
    case u'ñ':
        return u"n";
    case u'œ':
        return u"oe";
    case u'æ':
        return u"ae";
    default:
        return {};
    }
}

} // namespace

QString fold(QStringView text)
{
    return TextFolding::fold(text, vocabularyFold);
}

} // namespace lirafon::FrenchWords
