// One match of a schedule: the week on the left, the opponent's crest, the pairing with the
// player's own goals and assists below it, and the score in a box coloured by the outcome (empty while to come).
import QtQuick
import "../controls"
import "../theme"

Item {
    width: parent ? parent.width : 656
    height: 96

    Rectangle {
        objectName: "Panel"
        property string uiKind: "Item"
        width: parent.width
        height: parent.height
        radius: 16
        color: Theme.card
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.06)

        Label {
            objectName: "roundTxt"
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
            width: 104
            height: 40
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
        Icon {
            id: crest
            objectName: "crest"
            anchors { left: parent.left; leftMargin: 128; verticalCenter: parent.verticalCenter }
            width: 48
            height: 48
        }
        Item {
            objectName: "Panel"
            anchors { left: crest.right; leftMargin: 12; right: score.left; rightMargin: 14
                      top: parent.top; bottom: parent.bottom }
            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                Label {
                    objectName: "vsTxt"
                    textFormat: Text.PlainText
                    width: parent.width
                    height: 40
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Bold
                }
                Label {
                    objectName: "goalTxt"
                    width: parent.width
                    height: visible ? 30 : 0
                    color: Theme.coins
                    font.pixelSize: Theme.sizeTiny
                    font.weight: Font.Bold
                }
            }
        }
        Rectangle {
            id: score
            objectName: "scoreInfo"
            property string uiKind: "Image"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 128
            height: 64
            radius: 12
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, color.a > 0 ? 0.0 : 0.12)
            Label {
                objectName: "scoreTxt"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
            }
        }
    }
}
