// Runs the Windows host program under wine, beside the stand-in application library, which logs
// how the program drives it; and reads the program file's own description.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>

namespace {

const QString hostFolder = QStringLiteral(LIRAFON_WINDOWS_HOST_DIR);
const QString hostProgram = hostFolder + QStringLiteral("/lirafon.exe");
const QString standInLibrary = hostFolder + QStringLiteral("/data/app.so");

// Standard output of a tool that must succeed.
QByteArray toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60'000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << qPrintable(program) << " " << qPrintable(arguments.join(u' ')) << ": "
        << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

// One wine prefix for the whole run, made quietly: no Mono or Gecko installer, no menu entries,
// no debug output, and a home of its own so that nothing reaches the user's folders.
class WinePrefix
{
public:
    WinePrefix()
    {
        const QString root = m_root.path();
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("WINEPREFIX"), root + QStringLiteral("/prefix"));
        m_environment.insert(QStringLiteral("WINEARCH"), QStringLiteral("win64"));
        m_environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        m_environment.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml,winemenubuilder.exe="));
        m_environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
        m_environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/home/.local/share"));
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/home/.config"));
        m_environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/home/.cache"));
        // Command-line arguments reach the program as UTF-8.
        m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        QDir().mkpath(root + QStringLiteral("/home"));
        QDir().mkpath(root + QStringLiteral("/prefix"));

        QElapsedTimer clock;
        clock.start();
        // Kept running between the cases, so that each program starts at once, and for a few
        // seconds after the last one should this program end without stopping it.
        m_ready = execute(QStringLiteral(LIRAFON_WINESERVER), {QStringLiteral("-p10")}) == 0 &&
                  execute(QStringLiteral(LIRAFON_WINE), {QStringLiteral("wineboot"), QStringLiteral("--init")}) == 0 &&
                  setDpi(96);
        std::cout << "wine prefix ready in " << clock.elapsed() << " ms" << std::endl;
        if (!m_ready)
            std::cout << lastOutput().toStdString() << std::endl;
    }

    ~WinePrefix() { execute(QStringLiteral(LIRAFON_WINESERVER), {QStringLiteral("-k")}); }

    bool ready() const { return m_ready; }
    QString path() const { return m_root.path(); }

    // The DPI of every monitor, for programs started from now on.
    bool setDpi(unsigned dpi)
    {
        if (dpi == m_dpi)
            return true;
        const int exitCode =
            execute(QStringLiteral(LIRAFON_WINE),
                    {QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Control Panel\\Desktop"),
                     QStringLiteral("/v"), QStringLiteral("LogPixels"), QStringLiteral("/t"),
                     QStringLiteral("REG_DWORD"), QStringLiteral("/d"), QString::number(dpi), QStringLiteral("/f")});
        if (exitCode == 0)
            m_dpi = dpi;
        return exitCode == 0;
    }

    // The exit code of a Windows program run to its end; -1 when it did not end in time. Its
    // output goes to a file rather than a pipe: the wine processes it starts (the desktop, the
    // services) outlive it and would hold a pipe open.
    int execute(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& extra = QProcessEnvironment(), const QString& workingFolder = {})
    {
        QProcessEnvironment environment = m_environment;
        for (const QString& name : extra.keys())
            environment.insert(name, extra.value(name));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingFolder.isEmpty() ? m_root.path() : workingFolder);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardOutputFile(outputPath());
        process.start(program, arguments);
        if (!process.waitForFinished(120'000)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // What the last program run wrote.
    QString lastOutput() const
    {
        QFile output(outputPath());
        return output.open(QIODevice::ReadOnly) ? QString::fromUtf8(output.readAll()) : QString();
    }

private:
    QString outputPath() const { return m_root.path() + QStringLiteral("/output.txt"); }

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
    unsigned m_dpi = 0;
    bool m_ready = false;
};

struct HostRun
{
    int exitCode = -1;
    QStringList log; // the stand-in's lines
};

// Makes the one prefix when a case first needs it, and ends its wine server after the last case.
class WineEnvironment : public testing::Environment
{
public:
    static WinePrefix& prefix()
    {
        if (!s_prefix)
            s_prefix = std::make_unique<WinePrefix>();
        return *s_prefix;
    }

    void TearDown() override { s_prefix.reset(); }

private:
    static inline std::unique_ptr<WinePrefix> s_prefix;
};

[[maybe_unused]] const testing::Environment* const wineEnvironment =
    testing::AddGlobalTestEnvironment(new WineEnvironment);

class HostUnderWine : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(prefix().ready()) << "the wine prefix could not be made"; }

