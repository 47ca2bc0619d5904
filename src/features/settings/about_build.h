#pragma once

#include <QString>

namespace lirafon {

// What the settings screen tells about this build: its version and who made it. The maker's
// values are build settings, empty unless the build names someone.
struct AboutBuild
{
    QString version;
    QString makerName;
    QString makerHandle;
    QString makerAddress;

    // The values this program was built with.
    static AboutBuild current();

    // The name followed by the handle in parentheses; either alone when the other is empty.
    QString maker() const;
};

} // namespace lirafon
