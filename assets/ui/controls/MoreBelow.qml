// Shows that a list or page goes on below: its lower edge fades out over an arrow pointing
// down while more lies below, and a bar at its side shows how far down the view stands. Put it
// beside the flickable, over the same area.
import QtQuick
import "../theme"

Item {
    id: root
    property Flickable flickable
    // The colour the content fades into: what lies behind the flickable.
    property color ground: Theme.card
    readonly property bool scrolls: flickable && flickable.contentHeight > flickable.height + 1
    x: flickable ? flickable.x : 0
    y: flickable ? flickable.y : 0
    width: flickable ? flickable.width : 0
    height: flickable ? flickable.height : 0
    visible: scrolls

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(110, root.height / 3)
        opacity: root.flickable && root.flickable.atYEnd ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 180 } }
        gradient: Gradient {
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.85; color: root.ground }
        }
        Icon {
            source: "../../icons/back.svg"
            rotation: -90
            width: 40
            height: 40
            color: Theme.textQuiet
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        }
    }
    Rectangle {
        readonly property Flickable f: root.flickable
        anchors.right: parent.right
        anchors.rightMargin: -11
        width: 6
        radius: 3
        color: Theme.textQuiet
        opacity: f && f.moving ? 0.8 : 0.45
        height: f ? Math.max(40, f.height * f.height / Math.max(1, f.contentHeight)) : 0
        y: f ? (f.height - height) * Math.max(0, Math.min(1, f.contentY /
                                               Math.max(1, f.contentHeight - f.height))) : 0
    }
}
