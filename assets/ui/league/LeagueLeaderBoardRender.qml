// One team of a league table: its promotion or relegation mark, place, crest and name with the
// mark of the cup its place leads to, then played, won, drawn, lost, goals for and against,
// difference and points. The player's club stands out; a tap opens the team's information.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "LeagueLeaderBoardRender"
    width: parent ? parent.width : 672
    height: 60
    radius: 12
    scale: 1

    Rectangle {
        id: panel
        objectName: "Panel"
        property string uiKind: "Image"
        property bool mine: false
        width: parent.width
        height: parent.height
        radius: 12
        color: mine ? Theme.playerRow : (root.down ? Theme.cardRaised : Theme.card)
        border.width: mine ? 3 : 0
        border.color: Theme.action

        Item {
            objectName: "info"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: figures.left }
            Icon {
                objectName: "up"
                source: "../../icons/promote.svg"
                x: 4
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                objectName: "down"
                source: "../../icons/relegate.svg"
                x: 4
                width: 24
                height: 24
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: order
                objectName: "orderTxt"
                x: 30
                width: 40
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
            }
            Icon {
                id: crest
                objectName: "crest"
                width: 40
                height: 40
                anchors { left: order.right; leftMargin: 2; verticalCenter: parent.verticalCenter }
            }
            Label {
                objectName: "nameTxt"
                textFormat: Text.PlainText
                anchors { left: crest.right; leftMargin: 8; right: cup.left; rightMargin: 4 }
                height: parent.height
                font.pixelSize: Theme.sizeTiny
                font.weight: panel.mine ? Font.Black : Font.Bold
                minimumPixelSize: 15
            }
            Icon {
                id: cup
                objectName: "cup"
                width: 30
                height: 30
                anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
            }
        }
        Row {
            id: figures
            objectName: "Layout"
            anchors { right: parent.right; rightMargin: 8 }
            height: parent.height
            Cell { objectName: "pTxt" }
            Cell { objectName: "wTxt" }
            Cell { objectName: "dTxt" }
            Cell { objectName: "lTxt" }
            Cell { objectName: "gfTxt" }
            Cell { objectName: "gaTxt" }
            Cell { objectName: "gdTxt" }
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
