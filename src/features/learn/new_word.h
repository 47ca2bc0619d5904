#pragma once

#include <QObject>
#include <QString>
#include <QStringView>
#include <QtQmlIntegration/qqmlintegration.h>
#include <optional>

namespace lirafon {

// What the add-word dialog gives: the trimmed word, never empty, and the trimmed meaning, none
// when it is blank.
struct NewWord
{
    Q_GADGET
    QML_VALUE_TYPE(newWord)
    Q_PROPERTY(QString word MEMBER word CONSTANT)
    Q_PROPERTY(bool hasMeaning MEMBER hasMeaning CONSTANT)
    // Empty without a meaning.
    Q_PROPERTY(QString meaning MEMBER meaning CONSTANT)

public:
    // None when the word is blank.
    static std::optional<NewWord> of(QStringView word, QStringView meaning);

    QString word;
    bool hasMeaning = false;
    QString meaning;
};

} // namespace lirafon
