// One saved replay: the date above the two teams, a play mark and a bin. A replay of an older
// version shows a hatched red edge and a faded play mark.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "ReplayRender"
    width: parent ? parent.width : 600
    height: Theme.rowHeight + 12

    Rectangle {
        id: panel
        objectName: "Panel"
        property string uiKind: "Image"
        property color color: "white"
        anchors.fill: parent
        radius: root.radius
        // The list's own colour, lit green by a selection.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Qt.colorEqual(panel.color, "white")
                   ? Theme.card
                   : Qt.tint(Theme.card, Qt.rgba(panel.color.r, panel.color.g, panel.color.b, 0.3))
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        Rectangle {
            objectName: "bg"
            width: 8
            height: parent.height - 24
            radius: 4
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            color: Theme.lost
            visible: false
        }
        Label {
            objectName: "timeTxt"
            anchors { left: parent.left; leftMargin: 28; right: control.left; top: parent.top
                      topMargin: 12 }
            height: 40
            color: Theme.coins
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
        Item {
            objectName: "leagueInfo"
            anchors { left: parent.left; leftMargin: 28; right: control.left; bottom: parent.bottom
                      bottomMargin: 12 }
            height: 48
            Label {
                objectName: "Text"
                textFormat: Text.PlainText
                anchors.fill: parent
                elide: Text.ElideRight
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
            }
        }
        Row {
            id: control
            objectName: "control"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 12
            IconButton { objectName: "playBtn"; icon: "play" }
            IconButton { objectName: "delBtn"; icon: "trash" }
        }
    }
}
