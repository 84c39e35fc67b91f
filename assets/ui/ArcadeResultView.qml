// The end of an academy run: the goals, the coins they earn (or the practice note), a video
// for more coins, the leaderboard, and the way on or back.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "ArcadeResultView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin
        anchors.centerIn: parent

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
            spacing: 28

            Column {
                objectName: "top"
                width: parent.width
                spacing: 4
                Title {
                    objectName: "titleTxt"
                    textKey: "arcadeOver"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeHeading
                }
                Label {
                    objectName: "scoreTxt"
                    width: parent.width
                    height: 110
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 96
                    font.weight: Font.Black
                }
                Label {
                    objectName: "goalsTxt"
                    textKey: "arcadeGoals"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.textQuiet
                    font.pixelSize: Theme.sizeSmall
                }
            }

            Row {
                objectName: "coin"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16
                Icon {
                    source: "../../icons/coin.svg"
                    width: 72
                    height: 72
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    objectName: "coinTxt"
                    width: Math.max(120, implicitWidth)
                    height: 80
                    color: Theme.coins
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Black
                }
                PrimaryButton {
                    objectName: "video"
                    textKey: "arcadeVideo"
                    fill: Theme.coins
                    implicitWidth: 220
                    height: Theme.minTarget
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Label {
                objectName: "practiceHint"
                textKey: "arcadePracticeHint"
                visible: false
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 3
                fontSizeMode: Text.FixedSize
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeBody
            }

            Column {
                objectName: "btns"
                width: parent.width
                spacing: Theme.gap
                Row {
                    spacing: Theme.gap
                    anchors.horizontalCenter: parent.horizontalCenter
                    SecondaryButton {
                        objectName: "uploadBtn"
                        textKey: "arcadeUpload"
                        width: (body.width - Theme.gap) / 2
                        height: Theme.buttonHeight
                    }
                    SecondaryButton {
                        objectName: "leaderboardBtn"
                        textKey: "arcadeLeaderboard"
                        width: (body.width - Theme.gap) / 2
                        height: Theme.buttonHeight
                    }
                }
                Row {
                    spacing: Theme.gap
                    anchors.horizontalCenter: parent.horizontalCenter
                    SecondaryButton {
                        objectName: "menuBtn"
                        textKey: "arcadeMenu"
                        width: (body.width - Theme.gap) / 2
                        height: Theme.buttonHeight
                    }
                    PrimaryButton {
                        objectName: "continueBtn"
                        textKey: "arcadeContinue"
                        width: (body.width - Theme.gap) / 2
                    }
                }
            }
        }
    }
}
