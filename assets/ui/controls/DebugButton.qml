// A button of a development strip: compact, with an optional picture before its word. It is
// never seen by players, so it may be smaller than the other controls; the press area still
// takes a fingertip.
import QtQuick
import "../theme"

Pressable {
    id: root
    property alias text: label.text
    property string icon: ""   // a picture of assets/icons, or none
    property color tint: Theme.text
    implicitWidth: row.implicitWidth + 24
    implicitHeight: 52
    radius: 12

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.cardRaised
        border.width: 2
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.55)
    }
    Row {
        id: row
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 12)
        spacing: 6
        Icon {
            visible: root.icon !== ""
            source: root.icon === "" ? "" : "../../icons/" + root.icon + ".svg"
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            color: root.tint
        }
        Label {
            id: label
            objectName: "Text"
            width: Math.min(implicitWidth, root.width - 12 - (root.icon !== "" ? 32 : 0))
            height: root.height
            horizontalAlignment: Text.AlignHCenter
            color: root.tint
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
        }
    }
}
