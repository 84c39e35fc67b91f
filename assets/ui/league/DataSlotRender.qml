// One save slot: its number in a round badge, then the career's player, its season and week
// and its start date; an empty slot says so.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    property int number: 1
    width: parent ? parent.width : 600
    height: 148
    radius: Theme.radiusCard

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.card
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.08)
    }
    Rectangle {
        id: badge
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        width: 84
        height: 84
        radius: 42
        color: Theme.cardRaised
        border.width: 3
        border.color: icon.visible ? Theme.action : Qt.rgba(1, 1, 1, 0.14)
        Text {
            anchors.centerIn: parent
            text: root.number
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Black
            visible: !icon.visible
        }
        Icon {
            id: icon
            objectName: "icon"
            anchors.centerIn: parent
            width: 60
            height: 60
        }
    }
    Column {
        anchors { left: badge.right; leftMargin: 28; right: parent.right; rightMargin: 28
                  verticalCenter: parent.verticalCenter }
        spacing: 4
        Label {
            objectName: "nameTxt"
            width: parent.width
            font.pixelSize: Theme.sizeHeading - 4
            font.weight: Font.Bold
        }
        Label {
            objectName: "roundTxt"
            width: parent.width
            color: Theme.action
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
        Label {
            objectName: "timeTxt"
            width: parent.width
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
        }
    }
    Label {
        objectName: "noDataLabel"
        textKey: "emptySlot"
        text: "Empty slot"
        anchors { left: badge.right; leftMargin: 28; right: parent.right; rightMargin: 28
                  verticalCenter: parent.verticalCenter }
        color: Theme.textQuiet
        font.pixelSize: Theme.sizeBody
        font.italic: true
    }
}
