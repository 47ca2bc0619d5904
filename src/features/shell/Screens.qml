pragma Singleton
import QtQuick
import Lirafon

// The screen of each route, by the name the route table gives it. A route whose screen is
// not built yet shows an empty page.
QtObject {
    function component(name) {
        switch (name) {
        case "AppShell": return shell;
        case "OnboardingScreen": return onboarding;
        case "RouteErrorScreen": return routeError;
        default: return empty;
        }
    }

    readonly property Component shell: Component { AppShell {} }
    readonly property Component onboarding: Component { OnboardingScreen {} }
    readonly property Component routeError: Component { RouteErrorScreen {} }
    readonly property Component empty: Component { Item {} }
}
