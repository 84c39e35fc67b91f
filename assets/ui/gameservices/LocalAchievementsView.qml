// The achievements kept on this device: a raised card over the game with the count unlocked
// and its bar, every achievement as a row, and a close button in the corner.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LocalAchievementsView"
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
        anchors { top: parent.top; topMargin: parent.height < 1100 ? 40 : 110; bottom: parent.bottom
                  bottomMargin: parent.height < 1100 ? 30 : 70; horizontalCenter: parent.horizontalCenter }
        width: 672

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }
        Title {
            id: title
            objectName: "title"
            textKey: "gplay"
            text: "Achievements"
            anchors { top: parent.top; topMargin: 26; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + Theme.minTarget; rightMargin: Theme.margin + Theme.minTarget }
            height: 60
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeHeading
        }
        IconButton {
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: title.verticalCenter }
        }
        Label {
            id: count
            objectName: "countTxt"
            textFormat: Text.PlainText
            anchors { top: title.bottom; topMargin: 10; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 40
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
            color: Theme.coins
        }
        ProgressBar {
            id: bar
            objectName: "countBar"
            anchors { top: count.bottom; topMargin: 10; left: parent.left; right: parent.right
                      leftMargin: Theme.margin + 40; rightMargin: Theme.margin + 40 }
            height: 14
            fill: Theme.coins
        }
        Flickable {
            objectName: "list"
            anchors { top: bar.bottom; topMargin: 22; left: parent.left; right: parent.right; bottom: parent.bottom
                      leftMargin: 16; rightMargin: 16; bottomMargin: 16 }
            clip: true
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "content"
                width: parent.width
                spacing: 10
            }
        }
    }
}
