#pragma once

#include <QObject>
#include <optional>

namespace lirafon {

// What the desktop says about light or dark and the text size. Either can be unknown; the theme
// then falls back on its own reading.
class SystemAppearance : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // True for dark, false for light, none when the desktop states no preference.
    virtual std::optional<bool> prefersDark() const = 0;
    // The desktop's text scaling factor, none when it offers none.
    virtual std::optional<double> textScale() const = 0;
    // False when the desktop asks for reduced motion (its animations switched off), none when it
    // does not say.
    virtual std::optional<bool> animationsEnabled() const { return std::nullopt; }

signals:
    void changed();
};

} // namespace lirafon
