// One leaderboard kept on this device: the board's name, the player's best score large under
// a gold rank mark, or a note that nothing has been posted yet; where the scores live; close.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LocalLeaderboardView"
    anchors.fill: parent
    z: 60  // over the screen that asked for it and its top bar

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        anchors.centerIn: parent
        width: 640
        height: 620

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }
        Label {
            id: caption
            objectName: "caption"
            textKey: "arcadeLeaderboard"
            text: "Rankings"
            anchors { top: parent.top; topMargin: 30; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + Theme.minTarget; rightMargin: Theme.margin + Theme.minTarget }
            height: 36
            horizontalAlignment: Text.AlignHCenter
            color: Theme.action
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 2
        }
        Title {
            id: title
            objectName: "titleTxt"
            textFormat: Text.PlainText
            anchors { top: caption.bottom; topMargin: 6; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 60
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeHeading
        }
        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; rightMargin: 14; top: parent.top; topMargin: 14 }
        }

        Item {
            objectName: "best"
            anchors { top: title.bottom; topMargin: 30; left: parent.left; right: parent.right; bottom: note.top; bottomMargin: 20 }
            Rectangle {
                id: row
                anchors { left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                height: 220
                radius: Theme.radiusCard
                color: Theme.playerRow
                border.width: 2
                border.color: Qt.rgba(0.18, 0.84, 0.45, 0.6)
                Icon {
                    id: mark
                    source: "../../icons/rank_me.svg"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 }
                    width: 56
                    height: 56
                }
                Label {
                    id: who
                    objectName: "who"
                    textKey: "localBest"
                    text: "Your best"
                    anchors { top: mark.bottom; topMargin: 4; left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.won
                    font.weight: Font.Bold
                }
                Label {
                    objectName: "scoreTxt"
                    textFormat: Text.PlainText
                    anchors { top: who.bottom; left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20; bottom: parent.bottom; bottomMargin: 12 }
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeDisplay
                    font.weight: Font.Black
                    color: Theme.text
                }
            }
        }
        Label {
            objectName: "emptyTxt"
            textKey: "localNoScore"
            text: "No score posted to this board yet."
            anchors { top: title.bottom; topMargin: 30; left: parent.left; right: parent.right; bottom: note.top; bottomMargin: 20
                      leftMargin: Theme.margin + 20; rightMargin: Theme.margin + 20 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            color: Theme.textQuiet
        }
        Label {
            id: note
            objectName: "note"
            textKey: "localDevice"
            text: "Kept on this device"
            anchors { bottom: parent.bottom; bottomMargin: 30; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 36
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeTiny
            color: Theme.textQuiet
        }
    }
}
