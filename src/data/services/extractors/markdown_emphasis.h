#pragma once

#include <QString>
#include <QStringView>

namespace lirafon {

// Every emphasis of the text replaced by its inner text, in one pass: what replacing the
// pattern (\*{1,3}|_{1,3})(?=\S)(.+?)(?<=\S)\1 by its second group gives (ECMAScript "\s", and
// "." stopping at line terminators), in time linear in the text. The pattern itself scans to
// the end of the line for every opening that is never closed.
QString withoutEmphasis(QStringView text);

} // namespace lirafon
