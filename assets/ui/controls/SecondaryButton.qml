// A lesser action: the card colour with a bright outline.
import QtQuick
import "../theme"

Pressable {
    id: root
    property alias text: label.text
    property alias textKey: label.textKey
    implicitWidth: Math.max(220, label.implicitWidth + 80)
    implicitHeight: Theme.buttonHeight - 8

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.interactable ? Theme.cardRaised : Theme.disabled
        border.width: 3
        border.color: root.interactable ? Qt.rgba(1, 1, 1, 0.22) : "transparent"
    }
    Label {
        id: label
        objectName: "Text"
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        horizontalAlignment: Text.AlignHCenter
        color: root.interactable ? Theme.text : Theme.textDisabled
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Bold
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
    }
}
