// One challenge page: its number and the three stars it can earn, the earned ones filled; a
// locked page is greyed and shows a padlock instead of its stars.
import QtQuick
import "controls"
import "theme"

Pressable {
    id: root
    objectName: "MissionPageRender"
    width: parent ? parent.width : 560
    height: 112
    radius: 18

    Rectangle {
        objectName: "Panel"
        anchors.fill: parent
        radius: root.radius
        color: Theme.card
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.08)

        Label {
            objectName: "lvTxt"
            anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
            font.pixelSize: Theme.sizeHeading
            font.weight: Font.Black
            text: ""
        }
        Row {
            id: stars
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            spacing: 8
            visible: !lock.visible
            Repeater {
                model: 3
                Item {
                    width: 56; height: 56
                    Icon {
                        anchors.fill: parent
                        source: Qt.resolvedUrl("../icons/star_empty.svg")
                    }
                    Icon {
                        objectName: "star" + (index + 1)
                        anchors.fill: parent
                        source: Qt.resolvedUrl("../icons/star.svg")
                    }
                }
            }
        }
        Icon {
            id: lock
            objectName: "lock"
            anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
            width: 52; height: 52
            visible: false
            source: Qt.resolvedUrl("../icons/lock.svg")
        }
    }
}
