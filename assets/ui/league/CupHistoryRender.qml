// One cup of a season: the cup's trophy (bright when won), the cup and the side, the placing,
// and the player's goals and assists with his ranks in the cup.
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    width: parent ? parent.width : 640
    height: 176
    radius: Theme.radiusCard
    color: Theme.cardRaised
    border.width: 2
    border.color: Qt.rgba(1, 1, 1, 0.08)

    Icon {
        objectName: "icon"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        width: 104
        height: 104
    }
    Column {
        anchors { left: parent.left; leftMargin: 136; right: parent.right; rightMargin: 16
                  verticalCenter: parent.verticalCenter }
        spacing: 4
        Label {
            objectName: "nameTxt"
            textFormat: Text.PlainText
            width: parent.width
            height: 36
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
        }
        Label {
            objectName: "orderTxt"
            textFormat: Text.PlainText
            width: parent.width
            height: 32
            color: Theme.coins
            font.pixelSize: Theme.sizeTiny + 2
            font.weight: Font.Bold
        }
        Row {
            width: parent.width
            height: 30
            Count { objectName: "goalTxt" }
            Count { objectName: "goalOrderTxt"; color: Theme.textQuiet }
        }
        Row {
            width: parent.width
            height: 30
            Count { objectName: "assistTxt" }
            Count { objectName: "assistOrderTxt"; color: Theme.textQuiet }
        }
    }

    // A count or a rank, half a line wide.
    component Count: Label {
        textFormat: Text.PlainText
        width: parent.width * 0.5
        height: parent.height
        font.pixelSize: Theme.sizeTiny
    }
}
