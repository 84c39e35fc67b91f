// One language of the language screen: its flag and its own name; the current language is lit
// green and ticked.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "LangRender"
    readonly property bool current: mark.visible
    width: parent ? parent.width : 560
    height: 112
    radius: 18

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.current ? Theme.playerRow : Theme.card
        border.width: root.current ? 3 : 2
        border.color: root.current ? Theme.action : Qt.rgba(1, 1, 1, 0.08)
    }
    Rectangle {
        id: flagFrame
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        width: 84
        height: 63
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.18)
        Icon {
            objectName: "icon"
            anchors.fill: parent
            anchors.margins: 3
            fillMode: Image.Stretch
        }
    }
    Label {
        objectName: "label"
        textFormat: Text.RichText
        fontSizeMode: Text.FixedSize
        anchors { left: flagFrame.right; leftMargin: 32; right: mark.left; rightMargin: 16
                  verticalCenter: parent.verticalCenter }
        font.pixelSize: Theme.sizeHeading
        font.weight: Font.Bold
    }
    Rectangle {
        id: mark
        objectName: "selectedImg"
        property string uiKind: "Image"
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        width: 52
        height: 52
        radius: 26
        color: Theme.action
        Icon {
            source: Qt.resolvedUrl("../../icons/check.svg")
            anchors.centerIn: parent
            width: 34
            height: 34
            color: Theme.textOnAction
        }
    }
}
