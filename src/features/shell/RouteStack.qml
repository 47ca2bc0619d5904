import QtQuick
import QtQuick.Templates as T

// A StackView that mirrors one of the router's page lists: pages are matched by key, so a
// pushed page comes in with its route's transition, a popped one leaves with it, and a new base
// replaces the stack (the old top leaving as the new one comes in). The first pages are there at
// once: the window's first frame shows them.
T.StackView {
    id: stack

    // The router's pages, bottom first: { key, view, path, parameters, extra, transition }.
    property var pages: []
    // The transitions of the page coming in and of the page going out.
    property string enterMotion: "standard"
    property string exitMotion: "standard"

    onPagesChanged: sync()
    Component.onCompleted: sync()

    function elements(wanted, from) {
        const list = [];
        for (let i = from; i < wanted.length; ++i)
            list.push(pageComponent, { page: wanted[i] });
        return list;
    }

    function sync() {
        const wanted = pages || [];
        let common = 0;
        while (common < depth && common < wanted.length && get(common, T.StackView.ForceLoad).pageKey === wanted[common].key)
            ++common;
        if (common === depth && common === wanted.length)
            return;
        const incoming = wanted.length > common ? wanted[wanted.length - 1].transition : "standard";
        if (depth === 0) {
            push(elements(wanted, 0), T.StackView.Immediate);
            return;
        }
        exitMotion = get(depth - 1).page.transition;
        enterMotion = incoming;
        if (common === 0) {
            if (wanted.length > 0)
                replace(null, elements(wanted, 0), T.StackView.ReplaceTransition);
            else
                clear(T.StackView.PopTransition);
            return;
        }
        if (common < depth)
            pop(get(common - 1, T.StackView.ForceLoad), common === wanted.length ? T.StackView.PopTransition : T.StackView.Immediate);
        if (common < wanted.length)
            push(elements(wanted, common), T.StackView.PushTransition);
    }

    Component {
        id: pageComponent
        RoutePage {}
    }

    // Full-screen routes slide up 8 % and fade in over 260 ms (out over 180 ms); the onboarding
    // fades, 420 ms in and 300 ms out; other pages cross-fade quickly.
    // An inline component sees none of the ids around it: the motion and the travel come in.
    component Entrance: ParallelAnimation {
        property string motion
        property real travel
        NumberAnimation {
            property: "opacity"; from: 0; to: 1
            duration: motion === "fade" ? 420 : 260
            easing.type: motion === "fade" ? Easing.Linear : Easing.OutQuint
        }
        NumberAnimation {
            property: "y"; from: motion === "slideUp" ? travel : 0; to: 0
            duration: 260; easing.type: Easing.OutQuint
        }
    }
    component Exit: ParallelAnimation {
        property string motion
        property real travel
        NumberAnimation {
            property: "opacity"; from: 1; to: 0
            duration: motion === "fade" ? 300 : 180
            easing.type: motion === "fade" ? Easing.Linear : Easing.OutCubic
        }
        NumberAnimation {
            property: "y"; from: 0; to: motion === "slideUp" ? travel : 0
            duration: 180; easing.type: Easing.OutCubic
        }
    }

    pushEnter: Transition { Entrance { motion: stack.enterMotion; travel: stack.height * 0.08 } }
    pushExit: Transition {}
    // A page uncovered again shows whole: a push can cut its own entrance short.
    popEnter: Transition {
        PropertyAction { property: "opacity"; value: 1 }
        PropertyAction { property: "y"; value: 0 }
    }
    popExit: Transition { Exit { motion: stack.exitMotion; travel: stack.height * 0.08 } }
    replaceEnter: Transition { Entrance { motion: stack.enterMotion; travel: stack.height * 0.08 } }
    replaceExit: Transition { Exit { motion: stack.exitMotion; travel: stack.height * 0.08 } }
}
