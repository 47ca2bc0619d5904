#include "data/services/engine_library.h"

#include <gtest/gtest.h>

using namespace lirafon;

// Every engine the build writes loads and offers its entry; a missing engine or entry gives a
// reason instead of a crash.
TEST(EngineLibrary, LoadsEachEngineAndNamesWhatIsMissing)
{
    struct Case
    {
        const char* engine;
        const char* entry;
        bool found;
        const char* reasonNames; // a piece of the reason, when not found
    };
    const Case cases[] = {
        {"pdf", "lirafon_engine_open_pdf", true, ""},
        {"ocr", "lirafon_engine_make_recognizer", true, ""},
        {"aac", "lirafon_engine_open_aac_file", true, ""},
        {"media", "lirafon_engine_espeak_worker", true, ""},
        {"media", "lirafon_engine_make_audio_output", true, ""},
        {"media", "lirafon_engine_make_audio_capture", true, ""},
        {"media", "lirafon_engine_make_audio_file_player", true, ""},
        {"media", "lirafon_engine_find_page_camera", true, ""},
        {"nothing", "lirafon_engine_open_pdf", false, "nothing.so"},
        {"pdf", "lirafon_engine_missing", false, "lirafon_engine_missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.engine) + " " + c.entry);
        QString failure;
        const QFunctionPointer entry = engineEntry(c.engine, c.entry, failure);
        EXPECT_EQ(entry != nullptr, c.found);
        if (c.found)
            EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        else
            EXPECT_TRUE(failure.contains(QString::fromLatin1(c.reasonNames))) << failure.toStdString();
    }
}
