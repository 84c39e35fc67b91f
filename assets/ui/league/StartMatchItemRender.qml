// One pair of shoes taken into the match: its icon on a tile, or a dashed plus for the free
// slot that opens the shop.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "StartMatchItemRender"
    width: 96
    height: 96
    radius: 16

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.cardRaised
        border.width: 2
        border.color: Qt.rgba(1, 0.77, 0.19, 0.35)
    }
    Icon {
        objectName: "icon"
        anchors.fill: parent
        anchors.margins: 10
    }
    Pressable {
        objectName: "noItem"
        anchors.fill: parent
        radius: root.radius
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: Qt.rgba(0, 0, 0, 0.25)
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.25)
        }
        Icon {
            source: "../../icons/plus.svg"
            anchors.centerIn: parent
            width: 40
            height: 40
            color: Theme.coins
        }
    }
}
