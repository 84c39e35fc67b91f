// A filled bar for progress (experience, a level's stars); value runs from 0 to 1.
import QtQuick
import "../theme"

Item {
    id: root
    property string uiKind: "Slider"
    property real value: 0
    property color fill: Theme.action
    implicitWidth: 400
    implicitHeight: 20

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.35)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    Rectangle {
        height: parent.height
        width: Math.max(height, parent.width * Math.max(0, Math.min(1, root.value)))
        visible: root.value > 0
        radius: height / 2
        color: root.fill
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.margins: parent.height / 4
            height: Math.max(2, parent.height / 6)
            radius: height / 2
            color: Qt.rgba(1, 1, 1, 0.35)
        }
    }
}
