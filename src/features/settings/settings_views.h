#pragma once

#include "core/theme/app_palette.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The settings screens' fixed data and small rules, as the singleton `SettingsViews`.
class SettingsViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString version READ version CONSTANT)
    // The maker's name and handle; "" when the build names no one.
    Q_PROPERTY(QString maker READ maker CONSTANT)
    // The maker's web address; "" when the build gives none.
    Q_PROPERTY(QString makerAddress READ makerAddress CONSTANT)

public:
    using QObject::QObject;

    QString version() const;
    QString maker() const;
    QString makerAddress() const;

    // The palette a mode shows ("light", "dark" or "sepia"); the light one for any other name.
    Q_INVOKABLE lirafon::AppPalette paletteOf(const QString& mode) const;
    // The language sheet's entries for the current choice (a code, or "" for the system's):
    // { code, nativeName, enabled }, the system's first with code and name "".
    Q_INVOKABLE QVariantList languageEntries(const QString& currentCode) const;
    // "Français", "English", ...; "" for a code that names none of the nine.
    Q_INVOKABLE QString nativeName(const QString& code) const;
};

} // namespace lirafon
