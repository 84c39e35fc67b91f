// A ring that swells and fades over a control, to draw the eye to it until the game stops it
// ("running" false) once the player has found what it points at.
import QtQuick
import "../theme"

Item {
    id: root
    property bool running: true
    property color tint: Theme.coins
    width: 120
    height: 64
    visible: running

    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        radius: height / 2
        color: "transparent"
        border.width: 4
        border.color: root.tint
        SequentialAnimation on scale {
            running: root.running
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.18; duration: 600; easing.type: Easing.OutSine }
            NumberAnimation { from: 1.18; to: 1; duration: 600; easing.type: Easing.InSine }
        }
        SequentialAnimation on opacity {
            running: root.running
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.35; duration: 600 }
            NumberAnimation { from: 0.35; to: 1; duration: 600 }
        }
    }
}
