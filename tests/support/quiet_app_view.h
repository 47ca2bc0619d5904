#pragma once

#include "app_view.h"
#include "core/utils/clock.h"
#include "support/fake_speech_engine.h"

#include <memory>

namespace lirafon::test {

// The application's options over the fake speech engine: the window tests hear nothing.
inline AppView::Options quietAppOptions()
{
    AppView::Options options;
    options.speechEngine = [] { return std::make_unique<FakeSpeechEngine>(Clock::system()); };
    return options;
}

// The application's root and window, as it starts, over the fake speech engine.
inline std::unique_ptr<AppView> createQuietAppView()
{
    return AppView::create(quietAppOptions());
}

} // namespace lirafon::test
