#pragma once

#include "core/widgets/failure_value.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lirafon {

// The failure the start-up page shows when storage cannot be opened.
class StartupFailure : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(StartupFailure)
    QML_SINGLETON
    Q_PROPERTY(lirafon::FailureValue failure READ failure CONSTANT)

public:
    using QObject::QObject;
    FailureValue failure() const { return FailureValue(AppFailure::startup()); }
};

} // namespace lirafon
