// A value from 0 to maxValue set by dragging the knob along the track (volumes, settings, an
// asked raise). With wholeNumbers the knob moves in steps of 1.
import QtQuick
import "../theme"

Item {
    id: root
    property string uiKind: "Slider"
    property real value: 0.5
    property real maxValue: 1
    property bool wholeNumbers: false
    readonly property real share: maxValue > 0 ? Math.max(0, Math.min(1, value / maxValue)) : 0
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
            width: track.width * root.share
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
        x: track.x + track.width * root.share - width / 2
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
            var v = Math.max(0, Math.min(1, (x - track.x) / Math.max(1, track.width)))
            var raw = v * root.maxValue
            root.value = root.wholeNumbers ? Math.round(raw) : raw
        }
        onPressed: mouse => follow(mouse.x)
        onPositionChanged: mouse => follow(mouse.x)
    }
}
