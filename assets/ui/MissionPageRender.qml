// One challenge page: its number and up to three stars; a locked page is greyed.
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
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            spacing: 8
            Repeater {
                model: 3
                Icon {
                    objectName: "star" + (index + 1)
                    width: 56; height: 56
                    source: Qt.resolvedUrl("../icons/star.svg")
                }
            }
        }
    }
}
