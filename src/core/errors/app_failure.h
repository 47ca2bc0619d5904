#pragma once

#include "core/errors/failure_kind.h"

#include <QByteArray>
#include <QString>
#include <exception>
#include <optional>

namespace lirafon {

// The one user-facing failure: thrown by services and repositories, kept by controllers.
class AppFailure : public std::exception
{
public:
    AppFailure(FailureKind kind, QString title, std::optional<QString> detail = std::nullopt, bool retryable = false,
               std::exception_ptr cause = nullptr);

    // The standard title, detail and retry flag of a kind, as the catalogue gives them.
    static AppFailure of(FailureKind kind, std::exception_ptr cause = nullptr);
    // The refusal of a file type; the extension comes without its full stop.
    static AppFailure unsupportedFormat(const QString& extension);
    // The failure made of an error that is not an AppFailure.
    static AppFailure unexpected(std::exception_ptr cause);
    // The caught error itself when it is an AppFailure, else the unexpected failure with it as cause.
    static AppFailure fromException(std::exception_ptr error);
    // Storage could not be opened at start-up.
    static AppFailure startup(std::exception_ptr cause = nullptr);

    FailureKind kind() const { return m_kind; }
    const QString& title() const { return m_title; }
    const std::optional<QString>& detail() const { return m_detail; }
    std::exception_ptr cause() const { return m_cause; }
    bool retryable() const { return m_retryable; }

    // "AppFailure(<kind>: <title>)".
    QString toString() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    FailureKind m_kind;
    QString m_title;
    std::optional<QString> m_detail;
    std::exception_ptr m_cause;
    bool m_retryable;
    QByteArray m_what;
};

} // namespace lirafon
