/*
 * Drives the theme controller through a fake desktop whose answers the tests change at will. Each
 * fixture hands a fresh fake to a new controller and keeps a plain pointer to it, so a test can
 * alter the desktop's values and emit the change signal that makes the controller read them again.
 * The theme, text scale and motion flag are checked straight after a change. The palette moves
 * over time, so tests wait for it on the event loop.
 */
#include "core/theme/theme_controller.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace lirafon;

namespace {

class FakeSystemAppearance final : public SystemAppearance
{
public:
    std::optional<bool> prefersDark() const override { return dark; }
    std::optional<double> textScale() const override { return scale; }
    std::optional<bool> animationsEnabled() const override { return animations; }

    // Stores both values before emitting, so a listener that reads back during the signal sees the
    // new pair. The animations field is left as it was.
    void set(std::optional<bool> newDark, std::optional<double> newScale)
    {
        dark = newDark;
        scale = newScale;
        emit changed();
    }

    // An empty optional stands for a desktop that gives no answer.
    std::optional<bool> dark;
    std::optional<double> scale;
    std::optional<bool> animations;
};

struct Fixture
{
    explicit Fixture(std::optional<bool> dark = false, std::optional<double> scale = std::nullopt)
    {
        auto owned = std::make_unique<FakeSystemAppearance>();
        owned->dark = dark;
        owned->scale = scale;
        // Taken before the move below, which leaves `owned` null. The controller then owns the
        // fake, so this pointer is good for as long as `theme` lives.
        system = owned.get();
        theme = std::make_unique<ThemeController>(std::move(owned));
    }

    // The palette animation has run to its end.
    bool settled(const AppPalette& target) const
    {
        // qWaitFor runs the event loop, which lets the animation advance, and returns as soon as
        // the palettes match or false after two seconds.
        return QTest::qWaitFor([&] { return theme->palette() == target; }, 2000);
    }

    FakeSystemAppearance* system;
    std::unique_ptr<ThemeController> theme;
};

} // namespace

TEST(ThemeController, TheModePicksTheTheme)
{
    struct Case
    {
        AppearanceMode mode;
        std::optional<bool> systemDark;
        const AppTheme* expected;
    };
    // The explicit modes are paired with a desktop that prefers the opposite brightness where
    // there is one, so a mode that still listened to the desktop would fail.
    const Case cases[] = {
        {AppearanceMode::system, false, &AppTheme::light()}, {AppearanceMode::system, true, &AppTheme::dark()},
        {AppearanceMode::light, true, &AppTheme::light()},   {AppearanceMode::dark, false, &AppTheme::dark()},
        {AppearanceMode::sepia, true, &AppTheme::sepia()},
    };
    for (const Case& c : cases) {
        Fixture f(c.systemDark);
        f.theme->setAppearanceMode(c.mode);
        // Compares addresses: the controller must hand out the shared theme object, not an equal
        // copy.
        EXPECT_EQ(&f.theme->theme(), c.expected) << enumName(c.mode).toStdString();
        EXPECT_EQ(f.theme->isDark(), c.expected->isDark());
        EXPECT_TRUE(f.settled(c.expected->palette)) << enumName(c.mode).toStdString();
    }
}

TEST(ThemeController, StartsOnItsThemeWithoutAnimating)
{
    // No event loop runs between construction and the checks, so a palette that began elsewhere
    // and blended towards dark would be caught here.
    Fixture f(true);
    EXPECT_EQ(f.theme->palette(), AppPalette::dark());
    EXPECT_EQ(f.theme->typography().bodyLarge.color, AppPalette::dark().text);
}

