/*
 * Copies a failure's displayable parts; a missing detail becomes an empty string with hasDetail
 * false.
 */
#include "core/widgets/failure_value.h"

namespace lirafon {

FailureValue::FailureValue(const AppFailure& failure)
    : kind(enumName(failure.kind())), title(failure.title()), detail(failure.detail().value_or(QString())),
      hasDetail(failure.detail().has_value()), retryable(failure.retryable())
{}

} // namespace lirafon
