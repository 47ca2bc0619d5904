#pragma once

#include "data/models/reading_settings.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// The reading settings as the views read them: `Reader.settings.textScale`.
struct ReadingSettingsValue
{
    Q_GADGET
    QML_VALUE_TYPE(readingSettings)
    Q_PROPERTY(double textScale MEMBER textScale CONSTANT)
    Q_PROPERTY(double lineHeight MEMBER lineHeight CONSTANT)
    // Member names: "system", "serif", "monospace".
    Q_PROPERTY(QString typeface MEMBER typeface CONSTANT)
    // The generic family, or "" for the platform's default.
    Q_PROPERTY(QString fontFamily MEMBER fontFamily CONSTANT)
    // Member names: "narrow", "medium", "wide".
    Q_PROPERTY(QString width MEMBER width CONSTANT)
    Q_PROPERTY(int maxWidth MEMBER maxWidth CONSTANT)
    Q_PROPERTY(bool justify MEMBER justify CONSTANT)
    Q_PROPERTY(bool followSpeech MEMBER followSpeech CONSTANT)
    Q_PROPERTY(bool keepScreenOn MEMBER keepScreenOn CONSTANT)

public:
    ReadingSettingsValue() : ReadingSettingsValue(ReadingSettings()) {}
    explicit ReadingSettingsValue(const ReadingSettings& settings);

    double textScale;
    double lineHeight;
    QString typeface;
    QString fontFamily;
    QString width;
    int maxWidth;
    bool justify;
    bool followSpeech;
    bool keepScreenOn;
};

} // namespace lirafon
