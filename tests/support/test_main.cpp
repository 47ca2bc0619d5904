#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives every test a home of its own, so that no test reads or writes the user's folders.
class TemporaryHomePerTest : public testing::EmptyTestEventListener
{
public:
    void OnTestStart(const testing::TestInfo&) override
    {
        m_home = std::make_unique<QTemporaryDir>();
        const QString root = m_home->path();
        qputenv("HOME", root.toUtf8());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/.local/share")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/.cache")).toUtf8());
        qputenv("XDG_STATE_HOME", (root + QStringLiteral("/.local/state")).toUtf8());
    }

    void OnTestEnd(const testing::TestInfo&) override { m_home.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nor the desktop's session bus: a test that needs one starts its own (private_bus.h).
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus");
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("lirafon"));
    testing::UnitTest::GetInstance()->listeners().Append(new TemporaryHomePerTest);
    return RUN_ALL_TESTS();
}
