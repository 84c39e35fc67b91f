// The daily coin kick: the clock until the next paid run (or "ready"), the best run, play and
// practice; below, the leaderboard and the way back.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "CoinKickView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -60

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 24

            Title {
                objectName: "titleTxt"
                textKey: "coinKickTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeTitle
            }
            Label {
                objectName: "descTxt"
                textKey: "coinKickDesc"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 3
                fontSizeMode: Text.FixedSize
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeBody
            }
            Icon {
                objectName: "TimeImage"
                source: "../../icons/clock_wait.svg"
                width: 140
                height: 140
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Label {
                objectName: "nextTxt"
                textKey: "coinKickNext"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
            Label {
                objectName: "timeTxt"
                width: parent.width
                height: 64
                horizontalAlignment: Text.AlignHCenter
                color: Theme.coins
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Black
            }
            Label {
                objectName: "bestTxt"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeBody
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                SecondaryButton {
                    objectName: "practiceBtn"
                    textKey: "coinKickPractice"
                    width: (body.width - Theme.gap) / 2
                    height: Theme.buttonHeight
                }
                PrimaryButton {
                    objectName: "playBtn"
                    textKey: "coinKickPlay"
                    width: (body.width - Theme.gap) / 2
                }
            }
        }
    }

    Item {
        objectName: "bottom"
        width: parent.width
        height: Theme.minTarget + 2 * Theme.margin
        anchors.bottom: parent.bottom
        IconButton {
            objectName: "closeBtn"
            icon: "back"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.margin }
        }
        IconButton {
            objectName: "leaderboardBtn"
            icon: "table"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: Theme.margin }
        }
    }
}
