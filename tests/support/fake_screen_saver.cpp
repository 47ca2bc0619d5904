/*
 * Records inhibit requests made over D-Bus: each one gets the next cookie, counted from 1, which
 * stays in held until it is given back.
 */
#include "support/fake_screen_saver.h"

namespace lirafon::test {

bool FakeScreenSaver::serveOn(QDBusConnection bus)
{
    // The object comes first, so whoever sees the name appear finds it answering.
    return bus.registerObject(u"/org/freedesktop/ScreenSaver"_qs, this, QDBusConnection::ExportAllSlots) &&
           bus.registerService(u"org.freedesktop.ScreenSaver"_qs);
}

uint FakeScreenSaver::Inhibit(const QString& applicationName, const QString& reasonForInhibit)
{
    ++inhibits;
    application = applicationName;
    reason = reasonForInhibit;
    const uint cookie = m_nextCookie++;
    held.insert(cookie);
    mostHeld = std::max(mostHeld, held.size());
    return cookie;
}

void FakeScreenSaver::UnInhibit(uint cookie)
{
    ++releases;
    // An unknown cookie removes nothing but still counts as a release.
    held.remove(cookie);
}

} // namespace lirafon::test
