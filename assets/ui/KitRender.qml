// One kit of the kit chooser: its picture on a tile that presses; the kit the side being
// dressed wears has a green frame and a tick.
import QtQuick
import "controls"
import "theme"

Pressable {
    id: root
    objectName: "KitRender"
    property bool dressed: false
    // As wide as the grid's columns leave room for.
    width: parent && parent.columns ? (parent.width - (parent.columns - 1) * parent.spacing)
                                      / parent.columns : 140
    height: width
    radius: 16

    Item {
        objectName: "Panel"
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: root.down || root.dressed ? Theme.playerRow : Theme.cardRaised
            border.width: root.dressed ? 4 : 2
            border.color: root.down || root.dressed ? Theme.action : Qt.rgba(1, 1, 1, 0.08)
        }
        Icon {
            objectName: "icon"
            anchors.fill: parent
            anchors.margins: 10
        }
        Rectangle {
            visible: root.dressed
            anchors { top: parent.top; right: parent.right; margins: 6 }
            width: 34
            height: 34
            radius: 17
            color: Theme.action
            Icon {
                source: Qt.resolvedUrl("../icons/check.svg")
                anchors.centerIn: parent
                width: 22
                height: 22
                color: Theme.textOnAction
            }
        }
    }
}
