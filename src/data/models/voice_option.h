#pragma once

#include <QHashFunctions>
#include <QString>
#include <optional>

namespace lirafon {

// One voice of the speech engine.
struct VoiceOption
{
    QString name;
    // The engine's locale tag of the voice.
    QString locale;

    // The display name: the engine's name without its language prefix and technical words.
    QString label() const;

    friend bool operator==(const VoiceOption&, const VoiceOption&) = default;
};

size_t qHash(const VoiceOption& voice, size_t seed = 0) noexcept;

// One language of the speech engine. Equal to another, and hashed, by its code alone.
struct LanguageOption
{
    // The engine's tag exactly as the engine reports it.
    QString code;
    QString language;
    std::optional<QString> region;

    // The language and region subtags read from the tag.
    static LanguageOption fromCode(const QString& code);

    // The French name of the language, else the subtag in upper case.
    QString label() const;
    // The label with the French country name in brackets when there is a region.
    QString detailedLabel() const;
    // The regional-indicator pair of a two-letter region, else "".
    QString flag() const;
    // Orders by detailed label, code unit by code unit.
    int compareTo(const LanguageOption& other) const;

    // "_" reads as "-"; the first part, lower-cased.
    static QString languageSubtag(QStringView tag);
    // The first later part of exactly two ASCII letters, upper-cased (zh-Hans-CN: CN; es-419: none).
    static std::optional<QString> regionSubtag(QStringView tag);

    friend bool operator==(const LanguageOption& a, const LanguageOption& b) { return a.code == b.code; }
};

inline size_t qHash(const LanguageOption& language, size_t seed = 0) noexcept
{
    return qHash(language.code, seed);
}

} // namespace lirafon
