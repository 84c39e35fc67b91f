// One group table: the group's name over its four teams, each with flag (or crest) and name,
// played, won, drawn, lost, goals for and against, and points. The player's side stands out;
// a tap on a team opens its information.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "CupGroupRender"
    width: parent ? parent.width : 672
    height: card.height

    Rectangle {
        id: card
        objectName: "Panel"
        width: parent.width
        height: heading.height + teams.height + 14
        radius: Theme.radiusCard
        color: Theme.card
        border.width: 2
        border.color: Theme.cardLine

        Item {
            id: heading
            objectName: "title"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 52
            Label {
                objectName: "Text"
                anchors { fill: parent; leftMargin: 20; rightMargin: 20 }
                color: Theme.coins
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 1
            }
        }
        Column {
            id: teams
            anchors { left: parent.left; right: parent.right; top: heading.bottom
                      leftMargin: 8; rightMargin: 8 }
            spacing: 4
            TeamRow { objectName: "t0" }
            TeamRow { objectName: "t1" }
            TeamRow { objectName: "t2" }
            TeamRow { objectName: "t3" }
        }
    }

    component TeamRow: Pressable {
        id: row
        uiKind: "Image,Button"
        property color color: "white"
        property bool mine: false
        width: parent.width
        height: 60
        radius: 12
        scale: 1
        Rectangle {
            anchors.fill: parent
            radius: row.radius
            color: row.mine ? Theme.playerRow : (row.down ? Theme.cardRaised : Qt.rgba(1, 1, 1, 0.04))
            border.width: row.mine ? 3 : 0
            border.color: Theme.action
        }
        Item {
            id: info
            objectName: "info"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: figures.left }
            Row {
                objectName: "Panel"
                property bool centred: true
                readonly property real room: info.width - leftPadding - 8
                x: centred ? Math.max(0, (info.width - width) / 2) : 0
                height: parent.height
                spacing: 10
                Icon {
                    id: flag
                    objectName: "flag"
                    width: 40
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                }
                Icon {
                    id: crest
                    objectName: "crest"
                    width: 38
                    height: 38
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "nameTxt"
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, parent.room - 50)
                    height: parent.height
                    font.pixelSize: Theme.sizeTiny
                    font.weight: row.mine ? Font.Black : Font.Bold
                    fontSizeMode: Text.FixedSize
                }
            }
        }
        Row {
            id: figures
            anchors { right: parent.right; rightMargin: 10 }
            height: parent.height
            Cell { objectName: "pTxt" }
            Cell { objectName: "wTxt" }
            Cell { objectName: "dTxt" }
            Cell { objectName: "lTxt" }
            Cell { objectName: "gfTxt" }
            Cell { objectName: "gaTxt" }
            Cell { objectName: "ptsTxt"; width: 54; font.weight: Font.Black; color: Theme.coins }
        }
    }

    component Cell: Label {
        width: 42
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizeTiny
        font.weight: Font.Bold
    }
}
