// A value from 0 to 1 set by dragging the knob along the track (volumes, settings).
import QtQuick
import "../theme"

Item {
    id: root
    property string uiKind: "Slider"
    property real value: 0.5
    property color fill: Theme.action
    implicitWidth: 480
    implicitHeight: Theme.minTarget
    height: implicitHeight

    Rectangle {
        id: track
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.leftMargin: knob.width / 2
        anchors.rightMargin: knob.width / 2
        height: 14
        radius: 7
        color: Qt.rgba(0, 0, 0, 0.35)
        Rectangle {
            width: track.width * root.value
            height: parent.height
            radius: parent.radius
            color: root.enabled ? root.fill : Theme.disabled
        }
    }
    Rectangle {
        id: knob
        width: 52
        height: 52
        radius: 26
        y: (root.height - height) / 2
        x: track.x + track.width * root.value - width / 2
        color: root.enabled ? Theme.text : Theme.textDisabled
        border.width: 5
        border.color: root.enabled ? root.fill : Theme.disabled
        scale: area.pressed ? 1.15 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMs } }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        preventStealing: true
        function follow(x) {
            var v = (x - track.x) / Math.max(1, track.width)
            root.value = Math.max(0, Math.min(1, v))
        }
        onPressed: mouse => follow(mouse.x)
        onPositionChanged: mouse => follow(mouse.x)
    }
}