    // Runs the program with the arguments, the stand-in in the mode, from a folder that is not
    // the program's.
    static HostRun run(const QString& program, const QStringList& arguments, const QString& mode,
                       const QString& workingFolder)
    {
        const QString logPath = prefix().path() + QStringLiteral("/standin.log");
        QFile::remove(logPath);
        QProcessEnvironment extra;
        // Wine's drive Z: is the Unix root.
        extra.insert(QStringLiteral("LIRAFON_STANDIN_LOG"),
                     QStringLiteral("Z:") + QString(logPath).replace(u'/', u'\\'));
        extra.insert(QStringLiteral("LIRAFON_STANDIN_MODE"), mode);
        HostRun result;
        result.exitCode =
            prefix().execute(QStringLiteral(LIRAFON_WINE), QStringList{program} + arguments, extra, workingFolder);
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly))
            result.log = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return result;
    }

    static WinePrefix& prefix() { return WineEnvironment::prefix(); }
};

struct HostCase
{
    const char* name;
    QStringList arguments;
    QString mode;
    unsigned dpi;
    int exitCode;
    QStringList log;
};

void PrintTo(const HostCase& hostCase, std::ostream* out)
{
    *out << hostCase.name;
}

class HostRunTest : public HostUnderWine, public testing::WithParamInterface<HostCase>
{};

TEST_P(HostRunTest, DrivesTheApplicationInOrderAndShowsTheWindowAtItsFirstFrame)
{
    const HostCase& expected = GetParam();
    ASSERT_TRUE(prefix().setDpi(expected.dpi));
    const HostRun result = run(hostProgram, expected.arguments, expected.mode, prefix().path());
    EXPECT_EQ(result.exitCode, expected.exitCode) << prefix().lastOutput().toStdString();
    EXPECT_EQ(result.log, expected.log);
}

// What the stand-in logs when the window opens, shows at its first frame and is closed.
QStringList shownThenClosed(const QString& create, const QString& rect, const QStringList& beforeClosing = {})
{
    return QStringList{create,
                       QStringLiteral("register file_selector"),
                       QStringLiteral("register text_to_speech"),
                       QStringLiteral("register audio_recorder"),
                       QStringLiteral("register sqlite"),
                       QStringLiteral("frame visible=0"),
                       QStringLiteral("visible title=Lirafon"),
                       QStringLiteral("shown title=Lirafon rect=%1 visible=1").arg(rect)} +
           beforeClosing + QStringList{QStringLiteral("destroy")};
}

INSTANTIATE_TEST_SUITE_P(
    Runs, HostRunTest,
    testing::Values(
        HostCase{"two arguments", {"a", "b"}, "close", 96, 0, shownThenClosed("create a|b", "10,10,1290,730")},
        HostCase{"no argument", {}, "close", 96, 0, shownThenClosed("create ", "10,10,1290,730")},
        HostCase{"spaces and characters beyond ASCII",
                 {QStringLiteral("deux mots"), QString::fromUtf8("\xC3\xA9\xF0\x9F\x98\x80")},
                 "close",
                 96,
                 0,
                 shownThenClosed(QString::fromUtf8("create deux mots|\xC3\xA9\xF0\x9F\x98\x80"), "10,10,1290,730")},
        HostCase{"moved to another DPI",
                 {},
                 "dpi",
                 96,
                 0,
                 shownThenClosed("create ", "10,10,1290,730", {"moved rect=100,50,1540,860"})},
        HostCase{"no engine", {}, "fail-create", 96, 1, {"create "}},
        HostCase{"no view", {}, "fail-view", 96, 1, {"create ", "destroy"}},
        HostCase{"at 144 DPI", {}, "close", 144, 0, shownThenClosed("create ", "15,15,1935,1095")}),
    [](const testing::TestParamInfo<HostCase>& info) {
        return QString::fromUtf8(info.param.name)
            .replace(QRegularExpression(QStringLiteral("\\W")), QString())
            .toStdString();
    });

