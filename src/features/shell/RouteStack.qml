import QtQuick
import QtQuick.Controls

// A StackView that mirrors one of the router's page lists: pages are matched by key, so a
// pushed page slides in, a popped one slides out and a new base replaces the stack.
StackView {
    id: stack

    // The router's pages, bottom first: { key, view, path, parameters, extra, transition }.
    property var pages: []
    // The transition of the page being pushed or popped.
    property string motion: "standard"

    onPagesChanged: sync()
    Component.onCompleted: sync()

    function sync() {
        const wanted = pages || [];
        let common = 0;
        while (common < depth && common < wanted.length && get(common).pageKey === wanted[common].key)
            ++common;
        if (common === depth && common === wanted.length)
            return;
        if (common === 0)
            clear(StackView.Immediate);
        if (common > 0 && common < depth) {
            motion = get(depth - 1).page.transition;
            pop(get(common - 1));
        }
        for (let i = common; i < wanted.length; ++i) {
            motion = wanted[i].transition;
            push(pageComponent, { page: wanted[i] }, i === wanted.length - 1 ? StackView.PushTransition : StackView.Immediate);
        }
    }

    Component {
        id: pageComponent
        RoutePage {}
    }

    // Full-screen routes slide up 8 % and fade in over 260 ms (out over 180 ms); the
    // onboarding fades (420 ms in, 300 ms out); other pages cross-fade quickly.
    pushEnter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.motion === "fade" ? 420 : 260
                easing.type: stack.motion === "fade" ? Easing.Linear : Easing.OutQuint }
            NumberAnimation { property: "y"; from: stack.motion === "slideUp" ? stack.height * 0.08 : 0; to: 0
                duration: 260; easing.type: Easing.OutQuint }
        }
    }
    pushExit: Transition {}
    popEnter: Transition {}
    popExit: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.motion === "fade" ? 300 : 180
                easing.type: stack.motion === "fade" ? Easing.Linear : Easing.OutCubic }
            NumberAnimation { property: "y"; from: 0; to: stack.motion === "slideUp" ? stack.height * 0.08 : 0
                duration: 180; easing.type: Easing.OutCubic }
        }
    }
}
