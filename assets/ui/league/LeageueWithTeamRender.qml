// A league of the league-and-club picker: a header with the nation's flag, the name and an arrow
// that turns down while the league's clubs are listed below it.
import QtQuick
import "../controls"
import "../theme"

Column {
    id: root
    objectName: "LeageueWithTeamRender"
    property string uiKind: "Item"
    width: parent ? parent.width : 620
    spacing: 8

    Pressable {
        id: header
        objectName: "league"
        width: parent.width
        height: Theme.rowHeight
        radius: 14
        scale: 1
        Rectangle {
            anchors.fill: parent
            radius: header.radius
            color: header.down ? Theme.playerRow : Theme.card
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        Rectangle {
            id: flagFrame
            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
            width: 72
            height: 52
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.18)
            Icon {
                objectName: "flag"
                anchors.fill: parent
                anchors.margins: 2
                fillMode: Image.Stretch
            }
        }
        Label {
            objectName: "Text"
            textFormat: Text.PlainText
            anchors { left: flagFrame.right; leftMargin: 20; right: arrow.left; rightMargin: 12
                      verticalCenter: parent.verticalCenter }
            font.weight: Font.Bold
        }
        // Points right while closed; the game turns it to point down.
        Item {
            id: arrow
            objectName: "arrow"
            property string uiKind: "Item"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 34
            height: 34
            Icon {
                source: Qt.resolvedUrl("../../icons/back.svg")
                anchors.fill: parent
                rotation: 180
            }
        }
    }
    Column {
        objectName: "teams"
        width: parent.width - 24
        x: 24
        spacing: 8
    }
}