TEST_F(HostUnderWine, WithoutItsLibraryExitsWithOneAndNeverLooksElsewhere)
{
    // The program alone in its folder, started from one that holds a data\app.so.
    const QString alone = prefix().path() + QStringLiteral("/alone");
    ASSERT_TRUE(QDir().mkpath(alone));
    ASSERT_TRUE(QFile::copy(hostProgram, alone + QStringLiteral("/lirafon.exe")));
    const HostRun result = run(alone + QStringLiteral("/lirafon.exe"), {}, QStringLiteral("close"), hostFolder);
    EXPECT_EQ(result.exitCode, 1) << prefix().lastOutput().toStdString();
    EXPECT_THAT(result.log, testing::IsEmpty());
}

TEST(HostProgramFile, IsA64BitGuiProgramNeedingNoCompilerRuntime)
{
    const QString description =
        QString::fromUtf8(toolOutput(QStringLiteral(LIRAFON_MINGW_OBJDUMP), {QStringLiteral("-p"), hostProgram}));
    EXPECT_THAT(description.toStdString(), testing::HasSubstr("file format pei-x86-64"));
    EXPECT_THAT(description.toStdString(), testing::ContainsRegex("Subsystem[^\n]*\\(Windows GUI\\)"));

    const QRegularExpression compilerRuntime(QStringLiteral("DLL Name: (libstdc\\+\\+|libgcc|libwinpthread)"));
    for (const QString& file : {hostProgram, standInLibrary}) {
        const QString imports =
            QString::fromUtf8(toolOutput(QStringLiteral(LIRAFON_MINGW_OBJDUMP), {QStringLiteral("-p"), file}));
        EXPECT_FALSE(imports.contains(compilerRuntime)) << qPrintable(file);
    }
}

TEST(HostProgramFile, CarriesItsVersionManifestAndIcon)
{
    const QString wrestool = QStringLiteral(LIRAFON_WRESTOOL);
    EXPECT_THAT(toolOutput(wrestool, {QStringLiteral("--list"), hostProgram}).toStdString(),
                testing::HasSubstr("--type=14 --name=101 "));

    const QByteArray version = toolOutput(
        wrestool, {QStringLiteral("--extract"), QStringLiteral("--raw"), QStringLiteral("--type=16"), hostProgram});
    for (const char* text : {"040904e4", "1.0.1+3", "Lirafon", "lirafon", "lirafon.exe"})
        EXPECT_TRUE(version.contains(utf16(QString::fromLatin1(text)))) << text;
    // The fixed part: signature, structure version, then file and product versions 1.0.1.3.
    const qsizetype fixed = version.indexOf(QByteArray::fromHex("bd04effe"));
    ASSERT_GE(fixed, 0);
    const auto word = [&](int index) { return qFromLittleEndian<quint32>(version.constData() + fixed + 4 * index); };
    EXPECT_EQ(word(2), 0x00010000u);
    EXPECT_EQ(word(3), 0x00010003u);
    EXPECT_EQ(word(4), 0x00010000u);
    EXPECT_EQ(word(5), 0x00010003u);

    const std::string manifest = toolOutput(wrestool, {QStringLiteral("--extract"), QStringLiteral("--raw"),
                                                       QStringLiteral("--type=24"), hostProgram})
                                     .toStdString();
    EXPECT_THAT(manifest, testing::HasSubstr(R"(level="asInvoker" uiAccess="false")"));
    EXPECT_THAT(manifest, testing::HasSubstr(">PerMonitorV2</dpiAwareness>"));
    EXPECT_THAT(manifest, testing::HasSubstr(R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)"));
}

} // namespace
