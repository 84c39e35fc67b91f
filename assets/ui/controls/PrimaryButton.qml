// The screen's one main action: bright green, heavy capitals.
import QtQuick
import "../theme"

Pressable {
    id: root
    property alias text: label.text
    property alias textKey: label.textKey
    property color fill: Theme.action
    property color textColor: Theme.textOnAction
    // Room kept clear at the right end, for a badge laid over the button.
    property real labelRightMargin: 28
    implicitWidth: Math.max(280, label.implicitWidth + 96)
    implicitHeight: Theme.buttonHeight

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.interactable ? root.fill : Theme.disabled
        // A lit top edge, as on a stadium sign.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.margins: parent.radius / 2
            height: 3
            color: Qt.rgba(1, 1, 1, root.interactable ? 0.35 : 0.06)
        }
    }
    Label {
        id: label
        objectName: "Text"
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: root.labelRightMargin
        horizontalAlignment: Text.AlignHCenter
        color: root.interactable ? root.textColor : Theme.textDisabled
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1.5
    }
}