TEST(ThemeController, AChangeBlendsThePalettesOverTwoHundredMilliseconds)
{
    Fixture f;
    QSignalSpy frames(f.theme.get(), &ThemeController::paletteChanged);
    QElapsedTimer elapsed;
    elapsed.start();
    f.theme->setAppearanceModeName(u"dark"_qs);
    EXPECT_EQ(f.theme->appearanceModeName(), u"dark"_qs);
    // The theme switches at once; the colours on screen follow.
    EXPECT_TRUE(f.theme->isDark());
    // Still unequal because no frame of the animation has been able to finish it yet.
    EXPECT_NE(f.theme->palette(), AppPalette::dark());
    ASSERT_TRUE(f.settled(AppPalette::dark()));
    // The 20 ms of slack allows for timer rounding; more than two palette signals show that there
    // were steps between the end colours.
    EXPECT_GE(elapsed.elapsed(), ThemeController::animationMs - 20);
    EXPECT_GT(frames.count(), 2);
    // The text styles take the colours on screen.
    EXPECT_EQ(f.theme->typography().bodyMedium.color, AppPalette::dark().textSecondary);
}

TEST(ThemeController, FollowsTheDesktopWhileRunning)
{
    Fixture f(false, 1.0);
    QSignalSpy themeChanges(f.theme.get(), &ThemeController::themeChanged);
    f.system->set(true, 1.0);
    EXPECT_TRUE(f.theme->isDark());
    EXPECT_EQ(themeChanges.count(), 1);
    EXPECT_TRUE(f.settled(AppPalette::dark()));

    // An explicit mode ignores the desktop's choice.
    f.theme->setAppearanceMode(AppearanceMode::sepia);
    f.system->set(false, 1.0);
    EXPECT_EQ(&f.theme->theme(), &AppTheme::sepia());
}

TEST(ThemeController, TheDesktopTextScaleIsClamped)
{
    struct Case
    {
        std::optional<double> system;
        double shown;
    };
    // A scale of 2.0 is held at 1.5, giving a body size of 16 * 1.5 = 24, and 0.8 is raised to
    // 0.9. No answer counts as 1.0.
    for (const Case c : {Case{2.0, 1.5}, Case{0.8, 0.9}, Case{1.25, 1.25}, Case{std::nullopt, 1.0}}) {
        Fixture f(false, c.system);
        EXPECT_EQ(f.theme->textScale(), c.shown);
        EXPECT_EQ(f.theme->typography().bodyLarge.size, 16 * c.shown);
    }

    Fixture f(false, 1.0);
    QSignalSpy styles(f.theme.get(), &ThemeController::typographyChanged);
    f.system->set(false, 3.0);
    EXPECT_EQ(f.theme->textScale(), 1.5);
    // An unscaled title size of 18 times the clamped 1.5 gives 27.
    EXPECT_EQ(f.theme->typography().titleLarge.size, 27);
    EXPECT_EQ(styles.count(), 1);
}

TEST(ThemeController, HighlightBackgroundsFollowTheBrightness)
{
    Fixture f;
    f.theme->setAppearanceMode(AppearanceMode::sepia);
    // Read without waiting for the animation, so the colour must follow the new theme at once.
    // Sepia takes the light variant.
    EXPECT_EQ(f.theme->highlightBackground(u"yellow"_qs).rgba(), 0xFFFFF0B3u);
    f.theme->setAppearanceMode(AppearanceMode::dark);
    EXPECT_EQ(f.theme->highlightBackground(u"yellow"_qs).rgba(), 0xFF5A4A16u);
    EXPECT_EQ(f.theme->highlightSwatch(u"green"_qs).rgba(), 0xFF3FAE5Au);
}

TEST(ThemeController, ReducedMotionFollowsTheDesktopAndIsOffWhenItSaysNothing)
{
    Fixture f;
    EXPECT_FALSE(f.theme->reducedMotion());
    QSignalSpy motion(f.theme.get(), &ThemeController::motionChanged);
    f.system->animations = false;
    emit f.system->changed();
    EXPECT_TRUE(f.theme->reducedMotion());
    f.system->animations = std::nullopt;
    emit f.system->changed();
    EXPECT_FALSE(f.theme->reducedMotion());
    // Nothing changed since the last signal, so the count stays at two: once to reduced, once
    // back.
    emit f.system->changed();
    EXPECT_EQ(motion.count(), 2);
}
