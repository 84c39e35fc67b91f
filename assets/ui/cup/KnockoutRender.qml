// One cell of the bracket: the pairing over the score of each leg. The game lights the cells
// of the player's side.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "KnockoutRender"
    width: 156
    height: 96

    Rectangle {
        id: panel
        objectName: "Panel"
        property string uiKind: "Image"
        property bool mine: false
        anchors.fill: parent
        radius: 12
        color: mine ? Theme.playerRow : Theme.cardRaised
        border.width: 2
        border.color: mine ? Theme.action : Qt.rgba(1, 1, 1, 0.14)

        Label {
            objectName: "teamTxt"
            textFormat: Text.PlainText
            anchors { left: parent.left; right: parent.right; top: parent.top
                      leftMargin: 6; rightMargin: 6; topMargin: 4 }
            height: 46
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
            font.pixelSize: 16
            font.weight: Font.Bold
            lineHeight: 0.95
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
            spacing: 6
            Score { objectName: "res1"; labelName: "resTxt1" }
            Score { objectName: "res2"; labelName: "resTxt2" }
        }
    }

    // A score box: a dark plate with the leg's score, empty until it is played.
    component Score: Rectangle {
        property alias labelName: score.objectName
        width: 68
        height: 34
        radius: 8
        color: Qt.rgba(0, 0, 0, 0.3)
        Label {
            id: score
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
            color: Theme.coins
            fontSizeMode: Text.Fit
            minimumPixelSize: 11
        }
    }
}
