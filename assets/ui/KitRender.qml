// One kit of the kit chooser: its picture on a tile that presses.
import QtQuick
import "controls"
import "theme"

Pressable {
    id: root
    objectName: "KitRender"
    width: parent ? (parent.width - 3 * 12) / 4 : 140
    height: width
    radius: 16

    Item {
        objectName: "Panel"
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: root.down ? Theme.playerRow : Theme.cardRaised
            border.width: 2
            border.color: root.down ? Theme.action : Qt.rgba(1, 1, 1, 0.08)
        }
        Icon {
            objectName: "icon"
            anchors.fill: parent
            anchors.margins: 10
        }
    }
}
