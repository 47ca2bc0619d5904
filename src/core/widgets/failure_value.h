#pragma once

#include "core/errors/app_failure.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace lirafon {

// A kept failure as the views read it: `ErrorView { failure: controller.failure }`. The cause
// stays in C++: it is never shown.
struct FailureValue
{
    Q_GADGET
    QML_VALUE_TYPE(failure)
    // The kind's member name, e.g. "tooLarge".
    Q_PROPERTY(QString kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString detail MEMBER detail CONSTANT)
    Q_PROPERTY(bool hasDetail MEMBER hasDetail CONSTANT)
    Q_PROPERTY(bool retryable MEMBER retryable CONSTANT)

public:
    FailureValue() = default;
    explicit FailureValue(const AppFailure& failure);

    QString kind;
    QString title;
    QString detail;
    bool hasDetail = false;
    bool retryable = false;
};

} // namespace lirafon
