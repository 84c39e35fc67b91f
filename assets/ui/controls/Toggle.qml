// An on/off switch: green when on.
import QtQuick
import "../theme"

Item {
    id: root
    property string uiKind: "Toggle"
    property bool checked: false
    signal toggled(bool checked)
    implicitWidth: 112
    implicitHeight: Theme.minTarget
    width: implicitWidth
    height: implicitHeight

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: 104
        height: 56
        radius: 28
        color: !root.enabled ? Theme.disabled : root.checked ? Theme.action : Qt.rgba(0, 0, 0, 0.4)
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.12)
        Behavior on color { ColorAnimation { duration: 120 } }
        Rectangle {
            width: 44
            height: 44
            radius: 22
            y: 6
            x: root.checked ? parent.width - width - 6 : 6
            color: root.enabled ? Theme.text : Theme.textDisabled
            Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.checked = !root.checked
            root.toggled(root.checked)
        }
    }
}
