// A named figure with its bar: "Shooting 74".
import QtQuick
import "../theme"

Item {
    id: root
    property alias label: name.text
    property alias value: bar.value
    property string figure: ""
    property color fill: Theme.action
    width: parent ? parent.width : 640
    implicitHeight: 72
    height: implicitHeight

    Label {
        id: name
        anchors { left: parent.left; top: parent.top; right: number.left; rightMargin: 12 }
        height: 36
        font.pixelSize: Theme.sizeSmall
        color: Theme.textQuiet
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
    }
    Label {
        id: number
        text: root.figure
        anchors { right: parent.right; top: parent.top }
        height: 36
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Black
    }
    ProgressBar {
        id: bar
        fill: root.fill
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 6 }
        height: 18
    }
}
