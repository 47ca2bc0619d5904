/*
 * Picks a starting voice and language from what the speech engine offers. The voice is chosen by
 * words in its name; the language by trying the preferred tags in order, with looser and looser
 * matches for each before the next is tried. Both give none when nothing fits.
 */
#include "data/models/voice_defaults.h"

#include <algorithm>

namespace lirafon::VoiceDefaults {

namespace {

QString normalisedTag(const QString& tag)
{
    return tag.toLower().replace(u'_', u'-');
}

// Returns a copy of the first match, so the result does not depend on the list's lifetime.
std::optional<LanguageOption> firstWhere(const QList<LanguageOption>& languages, auto&& predicate)
{
    const auto found = std::find_if(languages.cbegin(), languages.cend(), predicate);
    return found == languages.cend() ? std::nullopt : std::optional<LanguageOption>(*found);
}

} // namespace

std::optional<VoiceOption> voiceFor(const QList<VoiceOption>& voices)
{
    for (const VoiceOption& voice : voices) {
        const QString name = voice.name.toLower();
        if (name.contains(u"local") && !name.contains(u"network"))
            return voice;
    }
    return std::nullopt;
}

std::optional<LanguageOption> languageFor(const QList<LanguageOption>& languages, const QStringList& preferredTags)
{
    for (const QString& tag : preferredTags) {
        const QString wanted = normalisedTag(tag);
        if (auto exact =
                firstWhere(languages, [&](const LanguageOption& l) { return normalisedTag(l.code) == wanted; }))
            return exact;

        const QString language = LanguageOption::languageSubtag(tag);
        QList<LanguageOption> gathered;
        std::copy_if(languages.cbegin(), languages.cend(), std::back_inserter(gathered),
                     [&](const LanguageOption& l) { return l.language == language; });
        // Only a tag whose language the engine lacks passes the search on to the next preference.
        if (gathered.isEmpty())
            continue;

        if (const std::optional<QString> region = LanguageOption::regionSubtag(tag)) {
            if (auto regional = firstWhere(gathered, [&](const LanguageOption& l) { return l.region == region; }))
                return regional;
        }
        // For de this seeks DE. For en it seeks EN, so with just en-US and en-GB on offer and en
        // preferred, the search ends at the first of the two in the list.
        const QString ownCountry = language.toUpper();
        if (auto home = firstWhere(gathered, [&](const LanguageOption& l) { return l.region == ownCountry; }))
            return home;
        if (auto plain = firstWhere(gathered, [](const LanguageOption& l) { return !l.region; }))
            return plain;
        return gathered.first();
    }
    return std::nullopt;
}

} // namespace lirafon::VoiceDefaults
