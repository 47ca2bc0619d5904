#pragma once

#include <QString>

namespace lirafon {

// The plain text of the system clipboard, behind an interface so that tests give their own.
class TextClipboard
{
public:
    virtual ~TextClipboard() = default;
    // "" when the clipboard holds no text.
    virtual QString text() const = 0;
};

// The platform's clipboard, through QGuiApplication.
class SystemClipboard final : public TextClipboard
{
public:
    QString text() const override;
};

} // namespace lirafon
